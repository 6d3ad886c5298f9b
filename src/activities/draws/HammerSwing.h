// The hammer's animation: it knocks twice on the egg, winds up and strikes. The node is at its grip.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class HammerSwing : public Component {
 public:
  static constexpr float kSeconds = 1.3F;  // the strike lands at the end

  void Play();

  void Describe(Fields& fields) override;

 private:
  void Knock() const;

  Ref<Node> egg;
};

}  // namespace brakkovar
