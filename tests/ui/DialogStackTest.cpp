/*
 * Opens and closes dialogs on a booted Stage and checks who gets taps and keys, where closing
 * leads, and how layers, backdrop and transitions follow. The probe dialogs write their names to
 * Heard when their buttons are clicked, so a test can tell which dialog a tap at a fixed point
 * reached. Open is used where the transition is to be over, ShowModule where the test looks into
 * it.
 */
#include "data/services/QualitySetting.h"
#include "engine/scene/World.h"
#include "engine/sprites/Sprite.h"
#include "ui/Stage.h"
#include "ui/input/EventLayerController.h"

namespace brakkovar {
namespace {

using enum UISceneModuleType;
using testing::ElementsAre;
using testing::IsEmpty;

class DialogStackTest : public Stage {
 protected:
  void SetUp() override { Boot(); }

  static Sprite& Backdrop(const std::string& name) {
    return *World::Get().Find("TranslucentUIMask")->Find(name)->GetComponent<Sprite>();
  }
  // Gives layer/order and alpha, such as "12/40 1" for layer 12, order 40 and full alpha, or "off"
  // for a sprite that is not live.
  static std::string LookOf(const Sprite& sprite) {
    if (!sprite.IsLive()) return "off";
    return fmt::format("{}/{} {}", sprite.GetNode().Layer(), sprite.SortingOrder(), sprite.color.a);
  }
};

TEST_F(DialogStackTest, TapsAndTheBackKeyReachOnlyTheTopOfTheStack) {
  // Up through the tiers, with a second dialog of tier 3 and then one of tier 1 on top.
  const std::vector stack{Setting, Turnplate, Shop, Strength, GiftPackage, Complain};
  for (const UISceneModuleType type : stack) Open(type);
  for (auto type = stack.rbegin(); type != stack.rend(); ++type) {
    Tap(kSure);
    EXPECT_THAT(TakeHeard(), ElementsAre(EnumName(*type) + " sure"));
    PressKey(Key::Escape);
    // Hiding takes time: the node is checked only after its way out is over.
    RunSeconds(0.4);
    EXPECT_FALSE(NodeOf(*type).IsActive());
  }
  EXPECT_EQ(Current(), MainInterface);
}

// On top, Shop has layer 13 and order 70, as DefineProbe made it: ten above its backdrop's 60.
// Under DoubleCoin it drops to layer 11 and its hero to kScreenHeroLayer, and both get their
// layers back when DoubleCoin closes.
TEST_F(DialogStackTest, ACoveredDialogLiesUnderTheBackdropWhateverItsTier) {
  Node& hero = NodeOf(Shop).CreateChild("Hero");
  hero.SetLayer(kDialogHeroLayer);
  Open(Shop);
  Open(DoubleCoin);
  EXPECT_EQ(hero.Layer(), kScreenHeroLayer);
  EXPECT_EQ(NodeOf(Shop).Layer(), 11);
  EXPECT_LT(NodeOf(Shop).SortingOrder(), Backdrop("BlackBg").SortingOrder());
  Tap(kClose);
  EXPECT_EQ(hero.Layer(), kDialogHeroLayer);
  EXPECT_EQ(NodeOf(Shop).Layer(), 13);
  EXPECT_EQ(NodeOf(Shop).SortingOrder(), 70);
}

TEST_F(DialogStackTest, ADialogThatIsOpenedAgainKeepsItsWayBack) {
  Open(Setting);
  Open(Shop);
  Open(Shop);
  Tap(kClose);
  EXPECT_EQ(Current(), Setting);
  Open(Shop);
  // Setting already lies below Shop, so opening it again keeps its first way back: closing it
  // leads to the main screen, not to Shop.
  Open(Setting);
  Tap(kClose);
  EXPECT_EQ(Current(), MainInterface);
}

TEST_F(DialogStackTest, TheTopBarAndTheMainScreenLeaveTheStackAlone) {
  Open(Setting);
  Dialogs().HideModule(PropertyDisplay);
  Dialogs().HideModule(MainInterface);
  Dialogs().HideModule(static_cast<UISceneModuleType>(99));
  RunSeconds(0.4);
  EXPECT_FALSE(NodeOf(PropertyDisplay).IsActive());
  Open(PropertyDisplay);
  // The top bar's probe has no buttons, and opening it must not take the input away from Setting.
  Tap(kSure);
  EXPECT_THAT(Heard(), ElementsAre("Setting sure"));
}

TEST_F(DialogStackTest, InputCanBeSwitchedOffUntilTheNextDialog) {
  EventLayerController::Instance()->SetEventLayer(EventLayer::Nothing);
  EventLayerController::Instance()->SetEventLayer(static_cast<EventLayer>(8));
  EventLayerController::Instance()->SetEventLayer(PassReward);
  Tap(kSure);
  PressKey(Key::Return);
  EXPECT_THAT(Heard(), IsEmpty());
  Open(Setting);
  Tap(kSure);
  EXPECT_THAT(Heard(), ElementsAre("Setting sure"));
}

TEST_F(DialogStackTest, TheBackdropFollowsTheCurrentType) {
  // Each row holds a type, the looks of ImageBg and BlackBg, and the x scale of ImageBg, negative
  // where it is mirrored. The rows build on each other: GiftPackage brings the veil in at 14/80
  // and leaves the image at 12/40, where Turnplate put it.
  const std::tuple<UISceneModuleType, std::string, std::string, float> steps[] = {
      {LevelInfo, "11/20 1", "off", -16.0F / 15},      {Turnplate, "12/40 1", "off", 16.0F / 15},
      {GiftPackage, "12/40 1", "14/80 1", 16.0F / 15}, {HintInGame, "12/40 1", "14/80 1", 16.0F / 15},
      {DoubleCoin, "off", "11/20 1", 16.0F / 15},      {LevelSelect, "11/0 0", "off", 16.0F / 15}};
  for (const auto& [type, image, veil, scale] : steps) {
    SCOPED_TRACE(EnumName(type));
    Open(type);
    EXPECT_EQ(LookOf(Backdrop("ImageBg")), image);
    EXPECT_EQ(LookOf(Backdrop("BlackBg")), veil);
    EXPECT_NEAR(Backdrop("ImageBg").GetNode().LocalScale().x, scale, 0.001);
  }
}

TEST_F(DialogStackTest, ATransitionCanBeCutShortEitherWayAndIsSkippedOnSlowDevices) {
  Node& box = NodeOf(Setting);
  // ShowModule runs no frames, so the box is still at its starting place.
  Dialogs().ShowModule(Setting);
  EXPECT_EQ(box.LocalPosition(), GlobalConst::LeftHidePos);
  RunFrames(2);
  const Vec3 midway = box.LocalPosition();
  Dialogs().DialogOf(Setting)->Hide();
  // The way out starts from where the box is; a jump to either end would show here.
  EXPECT_EQ(box.LocalPosition(), midway);
  RunFrames(2);
  Open(Setting);
  EXPECT_TRUE(box.IsActive());
  EXPECT_EQ(box.LocalPosition(), kZero);

  // At this level showing and hiding are complete when the call returns, with no frame run.
  QualitySetting::deviceQualityLevel = DeviceQualityLevel::Middle;
  Dialogs().DialogOf(Setting)->Hide();
  EXPECT_FALSE(box.IsActive());
  Dialogs().ShowModule(Setting);
  EXPECT_EQ(box.LocalPosition(), kZero);
}

}  // namespace
}  // namespace brakkovar
