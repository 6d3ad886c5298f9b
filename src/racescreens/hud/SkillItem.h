// A skill's upgrade button. Pressing it only leaves a line in the log.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class SkillItem : public Component {
 public:
  void UpgradeOnClick() const;

  void Describe(Fields& fields) override;
};

}  // namespace brakkovar
