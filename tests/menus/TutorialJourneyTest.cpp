// A new player is led from an empty data folder through the first four levels.
#include <cstdlib>
#include <iostream>

#include <fmt/ranges.h>

#include "data/save/DesCode.h"
#include "data/save/FileTool.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "engine/core/Strings.h"
#include "menus/carousel/HeroCarousel.h"
#include "support/Testing.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/UIBoxBase.h"
#include "ui/guide/ButtonCopy.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {
namespace {

enum class Hands { Touch, Remote };

class Beginner {
 public:
  explicit Beginner(Hands hands)
      : use(hands == Hands::Touch ? "tap " : "press "),
        drive(hands == Hands::Touch ? "drive" : "drive keys") {}

  // Plays until the fourth level is won and returns true, or until `quits` holds.
  bool Play(const std::function<bool()>& quits = [] { return false; }) {
    constexpr int kMostMoves = 600;
    for (int move = 0; save.GetCurrentChallengeLevel() < 5; ++move) {
      if (move == kMostMoves) throw std::runtime_error("stuck at " + Whereabouts());
      game.Run("wait 0.6");
      if (quits()) return false;
      Move();
    }
    EXPECT_TRUE(save.GetIsUIGuideEnd());
    return true;
  }

  // The challenge level, and the tutorial's step, or else the dialog and whether it lets the player act.
  std::string Whereabouts() {
    const int level = save.GetCurrentChallengeLevel();
    if (Step()) return fmt::format("{} {}", level, EnumName(*Step()));
    if (IsLoading()) return fmt::format("{} LoadingPage to {}", level, EnumName(GlobalConst::SceneName));
    return fmt::format("{} {}{}", level, CurrentDialog(),
                       RespondingButtons().empty() ? ", nothing to press" : "");
  }

  std::vector<std::string> stepsTaken;

 private:
  static std::optional<UIGuideType> Step() {
    if (CurrentDialog() != "UIGuide") return std::nullopt;
    for (const UIGuideType step : EnumValues<UIGuideType>()) {
      if (UIGuideControllor::Instance()->IsShowing(step)) return step;
    }
    return std::nullopt;
  }

  void Move() {
    if (IsLoading()) return;
    if (Step()) return FollowTheHand();
    if (CurrentDialog() == "GamePlayerUI") {
      game.Run(drive);
    } else if (CurrentDialog() == "MainInterface" && !IsShownHeroOwned()) {
      // The hero lent for the tutorial's last race stays selected after it, even if the race never began.
      game.Run(use + "LeftButton");
    } else if (const auto button = ObviousButton()) {
      game.Run(use + *button);
    }
  }

  static bool IsShownHeroOwned() {
    return Dialogs()
        .DialogOf(UISceneModuleType::MainInterface)
        ->GetNode()
        .GetComponentInChildren<HeroCarousel>()
        ->IsOwned();
  }

  // Where no hand shows the way. The ending screen is left alone while its stars are still coming.
  std::optional<std::string> ObviousButton() {
    if (CurrentDialog() == "GameEndingScore" &&
        game.Until([] { return CurrentDialog() != "GameEndingScore"; }, 5))
      return std::nullopt;
    for (const std::string button : {"LevelGameOnClick", "StartButton", "SignInOnClick", "GetOnClick",
                                     "RebornBtnOnClick", "NextLevelOnClick", "BackOnClick", "BuyButton"}) {
      if (FindButton(button)) return button;
    }
    return std::nullopt;
  }

  void FollowTheHand() {
    const std::vector<Ref<Button>> buttons = RespondingButtons();
    if (buttons.empty()) return;  // a copy that is still flying in
    SCOPED_TRACE(Whereabouts());
    ASSERT_EQ(buttons.size(), 1);
    const Ref<Button> real = buttons.front()->GetComponent<ButtonCopy>()->Original();
    const Node& hand = *UIGuideControllor::Instance()->GetNode().Find("HandAnchor/Hand");
    EXPECT_TRUE(hand.IsActiveInScene());
    EXPECT_THAT(Vec2(hand.Parent()->Position()), IsNear(Vec2(real->GetNode().Position()), 1));
    stepsTaken.push_back(Whereabouts());
    game.Run(use + "Copy");
  }

  Driver game;
  PlayerData& save = PlayerData::Instance();
  std::string use;
  std::string drive;
};

class Tutorial : public testing::TestWithParam<Hands> {};

TEST_P(Tutorial, LeadsToItsEndWithTheHandOnEachRealButton) {
  Beginner player(GetParam());
  player.Play();
  // A race that goes badly may add a revive or a reminder.
  EXPECT_THAT(player.stepsTaken,
              testing::IsSupersetOf(
                  {"1 MainInterfaceStartGameGuide", "1 LevelInfoGuide", "1 GamePlayerUILeftGuide",
                   "1 GamePlayerUIRightGuide", "1 GamePlayerUIUseCurPropGuide", "2 GameEndingScoreNextGuide",
                   "2 LevelInfoGuide", "2 GamePlayerUIUseFlyBmobGuide", "2 GamePlayerUIUseSpeedupGuide",
                   "3 GameEndingScoreCloseGuide", "3 MainInterfaceUpgradeGuide", "3 CharaterDetailGuide",
                   "4 GameEndingScoreCloseGuide", "4 LeftRoleGuide", "4 MainInterfaceStartGameGuide",
                   "4 LevelInfoGuide"}));
}

INSTANTIATE_TEST_SUITE_P(Journey, Tutorial, testing::Values(Hands::Touch, Hands::Remote),
                         [](const auto& info) { return info.param == Hands::Touch ? "ByTaps" : "ByRemote"; });

// What no start of the game may take away or hand out again.
std::string Holdings() {
  PlayerData& save = PlayerData::Instance();
  std::string holdings =
      fmt::format("level {}, stars {}, pass gifts {}, signed in {}", save.GetCurrentChallengeLevel(),
                  fmt::join(save.GetLevelStarState(), "|"),
                  fmt::join(save.GetPassGameGiftGetedStateArr(), "|"), save.GetSignInTimes());
  for (const ItemType item : EnumValues<ItemType>()) {
    holdings += fmt::format(", {} {}", EnumName(item), save.GetItemNum(item));
  }
  return holdings;
}

// The places of the tutorial at which a run has been closed, in order.
std::vector<std::string> ClosedAt() {
  std::vector<std::string> places;
  const std::string text = FileTool::ReadFile("ClosedAt", false).value_or("");
  for (const std::string_view line : Split(text, '\n')) {
    if (!line.empty()) places.emplace_back(line);
  }
  return places;
}

// One run of the game, which is closed at the first place of the tutorial (see Whereabouts) where it has not
// been closed before. The runs tell one another through files of the data folder: where they were closed, and
// what the player held then, which the next must find once it has started.
void PlayUntilSomewhereNew(Hands hands) {
  std::vector<std::string> closedAt = ClosedAt();
  const std::optional<std::string> held = FileTool::ReadFile("Held", true);
  Beginner player(hands);
  bool started = false;
  const bool finished = player.Play([&] {
    if (!started && !IsLoading()) {
      started = true;
      EXPECT_EQ(Holdings(), held.value_or(Holdings())) << "after closing at " << closedAt.back();
    }
    // The whole journey takes place on one day.
    if (CurrentDialog() == "SignIn") {
      EXPECT_EQ(PlayerData::Instance().GetSignInTimes(), 0) << "the sign-in is offered again";
    }
    return std::ranges::count(closedAt, player.Whereabouts()) == 0;
  });
  std::cerr << "closed at " << player.Whereabouts() << '\n';
  closedAt.push_back(player.Whereabouts());
  FileTool::createORwriteFile("Held", Holdings());
  FileTool::createORwriteFile(finished ? "Finished" : "ClosedAt",
                              fmt::format("{}", fmt::join(closedAt, "\n")));
}

class TutorialRestarts : public testing::TestWithParam<Hands> {};

TEST_P(TutorialRestarts, ClosingTheGameAnywhereNeverLeavesThePlayerStuckNorPaysTwiceNorLoses) {
  // Every start is forked from this process, which reads the preferences once, here, before the first start.
  // Make the save's key now, as a first start does; without a machine id, each start would make its own.
  DesCode::PassWord();
  while (!FileTool::IsFileExists("Finished") && !HasFailure()) {
    RunAsANewStart([hands = GetParam()] { PlayUntilSomewhereNew(hands); });
  }
  ASSERT_FALSE(HasFailure());
  EXPECT_THAT(FileTool::ReadFile("Finished", false).value(), testing::HasSubstr("4 LevelInfoGuide"));
  // The places that need the save to be right: the scene changes, the pay-out of a race while its stars come,
  // the start of a race once its stamina is spent, and the sign-in with its prize.
  EXPECT_THAT(ClosedAt(),
              testing::IsSupersetOf({"1 LoadingPage to GameScene", "2 LoadingPage to UIScene",
                                     "2 GameEndingScore, nothing to press", "1 LevelInfo, nothing to press",
                                     "4 LevelInfo, nothing to press", "2 SignIn", "2 SignInReward"}));
  EXPECT_EQ(PlayerData().GetSignInTimes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Journey, TutorialRestarts, testing::Values(Hands::Touch, Hands::Remote),
                         [](const auto& info) { return info.param == Hands::Touch ? "ByTaps" : "ByRemote"; });

}  // namespace
}  // namespace brakkovar
