/*
 * Runs the steps of a tutorial overlay, whose groups are child nodes named after the UIGuideType
 * values. Show with a step raises the overlay, fills in the step's changing values, activates its
 * group and starts the hand; Hide with the same step takes these down and, for steps in the race,
 * resumes it. ShowAnim is the variant for the two steering steps, where FlyCopyIn moves the button
 * in before the hand appears. One hand and one bubble serve all steps, so each step has to reset
 * what the last one left.
 */
#include "ui/guide/UIGuideControllor.h"

#include <array>

#include "data/Roles.h"
#include "data/edition/CollectInfoEvent.h"
#include "data/save/PlayerData.h"
#include "data/services/ToolController.h"
#include "data/tables/GuideTextData.h"
#include "data/tables/ModelData.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "ui/Roles.h"
#include "ui/guide/ButtonCopy.h"
#include "ui/input/PublicSceneObject.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

using enum UIGuideType;

constexpr int kFirstHero = 101;
constexpr Vec3 kRebornAlone{0, -165, 0};
constexpr Vec3 kRebornBesideCancel{72, -165, 0};
constexpr float kHandSeconds = 0.5F;
constexpr float kFlySeconds = 0.5F;
// Shared by ShowHandAnim and Hide, because the hand's tween loops forever and stops only when
// killed by this id.
constexpr const char* kHandTween = "HandQuence";

// One way for the hand to point: it swings between start and end at a fixed rotation, mirrored
// when scaleX is -1. The offsets are relative to the hand's parent, which sits on the button. For
// LeftUp the hand goes from (-40, 35) to (-60, 55), 20 units outwards on each axis.
struct HandPose {
  Vec3 start;
  Vec3 end;
  float degrees;
  float scaleX;
};

// By DirectionType.
constexpr std::array<HandPose, 4> kPoses{{{{-40, 35, 0}, {-60, 55, 0}, 270, -1},
                                          {{40, 35, 0}, {60, 55, 0}, 90, 1},
                                          {{-50, -10, 0}, {-70, -30, 0}, 330, -1},
                                          {{50, -10, 0}, {70, -30, 0}, 30, 1}}};

DirectionType PoseOf(UIGuideType step) {
  switch (step) {
    case MainInterfaceUpgradeGuide:
      return DirectionType::LeftUp;
    case GameEndingScoreCloseGuide:
    case GamePlayerUIRightGuide:
    case GamePlayerUIUseCurPropGuide:
      return DirectionType::LeftDown;
    case CharaterDetailGuide:
    case GameRebornGuide:
    case GamePlayerUILeftGuide:
    case LeftRoleGuide:
      return DirectionType::RightDown;
    default:
      return DirectionType::RightUp;
  }
}

// Depends on the declaration order of UIGuideType: a value inserted between these two also makes
// Hide resume the race.
bool PausesRace(UIGuideType step) {
  return step >= GamePlayerUILeftGuide && step <= GamePlayerUIShowTextGuide;
}

std::string HeldCount(ItemType item) {
  return fmt::format("X{}", PlayerData::Instance().GetItemNum(item));
}

}  // namespace

BRAK_COMPONENT(UIGuideControllor);

void UIGuideControllor::Describe(Fields& fields) {
  UIBoxBase::Describe(fields);
  BRAK_FIELDS(fields, HandGO, BubbleTran, TipText, UseCurPropSprite, RebornText,
              MainInterfaceUpgradeCountText, CharaterDetailUpgradeCountText, useFlyBombCountText,
              useSpeedUpCountText);
  BRAK_ACTIONS(fields, LevelInfoGuideBtnOnClick, MainInterfaceUpgradeGuideBtnOnClick,
               MainInterfaceStartGameGuideBtnOnClick, CharaterDetailGuideBtnOnClick,
               GameRebornGuideBtnOnClick, GameEndingScoreNextGuideBtnOnClick,
               GameEndingScoreCloseGuideBtnOnClick, LeftRoleGuideBtnOnClick, GamePlayerUILeftGuideBtnOnClick,
               GamePlayerUIRightGuideBtnOnClick, GamePlayerUIUseCurPropGuideBtnOnClick,
               GamePlayerUIUseFlyBmobGuideBtnOnClick, GamePlayerUIUseSpeedupGuideBtnOnClick);
}

void UIGuideControllor::Init() {
  GetNode().SetLocalPosition(ShowPosV2());
  FillUpgradeCopy(MainInterfaceUpgradeGuide);
  FillUpgradeCopy(CharaterDetailGuide);

  GiftConfiguration& offers = GiftConfiguration::Get();
  // With a cancel button beside it the copy moves from x 0 to x 72, to match the pair of buttons.
  const bool hasCancel = offers.GetNeedShowCancelBt(PayType::FreeReborn);
  CopyOf(GameRebornGuide).SetLocalPosition(hasCancel ? kRebornBesideCancel : kRebornAlone);
  RebornText->SetText(offers.GetButtonText(PayType::FreeReborn));
  UIBoxBase::Init();
}

// Fills the copied upgrade button with its price, read from entry 102, one past kFirstHero. The
// copy holds a coin and a jewel variant and one of them is left active; a cost type other than
// "Coin" falls to the jewels. Both children must exist, since the results of Find are
// dereferenced.
void UIGuideControllor::FillUpgradeCopy(UIGuideType guideType) {
  const ModelData& heroes = ModelData::Instance();
  const bool costsCoins = heroes.GetUpgradeCostType(kFirstHero + 1) == "Coin";
  Node& coins = *CopyOf(guideType).Find("CoinType");
  Node& jewels = *CopyOf(guideType).Find("JewelType");
  coins.SetActive(costsCoins);
  jewels.SetActive(!costsCoins);

  const Node& shown = costsCoins ? coins : jewels;
  shown.Find("CostCount")->GetComponent<GlyphonTextMesh>()->SetText(heroes.GetUpgradeCost(kFirstHero + 1));
  shown.Find("BtnText")->GetComponent<GlyphonTextMesh>()->SetText("refit");
}

void UIGuideControllor::Show() {
  // The back key stays off during a step; Hide with that step turns it on again.
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(false);
  GetNode().SetActive(true);
}

void UIGuideControllor::Hide() {
  Dialogs().HideModule(Type());
}

// A step without a group still raises the overlay and sends its event, but gets no button and no
// hand.
void UIGuideControllor::Show(UIGuideType guideType) {
  Dialogs().ShowModule(Type());
  const std::string label =
      fmt::format("{} max_level{}", EnumName(guideType), PlayerData::Instance().GetCurrentChallengeLevel());
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Guide, {"UIGuide", label});

  HandGO->SetActive(false);
  if (const Ref<Node> group = GroupOf(guideType)) {
    FillStep(guideType);
    group->SetActive(true);
    ShowHandAnim(PoseOf(guideType), CopyOf(guideType));
  }
}

// These values are read at each showing and not in Init, because item counts and the current prop
// change during play.
void UIGuideControllor::FillStep(UIGuideType guideType) {
  if (guideType == MainInterfaceUpgradeGuide || guideType == CharaterDetailGuide) SetUpgradeCount();
  if (guideType == GamePlayerUIUseCurPropGuide) {
    UseCurPropSprite->SetSprite(HudControls::Get().PropIconName());
  }
  if (guideType == GamePlayerUIUseFlyBmobGuide) useFlyBombCountText->SetText(HeldCount(ItemType::FlyBomb));
  if (guideType == GamePlayerUIUseSpeedupGuide) useSpeedUpCountText->SetText(HeldCount(ItemType::SpeedUp));
}

void UIGuideControllor::Hide(UIGuideType guideType) {
  Hide();
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(true);
  GetNode().SetActive(false);
  BubbleTran->SetActive(false);
  Tween::Kill(kHandTween);
  if (const Ref<Node> group = GroupOf(guideType)) group->SetActive(false);
  if (PausesRace(guideType)) RaceFlow::Get().ResumeGame();

  HudControls& hud = HudControls::Get();
  // The HUD's own parts are revealed once the copy is gone; the speed-up step brings the shield
  // with it.
  if (guideType == GamePlayerUIUseFlyBmobGuide) hud.Reveal(HudControls::Part::FlyBomb);
  if (guideType == GamePlayerUIUseSpeedupGuide) {
    hud.Reveal(HudControls::Part::SpeedUp);
    hud.Reveal(HudControls::Part::Shield);
  }
}

bool UIGuideControllor::IsShowing(UIGuideType guideType) const {
  const Ref<Node> group = GroupOf(guideType);
  return group && group->IsActiveInScene();
}

Routine UIGuideControllor::HideInvoke(float delayTime, UIGuideType guideType) {
  co_await Seconds(delayTime);
  Hide(guideType);
}

// For a step other than the two steering ones this only raises the overlay and hides the hand.
void UIGuideControllor::ShowAnim(UIGuideType guideType) {
  Dialogs().ShowModule(Type());
  HandGO->SetActive(false);
  if (guideType != GamePlayerUILeftGuide && guideType != GamePlayerUIRightGuide) return;
  GroupOf(guideType)->SetActive(true);
  StartRoutine(FlyCopyIn(guideType));
}

// Takes one second: the copy rests in the middle for half of it and travels for the other half.
// While it is held, ButtonCopy is disabled, since Follow would put it back on the real button, and
// it takes no presses.
Routine UIGuideControllor::FlyCopyIn(UIGuideType guideType) {
  Node& icon = CopyOf(guideType);
  const auto hold = [&icon, this](bool held) {
    icon.GetComponent<ButtonCopy>()->SetEnabled(!held);
    icon.GetComponent<Button>()->SetHittable(!held);
    BubbleTran->SetActive(!held);
  };

  // Called by hand once, so that the position read next is the real button's present place, before
  // the copy is moved away.
  icon.GetComponent<ButtonCopy>()->Follow();
  const Vec3 iconPos = icon.LocalPosition();
  hold(true);
  icon.SetLocalPosition(kZero);
  co_await Seconds(kFlySeconds);
  Tween::LocalMoveTo(icon, iconPos, kFlySeconds).Ease(Ease::Linear);
  // Must last as long as the tween, or hold(false) would let ButtonCopy take over in mid-flight.
  co_await Seconds(kFlySeconds);
  hold(false);
  ShowHandAnim(PoseOf(guideType), icon);
}

void UIGuideControllor::ShowBubbleTipByID(int id) {
  const GuideTextData& tips = GuideTextData::Instance();
  ShowBubbleTip(tips.GetText(id), tips.GetPosition(id), tips.GetXScale(id));
}

void UIGuideControllor::ShowBubbleTip(std::string tipStr, Vec3 showPos, float XScale) {
  BubbleTran->SetActive(true);
  BubbleTran->SetLocalPosition(showPos);
  BubbleTran->SetLocalScale({XScale, 1, 1});
  TipText->SetText(std::move(tipStr));
  // The text gets the same factor, so under a mirrored bubble -1 * -1 = 1 and the letters read
  // normally.
  TipText->GetNode().SetLocalScale({XScale, 1, 1});
}

void UIGuideControllor::SetUpgradeCount() {
  const int count = ToolController::GetTipCounnt(kFirstHero);
  for (const Ref<GlyphonTextMesh>& text : {MainInterfaceUpgradeCountText, CharaterDetailUpgradeCountText}) {
    // The parent is switched, not just the text, so at a count of 0 the whole marker disappears.
    text->GetNode().Parent()->SetActive(count > 0);
    text->SetText(count);
  }
}

void UIGuideControllor::ShowHandAnim(DirectionType directionType, Node& targetTran) {
  const HandPose& pose = kPoses.at(static_cast<std::size_t>(directionType));
  handTarget = targetTran;
  HandGO->SetActive(true);
  HandGO->SetLocalPosition(pose.start);
  HandGO->SetLocalRotation(AngleAxis(pose.degrees, kForward));
  HandGO->SetLocalScale({pose.scaleX, 1, 1});
  // The previous step's loop would otherwise keep moving the same hand along its old path. The new
  // one takes half a second out and half a second back.
  Tween::Kill(kHandTween);
  Tween::LocalMoveTo(*HandGO, pose.end, kHandSeconds).Loops(Tween::kForever, Loop::Yoyo).Id(kHandTween);
}

void UIGuideControllor::OnLateFrame() {
  // Only the parent follows the target. The tween moves the hand in the parent's local space, so
  // both motions add up even while the button itself moves.
  if (handTarget) HandGO->Parent()->SetPosition(handTarget->Position());
}

}  // namespace brakkovar
