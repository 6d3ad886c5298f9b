// What must hold for every dialog that the game ships.
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "activities/achievements/AchievementControllor.h"
#include "activities/dailymissions/DailyMissionCheckManager.h"
#include "activities/dailymissions/DailyMissionRewardControllor.h"
#include "activities/draws/TurnplateAwardControllor.h"
#include "activities/draws/TurnplateJsonData.h"
#include "activities/exchange/ExchangeActivityData.h"
#include "activities/rewards/AwardItemBoxControllor.h"
#include "activities/signin/SignInRewardControllor.h"
#include "data/codecs/IDTool.h"
#include "data/edition/PlatformSetting.h"
#include "data/enums/Edition.h"
#include "data/save/PlayerData.h"
#include "data/tables/AchievementData.h"
#include "data/tables/LevelData.h"
#include "data/tables/ModelData.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "driver/Proofreader.h"
#include "engine/scene/Prefab.h"
#include "engine/sprites/Button.h"
#include "menus/CharacterDetailControllor.h"
#include "menus/LevelInfoControllor.h"
#include "menus/LockTipControllor.h"
#include "menus/PropertyDisplayControllor.h"
#include "menus/heroes/OneKeyToFullLevelControllor.h"
#include "menus/heroes/ZeltorZhaohuanControllor.h"
#include "menus/shop/ShopSecondSureControllor.h"
#include "offers/GiftPackageControllor.h"
#include "offers/PayJsonData.h"
#include "race/control/CarManager.h"
#include "race/control/GameController.h"
#include "racescreens/offers/LevelGiftControllor.h"
#include "support/Testing.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/dialogs/UIBoxBase.h"
#include "ui/guide/ButtonCopy.h"
#include "ui/guide/UIGuideControllor.h"
#include "ui/input/PublicSceneObject.h"

namespace brakkovar {
namespace {

using enum UISceneModuleType;
using Buttons = std::vector<Ref<Button>>;

constexpr int kLevel = 3;  // of the briefing
constexpr float kShortClockSeconds = 5;
constexpr double kRestSeconds = 0.7;

std::string PathOf(const DialogKind& kind) {
  return "Dialogs/" + EnumName(kind.type);
}

std::vector<DialogKind> PopUps(SceneType scene) {
  std::vector<DialogKind> kinds = DialogKindsOf(scene);
  std::erase_if(kinds, [](const DialogKind& kind) {
    return !kind.backdrop || kind.backdrop->tier == 0 || kind.type == UIGuide;
  });
  return kinds;
}

// All that the arrows lead to from the focused button, in any number of steps.
Buttons ReachedByArrows() {
  PublicSceneObject& remote = PublicSceneObject::Instance();
  using enum PublicSceneObject::KeyOrder;
  // In a running race the other three drive.
  const auto arrows = remote.IsPlayingGame() ? std::vector{Down} : std::vector{LeftDown, RightDown, Up, Down};
  remote.focusPoint.SetKeysInUse(true);
  Buttons reached{remote.focusPoint.CurFocusItem()};
  for (std::size_t i = 0; i < reached.size() && reached[i]; ++i) {
    for (const PublicSceneObject::KeyOrder arrow : arrows) {
      remote.focusPoint.SetCurrentFocusItem(*reached[i]);
      remote.KeyBoardHandle(arrow);
      const Ref<Button> next = remote.focusPoint.CurFocusItem();
      if (std::ranges::count(reached, next) == 0) reached.push_back(next);
    }
  }
  return reached;
}

TEST(EveryDialog, LiesOnItsTierAboveItsBackdrop) {
  for (const SceneType scene : EnumValues<SceneType>()) {
    for (const DialogKind& kind : PopUps(scene)) {
      const Prefab& prefab = Prefab::Load(PathOf(kind));
      EXPECT_EQ(prefab.layer, TierLayer(kind.backdrop->tier)) << prefab.file;
      EXPECT_GT(prefab.order, TierBackdropOrder(kind.backdrop->tier)) << prefab.file;
    }
  }
}

// A state of a dialog: what the real callers do before they show it, where that is more than to show it, and
// the commands with which a player brings it about once it is open. The first state of a type is the one in
// which it opens; a type that has none here is looked at only as it opens.
struct State {
  const char* name;
  std::function<void()> setUp;
  const char* way = "";
};

// The hero pages of the carousels: the first hero is the player's, and the others are still to be won.
constexpr int kOwnHero = 0;
constexpr int kLockedHero = 1;
constexpr int kThirdHero = 2;
constexpr int kDoubleCoinRow = 3;  // of the shop

void RaiseToTheTop(int heroPage) {
  PlayerData& save = PlayerData::Instance();
  const int racer = save.GetSelectedModel();
  const int type = heroPage + 1;
  save.UpdateModelState(
      IDTool::GetModelId(type, ModelData::Instance().GetMaxLevel(IDTool::GetModelId(type, 1))));
  // A hero that is bought races next, but this one is only to be looked at.
  save.SetSelectedModel(racer);
  CharacterDetailControllor::Instance()->SetModelIndex(heroPage);
}

void OpenWithoutOneKeyOffer(int heroPage) {
  PayJsonData& gifts = PayJsonData::Instance();
  const bool offered = gifts.GetIsActivedState(PayType::OneKey2FullLV);
  gifts.SetIsActivedState(PayType::OneKey2FullLV, false);
  CharacterDetailControllor::Instance()->SetModelIndex(heroPage);
  Dialogs().ShowModule(CharacterDetail);
  gifts.SetIsActivedState(PayType::OneKey2FullLV, offered);
}

const std::multimap<UISceneModuleType, State> kStates{
    {LevelInfo, {"", [] { LevelInfoControllor::Instance()->InitDataForLevel(kLevel); }}},
    {LevelInfo,
     {"with a hero still to win",
      [] {
        LevelInfoControllor::Instance()->InitDataForLevel(kLevel);
        LevelInfoControllor::Instance()->SetModelIndex(kLockedHero);
      }}},
    {CharacterDetail, {"", [] { CharacterDetailControllor::Instance()->SetModelIndex(kOwnHero); }}},
    {CharacterDetail,
     {"of a hero still to win", [] { CharacterDetailControllor::Instance()->SetModelIndex(kLockedHero); }}},
    {CharacterDetail, {"without the one-key offer", [] { OpenWithoutOneKeyOffer(kOwnHero); }}},
    {CharacterDetail, {"at the top level", [] { RaiseToTheTop(kThirdHero); }}},
    {ZeltorZhaohuan, {"", [] { ZeltorZhaohuanControllor::Instance()->InitData(500); }}},
    {LockTip, {"", [] { LockTipControllor::Instance()->InitData(LockTipType::UnlockTip); }}},
    {LockTip,
     {"while the endless mode is locked",
      [] { LockTipControllor::Instance()->InitData(LockTipType::LockTip); }}},
    {Setting, {"", {}}},
    {Setting,
     {"with the host's more-games button", [] { PlatformSetting::Instance()->showMoreGame = true; }}},
    {Setting, {"with both of the host's buttons", [] { PlatformSetting::Instance()->showAboutInfo = true; }}},
    {OneKeyToFullLevel, {"", [] { OneKeyToFullLevelControllor::Instance()->InitData(101); }}},
    {ShopSecondSure, {"", [] { ShopSecondSureControllor::Instance()->InitData(2); }}},
    {ShopSecondSure,
     {"for double coins", [] { ShopSecondSureControllor::Instance()->InitData(kDoubleCoinRow); }}},
    {Turnplate, {"", {}}},
    {Turnplate,
     {"used up for the day",
      [] { PlayerData::Instance().SetUseTurnplateTime(TurnplateJsonData::Instance().GetTotalTime()); }}},
    // Last, for a spin that is cut short leaves the wheel locked.
    {Turnplate,
     {"spinning",
      [] {
        PlayerData::Instance().SetUseTurnplateTime(0);
        PlayerData::Instance().SetLastTurnplateRecoverLT(0);
      },
      "tap StartTurnplateBtOnClick; wait 1"}},
    {ExchangeActivity, {"", {}}},
    {ExchangeActivity,
     {"with eggs, and a real gift taken and one refused",
      [] {
        PlayerData::Instance().SetItemNum(ItemType::ColorEgg, 10);
        ExchangeActivityData& exchange = ExchangeActivityData::Instance();
        for (const char* row : {"Item1", "Item3"}) exchange.SetProperty(row, "IsTrueGift", true);
        exchange.SetProperty("Item1", "IsGet", true);
      }}},
    {Achievement, {"", {}}},
    {Achievement,
     {"with one to claim and one claimed",
      [] {
        PlayerData& save = PlayerData::Instance();
        const IntList rows = save.GetAchievementIds();
        save.SetAchievementCurrentNum(
            0, static_cast<float>(AchievementData::Instance().GetTargetNum(rows.at(0))));
        save.SetAchievementAreadyIsGet(1, rows.at(1));
        AchievementControllor::Instance()->RefreshData();
      }}},
    {DailyMission, {"", {}}},
    {DailyMission,
     {"with one claimed and one to claim",
      [] {
        DailyMissionCheckManager& keeper = DailyMissionCheckManager::Instance();
        for (const int shown : {0, 1}) {
          DailyMissionDataStruct& mission = keeper.Mission(keeper.CurMissionId.at(shown));
          mission.missionCurCount = mission.missionTarget;
          mission.isGetReward = shown == 0;
        }
      }}},
    {ClearanceRedPaper, {"", {}}},
    {ClearanceRedPaper,
     {"with an envelope opened", {}, "tap ClearanceRePaperItem0/Ready/SureButton; wait 1.5"}},
    {PhoneNumberInput, {"", {}}},
    {PhoneNumberInput, {"hinting that a number is short", {}, "tap Field; type 1380; tap SureButton"}},
    {SignInReward, {"", [] { SignInRewardControllor::Instance()->InitData(7); }}},
    {TurnplateAward, {"", [] { TurnplateAwardControllor::Instance()->InitData(1, [] {}); }}},
    {DailyMissionReward, {"", [] { DailyMissionRewardControllor::Instance()->InitData("coin_2", 1000); }}},
    {AwardItemBox, {"", [] { AwardItemBoxControllor::Instance()->InitData(1, 10000); }}},
    {GiftPackage, {"", [] { GiftPackageControllor::Instance()->Show(PayType::CoinGift); }}},
    {LevelGift, {"", [] { LevelGiftControllor::Instance()->Show(PayType::InnerGameGift, {}, true); }}},
    {LevelGift,
     {"after its countdown", [] { LevelGiftControllor::Instance()->Show(PayType::InnerGameGift, {}, true); },
      "wait 5"}},
    {UIGuide, {"", [] { UIGuideControllor::Instance()->Show(UIGuideType::CharaterDetailGuide); }}},
};

// Where a race stops to look: a dialog, its state there, and the commands that lead there from the stop
// before.
struct Stop {
  UISceneModuleType type;
  const char* state;
  const char* way;
};

// A race, from the save that sets it up, with the dialogs that it brings up in their order. Where it comes to
// an offer that an edition does not make, that edition has nothing to show of it.
struct Course {
  const char* name;
  const char* setUp;
  std::vector<Stop> stops;
  bool (*isOffered)() = [] { return true; };
};

const Course kCourses[] = {
    {"WonAgainstTheClock",
     "set SelectedLevel 3",
     {{GameSkill, "", ""},
      {GamePlayerUI, "", ""},
      {GamePause, "", "tap PuaseButtonOnClick"},
      {GameResume, "", "tap ContinueBtnOnClick"},
      {GameReborn, "for free", "until GamePlayerUI"},
      {HintInGame, "won", "tap RebornBtnOnClick; until GamePlayerUI; place 99999 0"},
      {GameRank, "", ""},
      {GameEndingScore, "won", ""},
      {GamePassedGfit, "with a star's box", ""},
      {GamePassedGfit, "with a star's box opened", "tap GetOnClick"},
      {GameEndingScore, "with its buttons on", "tap GetOnClick"}}},
    {"WonTheFirstLevelWithBothPacks",
     "set SelectedLevel 1; host SetATypeBagState true; host SetBTypeBagState true",
     {{GamePassedGfit, "with the B pack",
       "until GamePlayerUI; place 99999 0; until GamePassedGfit; tap GetOnClick; wait 1.3"},
      {GamePassedGfit, "with the B pack opened", "tap GetOnClick"},
      {GamePassedGfit, "with the A pack", "wait 1.3"}},
     [] { return PlatformSetting::Instance()->IsATypeBag() && PlatformSetting::Instance()->IsBTypeBag(); }},
    {"WonALevelWithAPassGift",
     "set SelectedLevel 10",
     {{GamePlayerUI, "in the canyon", ""},
      {GamePassedGfit, "with the pass gift", "place 99999 0; until GamePassedGfit; tap GetOnClick; wait 1.3"},
      {GamePassedGfit, "with the pass gift opened", "tap GetOnClick"}},
     [] { return LevelData::Instance().GetPassGameGiftState(PlayerData::Instance().GetSelectedLevel()); }},
    {"LostAnElimination",
     "set SelectedLevel 6",
     {{GamePlayerUI, "of an elimination", ""},
      // The player is the second to last: the last goes out first, and then the player.
      {HintInGame, "lost", "place 100 0 1; place 1000 0; place 2000 0 2; place 3000 0 3; place 4000 0 4"},
      {GameRank, "with a car that is out", ""},
      {GameEndingScore, "lost", ""}}},
    {"AnEndlessRunOnAHeroAtTheTopLevel",
     R"(set GameMode "WuJin"; set FreeRebornTimes 99; set SelectedModel 105; set ModelState "105")",
     {{GamePlayerUI, "of an endless run", ""},
      {GameReborn, "for a price, with the hero at the top level", ""},
      {GameEndingScore, "of an endless run", "tap CloseBtnOnClick"}}},
};

// A bubble of the tutorial: its row of the guide texts, the step that it explains, and the screen and the
// state of it over which it is shown. Some rows explain a step that the game shows without a bubble.
struct Tip {
  int row;
  UIGuideType step;
  UISceneModuleType screen;
  std::string_view state = "";
};

const Tip kTips[] = {
    {1, UIGuideType::LevelInfoGuide, LevelInfo},
    {2, UIGuideType::MainInterfaceUpgradeGuide, MainInterface},
    {3, UIGuideType::MainInterfaceStartGameGuide, MainInterface},
    {4, UIGuideType::CharaterDetailGuide, CharacterDetail},
    {5, UIGuideType::GameRebornGuide, GameReborn, "for free"},
    {6, UIGuideType::GameEndingScoreNextGuide, GameEndingScore, "with its buttons on"},
    {7, UIGuideType::GameEndingScoreCloseGuide, GameEndingScore, "with its buttons on"},
    {8, UIGuideType::GamePlayerUILeftGuide, GamePlayerUI},
    {9, UIGuideType::GamePlayerUIRightGuide, GamePlayerUI},
    {10, UIGuideType::GamePlayerUIUseCurPropGuide, GamePlayerUI},
    {11, UIGuideType::GamePlayerUIUseFlyBmobGuide, GamePlayerUI},
    {12, UIGuideType::GamePlayerUIUseSpeedupGuide, GamePlayerUI},
    {13, UIGuideType::GamePlayerUIShowTextGuide, GamePlayerUI},
    {14, UIGuideType::LeftRoleGuide, MainInterface},
    {15, UIGuideType::GamePlayerUIUseCurPropGuide, GamePlayerUI},
};

struct Circumstances {
  glm::ivec2 screen;
  PayVersionItemType version = PayVersionItemType::LiBaoBai;
};

// The three shapes of screen, and the texts and buttons that each pay version gives the offers.
std::vector<Circumstances> AllCircumstances() {
  std::vector<Circumstances> all{{{1024, 768}}, {{1600, 720}}};
  for (const PayVersionItemType version : EnumValues<PayVersionItemType>())
    all.push_back({{1280, 720}, version});
  return all;
}

std::string NameOf(const Circumstances& circumstances) {
  return fmt::format("{}x{}_{}", circumstances.screen.x, circumstances.screen.y,
                     EnumName(circumstances.version));
}

class DialogsOnScreen : public testing::Test {
 protected:
  void Start(SceneType scene, const Circumstances& circumstances) {
    game.emplace(DriverOptions{.scene = EnumName(scene), .screenSize = circumstances.screen});
    game->Run(fmt::format(R"(set PayVersionType "{}")", EnumName(circumstances.version)));
    game->Run(R"(set IsNewPlayer false; set IsUIGuideEnd true; set CurrentChallengeLevel 20
                 set Item.Coin 999999; set Item.Jewel 99999; set UIGuide.GameRebornGuide false
                 set UIGuide.GameEndingScoreCloseGuide false
                 set SignInTimes 1; set LastSignInDate "2024-03-15 11:00:00")");
    for (const DialogKind& kind : DialogKindsOf(scene)) unseen.insert(kind.type);
  }

  void Check(UISceneModuleType type, std::string_view state) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(type), state));
    unseen.erase(type);
    Node& dialog = Dialogs().DialogOf(type)->GetNode();
    EXPECT_TRUE(dialog.IsActiveInScene());
    EXPECT_EQ(fmt::to_string(fmt::join(Proofread(dialog), "\n")), "");

    const Buttons reached = ReachedByArrows();
    for (const Ref<Button>& button : RespondingButtons()) {
      if (button->HasClickAction() && std::ranges::count(reached, button) == 0)
        ADD_FAILURE() << "the arrows do not reach " << ShortPath(*button);
    }
    CheckTips(type, state);
  }

  // A bubble of the tutorial leaves in sight the copy that the hand points at, and every text and button of
  // the screen and of the top bar.
  void CheckTips(UISceneModuleType type, std::string_view state) {
    UIGuideControllor& guide = *UIGuideControllor::Instance();
    std::vector<Ref<Node>> shown{Dialogs().DialogOf(type)->GetNode()};
    if (const auto bar = PropertyDisplayControllor::Instance(); bar && bar->GetNode().IsActiveInScene())
      shown.emplace_back(bar->GetNode());
    for (const Tip& tip : kTips) {
      if (tip.screen != type || tip.state != state) continue;
      SCOPED_TRACE(fmt::format("bubble {} over {}", tip.row, EnumName(tip.step)));
      // As the road's tutorial does, which has the race resume as the step closes.
      if (type == GamePlayerUI) GameController::Instance()->PauseGame();
      guide.Show(tip.step);
      guide.ShowBubbleTipByID(tip.row);
      game->Wait(kRestSeconds);
      std::vector<Ref<Node>> screens = shown;
      // Only the step's own group: this test takes the overlay away without closing the step that it opens.
      if (const Ref<Node> group = guide.GetNode().Find(EnumName(tip.step))) screens.push_back(group);
      EXPECT_EQ(fmt::to_string(fmt::join(Covered(*guide.GetNode().Find("Bubble"), screens), "\n")), "");
      guide.Hide(tip.step);
    }
  }

  // Each of its states, and each time from the dialog below.
  void Visit(UISceneModuleType type) {
    const auto [first, last] = kStates.equal_range(type);
    if (first == last) return Visit(type, {""});
    for (auto state = first; state != last; ++state) Visit(type, state->second);
  }

  void Visit(UISceneModuleType type, const State& state) {
    const UISceneModuleType below = Dialogs().CurBoxType();
    if (state.setUp) state.setUp();
    if (Dialogs().CurBoxType() != type) Dialogs().ShowModule(type);
    game->Wait(kRestSeconds);
    // It may have brought up an offer, and so may what a player does in it.
    if (type != PropertyDisplay) ClearDownTo(type);
    if (*state.way != '\0') {
      game->Run(state.way);
      ClearDownTo(type);
    }
    Check(type, state.name);
    ClearDownTo(below);
  }

  // Takes dialogs away without any of the consequences of closing them, but for the top bar, which goes back
  // to the layer of the dialog below as it does after any that shows it.
  void ClearDownTo(UISceneModuleType type) {
    for (auto top = Dialogs().CurBoxType(); top != type; top = Dialogs().CurBoxType()) {
      Dialogs().DialogOf(top)->GetNode().SetActive(false);
      Dialogs().HideModule(top);
      ASSERT_NE(Dialogs().CurBoxType(), top) << EnumName(type) << " is not open";
    }
    if (const auto bar = PropertyDisplayControllor::Instance()) bar->ChangeLayer();
    game->Wait(kRestSeconds);
  }

  std::optional<Driver> game;
  std::set<UISceneModuleType> unseen;
};

class EveryDialogOnScreen : public DialogsOnScreen, public testing::WithParamInterface<Circumstances> {};

// A missing glyph is a logged error, which fails any test.
TEST_P(EveryDialogOnScreen, OfTheMenusIsLegibleAndWithinReach) {
  Start(SceneType::UIScene, GetParam());
  game->Run("until MainInterface");
  unseen.erase(GamePassedGfit);  // created here too, but only the end of a race can fill it
  while (!unseen.empty()) Visit(*unseen.begin());
}

INSTANTIATE_TEST_SUITE_P(All, EveryDialogOnScreen, testing::ValuesIn(AllCircumstances()),
                         [](const auto& test) { return NameOf(test.param); });

class EveryRaceScreen : public DialogsOnScreen,
                        public testing::WithParamInterface<std::tuple<Circumstances, Course>> {};

// The first course also shows every other dialog of the race scene over its pause.
TEST_P(EveryRaceScreen, IsLegibleAndWithinReach) {
  const auto& [circumstances, course] = GetParam();
  Start(SceneType::GameScene, circumstances);
  game->Run(course.setUp);
  game->BootIfDue();
  if (!course.isOffered()) GTEST_SKIP() << "this edition makes no such offer";
  for (const Course& any : kCourses) {
    for (const Stop& stop : any.stops) unseen.erase(stop.type);
  }

  for (const auto& [type, state, way] : course.stops) {
    game->Run(fmt::format("{}; until {}; wait {}", way, EnumName(type), kRestSeconds));
    Check(type, state);
    if (type == GamePlayerUI) CarManager::Instance()->totalUseTime = kShortClockSeconds;
    while (type == GamePause && !unseen.empty()) Visit(*unseen.begin());
  }
}

std::string RaceTestName(const testing::TestParamInfo<EveryRaceScreen::ParamType>& test) {
  return NameOf(std::get<Circumstances>(test.param)) + "_" + std::get<Course>(test.param).name;
}

INSTANTIATE_TEST_SUITE_P(All, EveryRaceScreen,
                         testing::Combine(testing::ValuesIn(AllCircumstances()), testing::ValuesIn(kCourses)),
                         RaceTestName);

class TutorialCopies : public testing::TestWithParam<std::string> {};

TEST_P(TutorialCopies, FindTheirRealButtons) {
  Driver game({.scene = GetParam()});
  game.Run("wait 3");
  for (const auto& copy : UIGuideControllor::Instance()->GetNode().GetComponentsInChildren<ButtonCopy>()) {
    const bool isInThisScene = static_cast<bool>(Dialogs().DialogOf(copy->OriginalDialog()));
    EXPECT_EQ(static_cast<bool>(copy->Original()), isInThisScene) << copy->GetNode().Path();
  }
}

INSTANTIATE_TEST_SUITE_P(BothScenes, TutorialCopies, testing::Values("UIScene", "GameScene"));

}  // namespace
}  // namespace brakkovar
