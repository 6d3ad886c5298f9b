/*
 * Plays a level by walking the game's own screens and reports how the race went. Race repeats
 * Step, which waits a moment, looks at the current dialog and makes one move that suits it; no
 * route is planned, so a dialog that turns up unasked is handled like the rest. The ending screen
 * fills `result`, and `visited` keeps a badged screen from being opened twice between two endings.
 */
#include "driver/bot/Player.h"

#include <algorithm>

#include "data/codecs/IDTool.h"
#include "data/save/PlayerData.h"
#include "data/tables/ModelData.h"
#include "driver/Command.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "engine/scene/World.h"
#include "menus/carousel/HeroCarousel.h"
#include "race/control/CarManager.h"
#include "race/control/GameData.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/UIBoxBase.h"

namespace brakkovar {
namespace {

using Screen = UISceneModuleType;

constexpr double kGlanceSeconds = 0.7;
constexpr int kMostStepsToARace = 400;

// The first hero to the top, then the fastest that jewels soon buy, then the rest of the family.
constexpr int kShoppingList[] = {102, 103, 104, 105, 401, 402, 403, 404, 405, 201, 301, 501};

// A later upgrade covers the earlier ones: if 102 and 104 share a type, owning 104 counts as
// owning 102.
bool Owns(int modelId) {
  return std::ranges::any_of(PlayerData::Instance().GetModelState(), [modelId](int owned) {
    return IDTool::GetModelType(owned) == IDTool::GetModelType(modelId) && owned >= modelId;
  });
}

// The next hero or level on the list, once it can be paid for.
std::optional<int> AffordablePurchase() {
  // Just the first hero not owned is weighed, so the bot saves for it even if a later one is
  // cheaper.
  const auto* const next = std::ranges::find_if_not(kShoppingList, Owns);
  if (next == std::end(kShoppingList)) return std::nullopt;
  const ModelData& heroes = ModelData::Instance();
  const int held = PlayerData::Instance().GetItemNum(ParseEnum<ItemType>(heroes.GetUpgradeCostType(*next)));
  return held >= heroes.GetUpgradeCost(*next) ? std::optional(*next) : std::nullopt;
}

int FastestHero() {
  return std::ranges::max(PlayerData::Instance().GetModelState(), {},
                          [](int id) { return ModelData::Instance().GetRunSpeed(id); });
}

int ShownHeroType() {
  Node& dialog = Dialogs().DialogOf(Dialogs().CurBoxType())->GetNode();
  // The carousel counts from 0 and hero types from 1.
  return dialog.GetComponentInChildren<HeroCarousel>()->ModelIndex() + 1;
}

}  // namespace

RaceResult Player::Race(int level) {
  result.reset();
  // A result is not enough to stop: steps go on until a loading begins, so that the ending screen
  // has been left.
  for (int steps = 0; !result || !IsLoading(); ++steps) {
    if (steps == kMostStepsToARace) {
      throw CommandError(fmt::format("the way to level {} ends at {}", level, CurrentDialog()));
    }
    Step(level);
  }
  return *result;
}

void Player::Step(int level) {
  game.Wait(kGlanceSeconds);
  if (IsLoading()) return;
  switch (Dialogs().CurBoxType()) {
    case Screen::MainInterface:
      return OnMainScreen();
    case Screen::CharacterDetail:
      return OnHeroDetail();
    case Screen::LevelSelect:
      return OnMap(level);
    case Screen::LevelInfo:
      return OnBriefing();
    case Screen::GamePlayerUI:
      // This returns when the HUD is no longer current, so driving a whole race can be one step.
      game.Run(device == Hands::Device::Remote ? "drive keys" : "drive");
      return;
    case Screen::GameEndingScore:
      return OnEndingScreen();
    case Screen::GameSkill:
    case Screen::GameResume:
    case Screen::HintInGame:
    case Screen::GameRank:
      return;
    case Screen::UIGuide:
      if (const auto copies = RespondingButtons(); !copies.empty()) Push(ShortPath(*copies.front()));
      return;
    case Screen::GamePassedGfit:
    case Screen::LevelGift:
      // These are left by their only button when what they hold is free.
      PushFirstOf({"CloseOnClick", "GetOnClick", "BuyOnClick"});
      return;
    case Screen::SignIn:
    case Screen::SignInReward:
    case Screen::Achievement:
    case Screen::DailyMission:
      return ClaimAndLeave();
    default:
      return game.Press(Key::Escape);
  }
}

// A call makes one move, and TurnTo turns the carousel one place at a time, so the button is
// pushed in a later step, once the wanted hero is in front.
void Player::OnMainScreen() {
  if (VisitIfBadged("AchieveOnClick") || VisitIfBadged("MissionOnClick")) return;
  const std::optional<int> purchase = AffordablePurchase();
  // The tutorial wants to make the first upgrade itself.
  if (purchase && PlayerData::Instance().GetCurrentChallengeLevel() > 3) {
    if (TurnTo(IDTool::GetModelType(*purchase))) Push("ZaohuanOnClick");
  } else if (TurnTo(IDTool::GetModelType(FastestHero()))) {
    Push("LevelGameOnClick");
  }
}

// The purchase is worked out afresh at each step, so upgrades of the hero shown are bought in a
// row until the next one is another hero or too dear.
void Player::OnHeroDetail() {
  const std::optional<int> purchase = AffordablePurchase();
  const bool buys = purchase && IDTool::GetModelType(*purchase) == ShownHeroType();
  Push(buys ? "ZaohuanOnClick" : "BackOnClick");
}

void Player::OnMap(int level) {
  PushFirstOf({fmt::format("LevelItem{}/LevelButton", level), fmt::format("LevelItem{}/StartButton", level)});
}

void Player::OnBriefing() {
  if (!FindButton("StartOnClick")) return;
  if (PlayerData::Instance().GetItemNum(ItemType::Strength) == 0) RestUntilStaminaIsBack();
  Push("StartOnClick");
}

void Player::OnEndingScreen() {
  const GameData& state = *GameData::Instance();
  const CarManager& race = *CarManager::Instance();
  result = {race.curLevel, state.selectedModelId, state.IsWin, race.playerUseTime,
            state.IsWin ? state.StarCount : 0};
  visited.clear();
  PushFirstOf({"CloseOnClick"});
}

void Player::ClaimAndLeave() {
  if (!PushFirstOf({"SignInOnClick", "GetOnClick"})) game.Press(Key::Escape);
}

// True once that hero is the one shown.
bool Player::TurnTo(int heroType) {
  if (ShownHeroType() == heroType) return true;
  Push("RightOnClick");
  return false;
}

bool Player::VisitIfBadged(const std::string& button) {
  const Ref<Button> entrance = FindButton(button);
  const Ref<Node> badge = entrance ? entrance->GetNode().Find("Badge") : nullptr;
  // Should a badge stay lit after the visit, this list keeps the bot from going back to it at each
  // step on the main screen.
  if (!badge || !badge->IsActive() || std::ranges::count(visited, button) > 0) return false;
  visited.push_back(button);
  Push(button);
  return true;
}

// It puts the game down until the next day.
void Player::RestUntilStaminaIsBack() {
  // The clock moves while the game is paused, so that it meets the new day on resuming.
  World::Get().NotifyAppPause(true);
  Calendar::Set(Calendar::Now().AddDays(1));
  World::Get().NotifyAppPause(false);
  game.RunFrames(1);
}

void Player::Push(const std::string& button) {
  // Remembered so that a failed push can be judged: it is forgiven if the dialog has changed
  // since, and thrown on if not.
  const std::string dialog = CurrentDialog();
  Log::Info("bot: {} in {}", button, dialog);
  try {
    game.Run((device == Hands::Device::Remote ? "press " : "tap ") + button);
  } catch (const CommandError&) {
    // A dialog may close by itself while the hand is on its way.
    if (CurrentDialog() == dialog) throw;
  }
}

bool Player::PushFirstOf(const std::vector<std::string>& buttons) {
  const auto found = std::ranges::find_if(
      buttons, [](const std::string& name) { return static_cast<bool>(FindButton(name)); });
  if (found != buttons.end()) Push(*found);
  return found != buttons.end();
}

}  // namespace brakkovar
