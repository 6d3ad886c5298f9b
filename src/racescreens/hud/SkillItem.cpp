/*
 * Registers the button's press action and logs the name of the node it sits on.
 */
#include "racescreens/hud/SkillItem.h"

#include "engine/core/Log.h"

namespace brakkovar {

BRAK_COMPONENT(SkillItem);

void SkillItem::Describe(Fields& fields) {
  BRAK_ACTIONS(fields, UpgradeOnClick);
}

void SkillItem::UpgradeOnClick() const {
  Log::Info("升级成功   {}", GetNode().Name());
}

}  // namespace brakkovar
