// What the race, the keys and the tutorial need of the race's screens. The test track has none of them.
#include "app/wiring/Tell.h"
#include "app/wiring/Wiring.h"
#include "race/control/RaceRoles.h"
#include "racescreens/GameUIManager.h"
#include "racescreens/HintInGameControllor.h"
#include "racescreens/drops/DropItemManage.h"
#include "racescreens/hud/GamePlayerUIControllor.h"
#include "racescreens/hud/MissionBoard.h"
#include "racescreens/hud/PropTips.h"
#include "racescreens/offers/GameRebornControllor.h"
#include "racescreens/offers/LevelGiftControllor.h"
#include "racescreens/results/GameEndingScoreControllor.h"

namespace brakkovar {
namespace {

using Hud = GamePlayerUIControllor;

// False when the scene has no dialogs.
bool Open(UISceneModuleType type) {
  // The result tells that a manager was there to ask, not that the dialog has opened. Callers use
  // it to choose their fallback.
  const Ref<GameUIManager> manager = GameUIManager::Instance();
  if (manager) manager->ShowModule(type);
  return static_cast<bool>(manager);
}

// Where the race has to hear back or carry on, a missing dialog is replaced by a fallback. Revive,
// ranking and ending score have none: without a manager, those calls do nothing.
class RaceDialogs : public RaceScreens {
  void Init() override { Tell(&GameUIManager::Init); }
  void OpenRevive() override { Open(UISceneModuleType::GameReborn); }
  void OpenRanking() override { Open(UISceneModuleType::GameRank); }
  void OpenEndingScore() override { Open(UISceneModuleType::GameEndingScore); }

  void OpenCountdown() override {
    // With no manager to show the countdown dialog, the role's own version takes over.
    if (!Open(UISceneModuleType::GameSkill)) RaceScreens::OpenCountdown();
  }

  void OpenFinishHint(bool isWin, std::function<void()> onHidden) override {
    using enum HintInGameControllor::HintType;
    // The hint gets its type and callback before it is opened, so it is filled in by the time it
    // shows.
    Tell(&HintInGameControllor::InitData, isWin ? Win : Fail, onHidden);
    // With no manager the hint cannot be shown and later hidden, so the callback runs at once.
    // Otherwise whatever waits for it would wait for good.
    if (!Open(UISceneModuleType::HintInGame)) onHidden();
  }

  void OpenLevelGift(PayType offer, std::function<void()> onGranted) override {
    const Ref<LevelGiftControllor> gift = LevelGiftControllor::Instance();
    // Without the gift dialog the role's own version handles the offer. It receives the same
    // onGranted, so the caller need not know which of the two ran.
    gift ? gift->Show(offer, onGranted, true) : RaceScreens::OpenLevelGift(offer, onGranted);
  }
};

// One role for the race, served by three classes: Hud for the standing displays, PropTips for hits
// given and taken, and DropItemManage for coins, eggs and announcements.
class HudDisplays : public RaceHud {
  void SetPropIcon(const std::string& iconName) override { Tell(&Hud::SetPropIcon, iconName); }
  void SetPropLock(bool locked) override { Tell(&Hud::SetPropLock, locked); }
  void ShowInk(bool shown) override { Tell(&Hud::ShowInk, shown); }
  void ShowOpponentTips(int carId, float xPercent, float distance) override {
    Tell(&Hud::ShowOpponentTips, carId, xPercent, distance);
  }
  void HideOpponentTips() override { Tell(&Hud::HideOpponentTips); }
  void StartStockCooldowns() override { Tell(&Hud::StartStockCooldowns); }
  void EndShieldCooldown() override { Tell(&Hud::EndShieldCooldown); }

  void ShowHit(PropType prop) override { Tell(&PropTips::ShowHit, prop); }
  void ShowBeHit(PropType prop) override { Tell(&PropTips::ShowBeHit, prop); }

  void DropCoin(Vec3 worldPosition, int count) override {
    Tell(&DropItemManage::DropCoin, worldPosition, count);
  }
  void ShowGetColorEgg() override { Tell(&DropItemManage::ShowGetColorEgg); }
  void ShowWeedOut(int carId) override { Tell(&DropItemManage::ShowWeedOut, carId); }
  void ShowCircleCount(int lap) override { Tell(&DropItemManage::ShowCircleCount, lap); }
};

class BoardMissions : public RaceMissions {
  // The caller needs a number even without a board, and kAnyRank is the answer then.
  int MinRank() override { return MissionBoard::Instance() ? MissionBoard::Instance()->minRank : kAnyRank; }
  void CheckMission() override { Tell(&MissionBoard::CheckMission); }
};

// Lets the keys and the tutorial work the HUD through the same methods that it has for its
// buttons. Steering comes as separate down and up calls, so a press has to be followed by its
// release; props take a single call.
class HudButtons : public HudControls {
  void LeftDown() override { Tell(&Hud::LeftDown); }
  void LeftUp() override { Tell(&Hud::LeftUp); }
  void RightDown() override { Tell(&Hud::RightDown); }
  void RightUp() override { Tell(&Hud::RightUp); }
  void UsePropOnClick() override { Tell(&Hud::UsePropOnClick); }
  void UseFlyBmobProp() override { Tell(&Hud::UseFlyBmobProp); }
  void UseSpeedUpProp() override { Tell(&Hud::UseSpeedUpProp); }
  void Reveal(Part button) override { Tell(&Hud::Reveal, button); }
  // A value has to come back, so the instance is tested here, and without a HUD the name is empty.
  std::string PropIconName() override { return Hud::Instance() ? Hud::Instance()->PropIconName() : ""; }
};

class ReviveButton : public ReviveScreen {
  void RebornBtnOnClick() override { Tell(&GameRebornControllor::RebornBtnOnClick); }
};

class EndingButtons : public EndingScreen {
  void NextLevelOnClick() override { Tell(&GameEndingScoreControllor::NextLevelOnClick); }
  void CloseOnClick() override { Tell(&GameEndingScoreControllor::CloseOnClick); }
};

}  // namespace

// Runs for the test track too. The adapters look for their screens at each call, so connecting
// them needs no screen to exist.
void ConnectRaceScreens() {
  RaceScreens::Connect<RaceDialogs>();
  RaceHud::Connect<HudDisplays>();
  RaceMissions::Connect<BoardMissions>();
  HudControls::Connect<HudButtons>();
  ReviveScreen::Connect<ReviveButton>();
  EndingScreen::Connect<EndingButtons>();
}

}  // namespace brakkovar
