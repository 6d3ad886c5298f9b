// What must hold for every dialog that the game ships.
#include <set>

#include <fmt/format.h>

#include "activities/dailymissions/DailyMissionRewardControllor.h"
#include "activities/draws/TurnplateAwardControllor.h"
#include "activities/rewards/AwardItemBoxControllor.h"
#include "activities/signin/SignInRewardControllor.h"
#include "data/enums/Edition.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "driver/Proofreader.h"
#include "engine/scene/Prefab.h"
#include "engine/sprites/Button.h"
#include "menus/CharacterDetailControllor.h"
#include "menus/LevelInfoControllor.h"
#include "menus/LockTipControllor.h"
#include "menus/heroes/OneKeyToFullLevelControllor.h"
#include "menus/heroes/ZeltorZhaohuanControllor.h"
#include "menus/shop/ShopSecondSureControllor.h"
#include "offers/GiftPackageControllor.h"
#include "race/control/CarManager.h"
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

constexpr int kLevel = 3;  // against the clock, so that it comes to the revive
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

// What the real callers do, where that is more than to show the dialog.
const std::map<UISceneModuleType, std::function<void()>> kSetUps{
    {LevelInfo, [] { LevelInfoControllor::Instance()->InitDataForLevel(kLevel); }},
    {CharacterDetail, [] { CharacterDetailControllor::Instance()->SetModelIndex(0); }},
    {ZeltorZhaohuan, [] { ZeltorZhaohuanControllor::Instance()->InitData(500); }},
    {LockTip, [] { LockTipControllor::Instance()->InitData(LockTipType::UnlockTip); }},
    {OneKeyToFullLevel, [] { OneKeyToFullLevelControllor::Instance()->InitData(101); }},
    {ShopSecondSure, [] { ShopSecondSureControllor::Instance()->InitData(2); }},
    {SignInReward, [] { SignInRewardControllor::Instance()->InitData(7); }},
    {TurnplateAward, [] { TurnplateAwardControllor::Instance()->InitData(1, [] {}); }},
    {DailyMissionReward, [] { DailyMissionRewardControllor::Instance()->InitData("coin_2", 1000); }},
    {AwardItemBox, [] { AwardItemBoxControllor::Instance()->InitData(1, 10000); }},
    {GiftPackage, [] { GiftPackageControllor::Instance()->Show(PayType::CoinGift); }},
    {LevelGift, [] { LevelGiftControllor::Instance()->Show(PayType::InnerGameGift, {}, true); }},
    {UIGuide, [] { UIGuideControllor::Instance()->Show(UIGuideType::CharaterDetailGuide); }},
};

// In the order in which one race brings them up, each with the commands that lead there from the one before.
constexpr std::pair<UISceneModuleType, const char*> kCourseOfRace[] = {
    {GameSkill, ""},
    {GamePlayerUI, ""},
    {GamePause, "tap PuaseButtonOnClick"},
    {GameResume, "tap ContinueBtnOnClick"},
    {GameReborn, "until GamePlayerUI"},
    {HintInGame, "tap RebornBtnOnClick; until GamePlayerUI; place 99999 0"},
    {GameRank, ""},
    {GameEndingScore, ""},
    {GamePassedGfit, ""},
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

class EveryDialogOnScreen : public testing::TestWithParam<Circumstances> {
 protected:
  void Start(SceneType scene) {
    game.emplace(DriverOptions{.scene = EnumName(scene), .screenSize = GetParam().screen});
    game->Run(fmt::format(R"(set PayVersionType "{}")", EnumName(GetParam().version)));
    game->Run(R"(set IsNewPlayer false; set IsUIGuideEnd true; set CurrentChallengeLevel 20
                 set Item.Coin 999999; set Item.Jewel 99999; set UIGuide.GameRebornGuide false
                 set SignInTimes 1; set LastSignInDate "2024-03-15 11:00:00")");
    for (const DialogKind& kind : DialogKindsOf(scene)) unseen.insert(kind.type);
  }

  void Check(UISceneModuleType type) {
    SCOPED_TRACE(EnumName(type));
    unseen.erase(type);
    Node& dialog = Dialogs().DialogOf(type)->GetNode();
    EXPECT_TRUE(dialog.IsActiveInScene());
    EXPECT_EQ(fmt::to_string(fmt::join(Proofread(dialog), "\n")), "");

    const Buttons reached = ReachedByArrows();
    for (const Ref<Button>& button : RespondingButtons()) {
      if (button->HasClickAction() && std::ranges::count(reached, button) == 0)
        ADD_FAILURE() << "the arrows do not reach " << ShortPath(*button);
    }
  }

  void Visit(UISceneModuleType type) {
    const UISceneModuleType below = Dialogs().CurBoxType();
    if (kSetUps.contains(type)) kSetUps.at(type)();
    if (Dialogs().CurBoxType() != type) Dialogs().ShowModule(type);
    game->Wait(kRestSeconds);
    // It may have brought up an offer.
    if (type != PropertyDisplay) ClearDownTo(type);
    Check(type);
    ClearDownTo(below);
  }

  // Takes dialogs away without any of the consequences of closing them.
  void ClearDownTo(UISceneModuleType type) {
    for (auto top = Dialogs().CurBoxType(); top != type; top = Dialogs().CurBoxType()) {
      Dialogs().DialogOf(top)->GetNode().SetActive(false);
      Dialogs().HideModule(top);
      ASSERT_NE(Dialogs().CurBoxType(), top) << EnumName(type) << " is not open";
    }
    game->Wait(kRestSeconds);
  }

  std::optional<Driver> game;
  std::set<UISceneModuleType> unseen;
};

// A missing glyph is a logged error, which fails any test.
TEST_P(EveryDialogOnScreen, OfTheMenusIsLegibleAndWithinReach) {
  Start(SceneType::UIScene);
  game->Run("until MainInterface");
  unseen.erase(GamePassedGfit);  // created here too, but only the end of a race can fill it
  while (!unseen.empty()) Visit(*unseen.begin());
}

TEST_P(EveryDialogOnScreen, OfARaceIsLegibleAndWithinReach) {
  Start(SceneType::GameScene);
  game->Run(fmt::format("set SelectedLevel {}", kLevel));
  for (const auto& [type, way] : kCourseOfRace) unseen.erase(type);

  for (const auto& [type, way] : kCourseOfRace) {
    game->Run(fmt::format("{}; until {}; wait {}", way, EnumName(type), kRestSeconds));
    Check(type);
    if (type == GamePlayerUI) CarManager::Instance()->totalUseTime = kShortClockSeconds;
    while (type == GamePause && !unseen.empty()) Visit(*unseen.begin());
  }
}

INSTANTIATE_TEST_SUITE_P(All, EveryDialogOnScreen, testing::ValuesIn(AllCircumstances()),
                         [](const auto& test) {
                           return fmt::format("{}x{}_{}", test.param.screen.x, test.param.screen.y,
                                              EnumName(test.param.version));
                         });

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
