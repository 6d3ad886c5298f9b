/*
 * Prepares a race and starts it. InitDataForLevel fills in the level's texts, missions and drops,
 * while the carousel decides the hero and, through SetButtonData, whether the start or the unlock
 * button shows. StartOnClick spends stamina, writes level, mode and hero into the save, and plays
 * an animation whose end loads the race. A delayed offer check runs beside all this under one
 * name, by which reopening, hiding and starting cancel it. The level and page must be set before
 * Show.
 */
#include "menus/LevelInfoControllor.h"

#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "data/services/QualitySetting.h"
#include "data/tables/GameLevelData.h"
#include "data/tables/LevelData.h"
#include "data/tables/MissionData.h"
#include "data/tables/ModelData.h"
#include "data/tables/RewardData.h"
#include "engine/core/Replace.h"
#include "engine/core/Strings.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "menus/PropertyDisplayControllor.h"
#include "menus/SlidingHalves.h"
#include "menus/carousel/HeroCarousel.h"
#include "menus/carousel/HeroPriceTag.h"
#include "menus/carousel/HeroPurchase.h"
#include "menus/map/TaskItem.h"
#include "offers/BriefingOffers.h"
#include "offers/GiftPackageControllor.h"
#include "ui/dialogs/TranslucentUIMaskManager.h"
#include "ui/flow/LoadingPage.h"
#include "ui/guide/UIGuideControllor.h"
#include "ui/input/EventLayerController.h"
#include "ui/input/PublicSceneObject.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

// Counts the drops as well as the missions. Each level needs at least this many of both, since the
// lists are read with at(), which throws when they are too short.
constexpr int kMissionCount = 3;
// The name that the delayed call is scheduled under, so that CancelCalls can find it.
constexpr const char* kOfferCheck = "DelayCheckGiftBag";

// The challenge levels at which the tutorial presses the start button, besides the first.
constexpr int kSecondGuidedLevel = 2;
constexpr int kLastGuidedLevel = 4;
constexpr int kStartBubble = 1;
constexpr int kVeilUnderHeroLayer = TierLayer(2);

// The champion at full level: lent for the tutorial's last race, and to a player who is stuck early on.
constexpr int kLentHero = IDTool::GetModelId(5, 5);
constexpr int kTestDriveFailures = 3;
constexpr int kFirstTestDriveLevel = 3;
constexpr int kLastTestDriveLevel = 10;

constexpr Vec3 kIconStart{-552, 355, 0};
constexpr float kIconSeconds = 1.5F;

}  // namespace

BRAK_COMPONENT(LevelInfoControllor);

void LevelInfoControllor::Describe(Fields& fields) {
  UIBoxBase::Describe(fields);
  BRAK_FIELDS(fields, carousel, HeroNameText, TaskContainer, DropContainer, IconImageTran, LevelText,
              TrackText, TrackImage, goStartButton, goZaohuanButton, EventMask, OnClickParticle);
  BRAK_ACTIONS(fields, StartOnClick, ZaohuanOnClick, BackOnClick);
}

void LevelInfoControllor::Init() {
  GetNode().SetLocalPosition(ShowPosV2());
  GetComponent<SlidingHalves>()->PlaceOutside();
  PlayerData::Instance().UpdateModelChangeEvent.Subscribe(*this, [this](int id) { UpgradeModel(id); });
  InitData();
  UIBoxBase::Init();
}

void LevelInfoControllor::InitData() {
  carousel->InitData();
  carousel->PageTurned.Subscribe(*this, [this] { SetButtonData(); });
  // Goes straight to the carousel and leaves the buttons alone; Show refreshes them later.
  if (GlobalConst::LeftRoleGuideEnabled()) carousel->UpgradeModel(kLentHero);
}

void LevelInfoControllor::InitDataForLevel(int level) {
  // Has to be set before FillMission, which reads levelId rather than taking the level.
  levelId = level;
  LevelText->SetText(fmt::format("Race {}", level));
  TrackText->SetText(GameLevelData::Instance().GetNode(level));
  // A road model named Road01 would look for the sprite view_road01.
  TrackImage->SetSprite("view_" + ToLower(GameLevelData::Instance().GetRoadModelName(level)));

  const std::vector<int> drops = LevelData::Instance().GetDropItemRewardIdList(level);
  for (int i = 0; i < kMissionCount; ++i) {
    FillMission(i);
    const Ref<Node> icon = DropContainer->Find(fmt::format("DropItem{}/IconImage", i));
    icon->GetComponent<Sprite>()->SetSprite(RewardData::Instance().GetIconName(drops.at(i)));
  }
}

void LevelInfoControllor::FillMission(int index) {
  const MissionData& missions = MissionData::Instance();
  const int mission = LevelData::Instance().GetMissionIdList(levelId).at(index);
  // A time limit comes from the level's own table; other missions take their number from the list
  // that runs parallel to the mission ids.
  const int target = missions.GetMissionType(mission) == MissionType::LimitTime
                         ? GameLevelData::Instance().GetUseTime(levelId)
                         : LevelData::Instance().GetMissionNumList(levelId).at(index);

  TaskItem& line = *TaskContainer->Find(fmt::format("TaskItem{}", index))->GetComponent<TaskItem>();
  line.SetIcon(missions.GetIcon(mission));
  // "Jump N times" with a target of 5 becomes "Jump 5 times". Every capital N is replaced, so a
  // description can use that letter only for the number.
  line.SetContentText(ReplaceAll(missions.GetDesc(mission), "N", std::to_string(target)));
  line.SetGetImage(PlayerData::Instance().GetLevelMissionState(levelId, mission));
}

void LevelInfoControllor::SetModelIndex(int page) {
  carousel->SetModelIndex(page);
}

void LevelInfoControllor::Show() {
  PropertyDisplayControllor::Instance()->ChangeLayer();
  UIBoxBase::Show();
  ShowGuide();
  SlideIn();
  carousel->ShowPage();
  SetButtonData();
  carousel->ShowBeforeAnim();
}

void LevelInfoControllor::ShowGuide() {
  const int level = PlayerData::Instance().GetCurrentChallengeLevel();
  if (level != kSecondGuidedLevel && level != kLastGuidedLevel) return;
  if (!PlayerData::Instance().GetUIGuideState(UIGuideType::LevelInfoGuide)) return;

  UIGuideControllor::Instance()->Show(UIGuideType::LevelInfoGuide);
  // The second guided level gets the guide alone; the bubble and the lowered veil belong to the
  // last one.
  if (level != kLastGuidedLevel) return;
  UIGuideControllor::Instance()->ShowBubbleTipByID(kStartBubble);
  TranslucentUIMaskManager::Instance()->SetLayer(kVeilUnderHeroLayer);
}

// Where the tutorial may point at the start button, that is in its place at once.
void LevelInfoControllor::SlideIn() {
  const int level = PlayerData::Instance().GetCurrentChallengeLevel();
  const bool isGuided = level == kSecondGuidedLevel || level == kLastGuidedLevel;
  // At high quality level 5 slides, and its offers come after PlayTime. Level 1 stands still and
  // has its offers checked with no delay, while levels 2 and 4 stand still and have no offer check
  // at all.
  const bool slides = QualitySetting::IsHighQuality() && level != 1 && !isGuided;
  SlidingHalves& halves = *GetComponent<SlidingHalves>();
  slides ? halves.SlideIn() : halves.PlaceInside();

  // Drops a check left from an earlier opening, so that two never wait at once.
  CancelCalls(kOfferCheck);
  if (!isGuided) CallAfter(slides ? GlobalConst::PlayTime : 0, DelayCheckGiftBag, kOfferCheck);
}

// Unless a quick tap has opened something already.
void LevelInfoControllor::DelayCheckGiftBag() {
  if (Dialogs().CurBoxType() == UISceneModuleType::LevelInfo) BriefingOffers::Begin();
}

void LevelInfoControllor::Hide() {
  // Otherwise the check could still come due after the briefing has closed.
  CancelCalls(kOfferCheck);
  GetComponent<SlidingHalves>()->SlideOut();
  Dialog::Hide();
  PropertyDisplayControllor::Instance()->ChangeLayer();
}

void LevelInfoControllor::Back() {
  PlayClickSound();
  Hide();
}

// --- The heroes

void LevelInfoControllor::SetButtonData() {
  const bool owned = carousel->IsOwned();
  HeroNameText->SetText(ModelData::Instance().GetName(carousel->ModelId()));
  // Just one of the two buttons shows: a hero that is not owned can be bought here but not raced.
  goStartButton->SetActive(owned);
  goZaohuanButton->GetNode().SetActive(!owned);
  if (!owned) goZaohuanButton->Show(HeroPurchase(carousel->ModelId()), "Unlock");
  SetUpgradeCount();
}

void LevelInfoControllor::SetUpgradeCount() {
  goZaohuanButton->SetUpgradeCount(carousel->ModelId());
}

void LevelInfoControllor::ZaohuanOnClick() {
  PlayClickSound();
  ZaohuanEvent();
}

void LevelInfoControllor::ZaohuanEvent() {
  // The result is not needed, as a changed hero comes back through the subscription made in Init.
  HeroPurchase(carousel->ModelId()).Buy();
}

void LevelInfoControllor::UpgradeModel(int modelId) {
  // Unlike the detail page this does not select the hero in the save; StartOnClick does so when
  // the race begins.
  carousel->UpgradeModel(modelId);
  SetButtonData();
}

// --- The start

void LevelInfoControllor::StartOnClick() {
  PlayClickSound();
  // An offer must not open over the start animation.
  CancelCalls(kOfferCheck);
  PlayerData& save = PlayerData::Instance();
  // Without a point to spend the start ends here, before anything is written to the save, and the
  // stamina gift is shown instead.
  if (!save.Spend(ItemType::Strength, 1)) return GiftPackageControllor::Instance()->Show(PayType::PowerGift);
  // Must precede IsTestDrive, whose counts are read for the selected level.
  save.SetSelectedLevel(levelId);
  save.SetGameMode(PlayerData::GameMode::Level);
  const bool isTestDrive = IsTestDrive();
  save.SetSelectModelIsTestDrive(isTestDrive);
  save.SetSelectedModel(isTestDrive ? kLentHero : carousel->ModelId());

  PlayStartAnimation();
  // From here until the race loads, the mask, the back key and the event layer shut out input. A
  // second tap during the flight would spend another point.
  EventMask->SetActive(true);
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(false);
  EventLayerController::Instance()->SetEventLayer(EventLayer::Nothing);
}

// The save's counts are those of the selected level.
bool LevelInfoControllor::IsTestDrive() const {
  PlayerData& save = PlayerData::Instance();
  // At level 5, three failures lend the champion while the play count is at most 5; a count of 6
  // rules it out, as do levels 2 and 11.
  return levelId >= kFirstTestDriveLevel && levelId <= kLastTestDriveLevel &&
         save.GetEachLevelFailCount() >= kTestDriveFailures && save.GetLevePlayCount() <= levelId;
}

// The point of stamina flies from the top bar into the button.
void LevelInfoControllor::PlayStartAnimation() {
  OnClickParticle->Play();
  Node& icon = *IconImageTran;
  icon.SetActive(true);
  // The icon's own place and size are the goal of the flight, so they are read before the start
  // values overwrite them.
  const Vec3 restingScale = icon.LocalScale();
  const Vec3 restingPosition = icon.LocalPosition();
  icon.SetLocalScale(kOne);
  icon.SetLocalPosition(kIconStart);
  Tween::ScaleTo(icon, restingScale, kIconSeconds).Ease(Ease::Linear);
  // The race loads only from this callback, and a killed track never completes. Killing this tween
  // would leave the player with input shut off and no race.
  Tween::LocalMoveTo(icon, restingPosition, kIconSeconds).Ease(Ease::OutCubic).OnComplete(LoadScene);
}

void LevelInfoControllor::LoadScene() {
  LoadingPage::Instance()->LoadRace();
}

}  // namespace brakkovar
