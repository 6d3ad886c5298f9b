// The transition of the briefing and the hero detail: their two halves meet from the sides of the screen.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class SlidingHalves : public Component {
 public:
  void PlaceOutside();
  void PlaceInside();
  void SlideIn();
  // Ends by deactivating the dialog; below the high tier, at once.
  void SlideOut();

  void Describe(Fields& fields) override;

 private:
  void Stop();

  Ref<Node> LeftContent;
  Ref<Node> RightContent;
};

}  // namespace brakkovar
