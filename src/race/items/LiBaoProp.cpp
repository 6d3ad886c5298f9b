/*
 * Puts a turning gift on the road when the selected level offers one, and opens its dialog when
 * the player collects it. The race is paused first, and Complete goes along as the callback for a
 * granted gift.
 */
#include "race/items/LiBaoProp.h"

#include "data/edition/CollectInfoEvent.h"
#include "data/save/PlayerData.h"
#include "data/tables/LevelData.h"
#include "engine/tween/Tween.h"
#include "race/cars/PlayerCarControl.h"
#include "race/control/GameController.h"
#include "race/control/RaceRoles.h"
#include "race/props/PropControl.h"

namespace brakkovar {

namespace {

constexpr float kHalfTurnSeconds = 2;

bool IsOnOffer() {
  PlayerData& save = PlayerData::Instance();
  const LevelData& levels = LevelData::Instance();
  const int level = save.GetSelectedLevel();
  return !save.IsWuJinGameMode() && (levels.GetYizeGiftState(level) || levels.GetFreeYizeGiftState(level));
}

}  // namespace

BRAK_COMPONENT(LiBaoProp);

void LiBaoProp::Describe(Fields& fields) {
  PropsBase::Describe(fields);
  BRAK_FIELDS(fields, modelArray);
}

void LiBaoProp::Init() {
  PropsBase::Init();
  // isShow is set only when a gift is on offer; an Init that finds it already set makes its item
  // vanish.
  if (!IsOnOffer() || std::exchange(isShow, true)) return Vanish();
  for (const Ref<Node>& part : modelArray) {
    // Init runs again when a pooled item is reused, and a second endless turn would otherwise add
    // to the first.
    Tween::Kill(*part);
    // Each loop adds 180 degrees at an even speed, a full turn in 4 seconds.
    Tween::LocalRotateBy(*part, {0, 180, 0}, kHalfTurnSeconds)
        .Ease(Ease::Linear)
        .Loops(Tween::kForever, Loop::Incremental);
  }
}

void LiBaoProp::GetItem(Ref<PropControl> collector) {
  if (!collector || !collector->isPlayer) return;
  Vanish();
  GameController::Instance()->PauseGame();

  const int level = PlayerData::Instance().GetSelectedLevel();
  // A free gift takes precedence and returns before the event below is sent.
  if (LevelData::Instance().GetFreeYizeGiftState(level)) {
    return RaceScreens::Get().OpenLevelGift(PayType::FreeInnerGameGift, Complete);
  }
  RaceScreens::Get().OpenLevelGift(PayType::InnerGameGift, Complete);
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Gift_Light,
                              {"State", "自动弹出", "Level", std::to_string(level)});
}

void LiBaoProp::Complete() {
  // The granted prop is used at once by the player's car.
  PlayerCarControl::Instance()->propCon->UsePropByType(PropType::FlyBmob);
}

}  // namespace brakkovar
