/*
 * Gives each Object a generation counter that stays allocated after the object dies. Destruction
 * raises the count, so that Refs which saw the old value read as empty, and then offers the
 * counter to a later object.
 */
#include "engine/core/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/Forever.h"
#include "engine/core/TypeName.h"

namespace brakkovar {
namespace {

struct Counters {
  std::deque<std::uint32_t> all;  // a deque never moves what it holds
  std::vector<std::uint32_t*> unused;
};

}  // namespace

Object::Object() {
  auto& counters = Forever<Counters>();
  if (counters.unused.empty()) {
    generation = &counters.all.emplace_back(0);
  } else {
    // The count is kept, since starting again from 0 could make an old Ref match the new object.
    generation = counters.unused.back();
    counters.unused.pop_back();
  }
}

Object::~Object() {
  ++*generation;
  Forever<Counters>().unused.push_back(generation);
}

void ThrowEmptyRef(const std::type_info& refType) {
  throw std::logic_error("followed an empty " + TypeName(refType));
}

}  // namespace brakkovar
