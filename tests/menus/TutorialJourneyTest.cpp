// A new player is led from an empty data folder through the first four levels.
#include <cstdlib>
#include <iostream>

#include "data/save/FileTool.h"
#include "data/save/PlayerData.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "support/Testing.h"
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

  // The challenge level, and the tutorial's step or else the dialog.
  std::string Whereabouts() {
    return fmt::format("{} {}", save.GetCurrentChallengeLevel(),
                       Step() ? EnumName(*Step()) : CurrentDialog());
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
    } else if (const auto button = ObviousButton()) {
      game.Run(use + *button);
    }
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

// One run of the game, which is closed at the first step of the tutorial at which it has not been closed
// before. The runs tell one another through two files of the data folder.
[[noreturn]] void PlayUntilANewStep() {
  const std::string closedAt = FileTool::ReadFile("ClosedAt", false).value();
  {
    Beginner player(Hands::Touch);
    const bool finished = player.Play([&] {
      return CurrentDialog() == "UIGuide" && closedAt.find(player.Whereabouts()) == std::string::npos;
    });
    std::cerr << "closed at " << player.Whereabouts();
    FileTool::createORwriteFile(finished ? "Finished" : "ClosedAt", closedAt + player.Whereabouts());
  }
  std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

TEST(TutorialRestarts, ClosingTheGameAtAnyStepNeverLeavesThePlayerStuck) {
  FileTool::createORwriteFile("ClosedAt", "");
  while (!FileTool::IsFileExists("Finished"))
    ASSERT_EXIT(PlayUntilANewStep(), testing::ExitedWithCode(EXIT_SUCCESS), "");
  EXPECT_THAT(FileTool::ReadFile("Finished", false).value(), testing::HasSubstr("4 LevelInfoGuide"));
}

}  // namespace
}  // namespace brakkovar
