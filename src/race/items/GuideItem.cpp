/*
 * Opens a tutorial step when the player's car crosses the item. DueStep compares the step with the
 * progress in the save, and GetItem pauses the race and shows the overlay if the step is due. The
 * item is used up and the crossing reported even when nothing was shown.
 */
#include "race/items/GuideItem.h"

#include "data/edition/CollectInfoEvent.h"
#include "data/enums/UIGuideType.h"
#include "data/save/PlayerData.h"
#include "race/control/GameController.h"
#include "race/props/PropControl.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {

namespace {

// The tutorial's step, when the player has come far enough for it and no further.
std::optional<UIGuideType> DueStep(GameGuideStep step) {
  // Goes by the challenge level reached, not by the level selected for this race.
  PlayerData& save = PlayerData::Instance();
  const int level = save.GetCurrentChallengeLevel();
  const auto when = [](bool isDue, UIGuideType type) { return isDue ? std::optional(type) : std::nullopt; };
  switch (step) {
    case GameGuideStep::Left:
      return when(level == 1, UIGuideType::GamePlayerUILeftGuide);
    case GameGuideStep::Right:
      return when(level == 1, UIGuideType::GamePlayerUIRightGuide);
    case GameGuideStep::UseCurProp:
      return when(level == 1, UIGuideType::GamePlayerUIUseCurPropGuide);
    case GameGuideStep::UseFlyBmob:
      // A step about using a prop also needs one in stock, or the player could not follow it.
      return when(level == 2 && save.GetItemNum(ItemType::FlyBomb) > 0,
                  UIGuideType::GamePlayerUIUseFlyBmobGuide);
    case GameGuideStep::UseSpeedup:
      return when(level == 2 && save.GetItemNum(ItemType::SpeedUp) > 0,
                  UIGuideType::GamePlayerUIUseSpeedupGuide);
  }
  // Reached for a number that is no step, which the cast in ItemOtherInfo lets through.
  return std::nullopt;
}

}  // namespace

BRAK_COMPONENT(GuideItem);

void GuideItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  BRAK_FIELDS(fields, curStep);
}

void GuideItem::GetItem(Ref<PropControl> collector) {
  // Leaves the item active for other cars, so an opponent crossing first does not use up the
  // player's step.
  if (!collector || !collector->isPlayer || PlayerData::Instance().IsWuJinGameMode()) return;
  const Ref<UIGuideControllor> overlay = UIGuideControllor::Instance();
  // Both are tested before pausing, or the race would stop with no overlay on the screen.
  if (const auto step = DueStep(curStep); step && overlay) {
    GameController::Instance()->PauseGame();
    overlay->Show(*step);
    overlay->ShowBubbleTipByID(static_cast<int>(*step));
  }
  GetNode().SetActive(false);
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Guide, {"Step", EnumName(curStep)});
}

}  // namespace brakkovar
