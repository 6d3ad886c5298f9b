#include "engine/scene/Component.h"

namespace brakkovar {
namespace {

// Lets the remote rest on a row that has nothing to claim. Without it the arrows could not scroll to that
// row.
class FocusStop : public Component {
  void Describe(Fields& fields) override {
    fields.Handle("Rest", [] {});
  }
};

}  // namespace

BRAK_COMPONENT(FocusStop);

}  // namespace brakkovar
