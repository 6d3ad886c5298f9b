/*
 * Handles presses on the tutorial's copied buttons. Each handler closes its step, through Press or
 * Hide, and calls the action of the screen that owns the real button. Some also mark steps as done
 * in the save, open the following step or reveal parts of the HUD. The two steering handlers turn
 * a single press into a timed hold.
 */
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "ui/Roles.h"
#include "ui/dialogs/TranslucentUIMaskManager.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {
namespace {

using enum UIGuideType;
using HudPart = HudControls::Part;

constexpr int kLastGuidedLevel = 4;
constexpr int kStartGameBubble = 3;
constexpr int kHeroOverVeilDepth = 4;
constexpr float kLeftHoldSeconds = 0.5F;
constexpr float kRightHoldSeconds = 0.6F;

bool IsLastGuidedLevel() {
  return PlayerData::Instance().GetCurrentChallengeLevel() == kLastGuidedLevel;
}

// The save keeps a flag for a step still to be shown, so done is stored as false.
void MarkDone(UIGuideType step) {
  PlayerData::Instance().SetUIGuideToFalse(step);
}

}  // namespace

void UIGuideControllor::Press(UIGuideType guideType) {
  PlayClickSound();
  Hide(guideType);
}

void UIGuideControllor::LevelInfoGuideBtnOnClick() {
  Press(LevelInfoGuide);
  // At level 4 this press ends the whole guide; at other levels both steps stay unmarked.
  if (IsLastGuidedLevel()) {
    MarkDone(LevelInfoGuide);
    MarkDone(LeftRoleGuide);
    PlayerData::Instance().SetIsUIGuideEndToTrue();
  }
  BriefingScreen::Get().StartOnClick();
}

void UIGuideControllor::MainInterfaceUpgradeGuideBtnOnClick() {
  Press(MainInterfaceUpgradeGuide);
  MainScreen::Get().ZaohuanOnClick();
}

void UIGuideControllor::MainInterfaceStartGameGuideBtnOnClick() {
  Press(MainInterfaceStartGameGuide);
  MainScreen::Get().LevelGameOnClick();
  // With the left role guide enabled, the level info for the current level is opened straight
  // away, without a choice on the map.
  if (!GlobalConst::LeftRoleGuideEnabled()) return;
  BriefingScreen::Get().InitData(PlayerData::Instance().GetCurrentChallengeLevel());
  Dialogs().ShowModule(UISceneModuleType::LevelInfo);
}

void UIGuideControllor::CharaterDetailGuideBtnOnClick() {
  Press(CharaterDetailGuide);
  MarkDone(CharaterDetailGuide);
  HeroDetailScreen::Get().ZaohuanOnClick();
}

void UIGuideControllor::GameRebornGuideBtnOnClick() {
  Press(GameRebornGuide);
  MarkDone(GameRebornGuide);
  ReviveScreen::Get().RebornBtnOnClick();
}

void UIGuideControllor::GameEndingScoreNextGuideBtnOnClick() {
  Press(GameEndingScoreNextGuide);
  MarkDone(GameEndingScoreNextGuide);
  EndingScreen::Get().NextLevelOnClick();
}

void UIGuideControllor::GameEndingScoreCloseGuideBtnOnClick() {
  Press(GameEndingScoreCloseGuide);
  // Marked only at level 4, unlike the next-level step above, which is marked at its first press.
  if (IsLastGuidedLevel()) MarkDone(GameEndingScoreCloseGuide);
  EndingScreen::Get().CloseOnClick();
}

void UIGuideControllor::LeftRoleGuideBtnOnClick() {
  Press(LeftRoleGuide);
  MainScreen::Get().LeftOnClick();
  // Has to follow Press, whose Hide deactivates the overlay and the bubble that these two calls
  // bring up.
  Show(MainInterfaceStartGameGuide);
  ShowBubbleTipByID(kStartGameBubble);
  // Moves the mask to layer 11, that of the first tier, while the hero's camera is set to its own
  // depth to draw above it.
  TranslucentUIMaskManager::Instance()->SetLayer(TierLayer(1));
  HeroCamera::Get().SetCameraDepth(kHeroOverVeilDepth);
}

void UIGuideControllor::GamePlayerUILeftGuideBtnOnClick() {
  // Closing the step resumes the race, so the steering below acts on a running one.
  Press(GamePlayerUILeftGuide);
  HudControls::Get().LeftDown();
  HudControls::Get().Reveal(HudPart::Left);
  // The press counts as held until LeftRecov releases it half a second later. The right side holds
  // for 0.6 seconds.
  CallAfter(kLeftHoldSeconds, LeftRecov);
}

void UIGuideControllor::GamePlayerUIRightGuideBtnOnClick() {
  Press(GamePlayerUIRightGuide);
  HudControls::Get().RightDown();
  HudControls::Get().Reveal(HudPart::Right);
  CallAfter(kRightHoldSeconds, RightRecov);
}

void UIGuideControllor::LeftRecov() {
  HudControls::Get().LeftUp();
}

void UIGuideControllor::RightRecov() {
  HudControls::Get().RightUp();
}

void UIGuideControllor::GamePlayerUIUseCurPropGuideBtnOnClick() {
  HudControls& hud = HudControls::Get();
  // The prop is used before the step is closed, and the click sound of Press is left out.
  hud.UsePropOnClick();
  Hide(GamePlayerUIUseCurPropGuide);
  hud.Reveal(HudPart::Pause);
  hud.Reveal(HudPart::PickProp);
  if (PlatformSetting::CurrentPayVersion() != PayVersionItemType::VovivUruz) hud.Reveal(HudPart::GiftBag);
}

void UIGuideControllor::GamePlayerUIUseFlyBmobGuideBtnOnClick() {
  HudControls::Get().UseFlyBmobProp();
  Hide(GamePlayerUIUseFlyBmobGuide);
}

void UIGuideControllor::GamePlayerUIUseSpeedupGuideBtnOnClick() {
  HudControls::Get().UseSpeedUpProp();
  Hide(GamePlayerUIUseSpeedupGuide);
}

}  // namespace brakkovar
