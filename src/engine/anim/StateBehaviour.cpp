/*
 * Keeps a table from class names to factories. BRAK_STATE_BEHAVIOUR fills it during static
 * initialisation, and MakeStateBehaviour builds a new object from it on each call.
 */
#include "engine/anim/StateBehaviour.h"

#include <map>
#include <string>

#include <fmt/core.h>

#include "engine/core/Forever.h"
#include "engine/core/Value.h"

namespace brakkovar {
namespace {

using Factories = std::map<std::string, StateBehaviourFactory, std::less<>>;

}  // namespace

bool RegisterStateBehaviour(std::string_view name, StateBehaviourFactory factory) {
  // For a name already taken, emplace keeps the first factory and the result is false.
  return Forever<Factories>().emplace(name, factory).second;
}

std::unique_ptr<StateBehaviour> MakeStateBehaviour(std::string_view name) {
  const auto found = Forever<Factories>().find(name);
  if (found == Forever<Factories>().end()) {
    throw AssetError(fmt::format("no state behaviour is named \"{}\"", name));
  }
  return found->second();
}

}  // namespace brakkovar
