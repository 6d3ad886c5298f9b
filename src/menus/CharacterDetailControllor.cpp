/*
 * Runs the page on which a hero is looked over and raised in level. The carousel holds the hero on
 * view, and SetButtonData copies its id into iCurModelId before it refreshes the texts, bars and
 * buttons. That refresh follows each page turn, each opening and each model change that PlayerData
 * reports. SetModelIndex has to come before Show, which reads the hero from the carousel at once.
 * Show and Hide both branch on the race scene, where the pages are fixed and the property display
 * is opened and closed along with this dialog.
 */
#include "menus/CharacterDetailControllor.h"

#include "data/codecs/TextCodec.h"
#include "data/save/PlayerData.h"
#include "data/services/AudioManger.h"
#include "data/services/GlobalConst.h"
#include "data/services/QualitySetting.h"
#include "data/tables/ModelData.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "menus/MainInterfaceControllor.h"
#include "menus/PropertyDisplayControllor.h"
#include "menus/SlidingHalves.h"
#include "menus/carousel/HeroCarousel.h"
#include "menus/carousel/HeroPriceTag.h"
#include "menus/carousel/HeroPurchase.h"
#include "menus/heroes/OneKeyToFullLevelControllor.h"
#include "offers/AutoGiftChecker.h"
#include "offers/PayJsonData.h"
#include "racescreens/offers/GameRebornControllor.h"
#include "ui/guide/UIGuideControllor.h"
#include "ui/layout/UIResAdjust.h"
#include "ui/text/GlyphonTextMesh.h"
#include "ui/widgets/ProgressBars.h"

namespace brakkovar {
namespace {

using Sound = AudioManger::SoundName;

constexpr int kStarterHero = IDTool::GetModelId(1, 1);
constexpr int kRefitBubble = 4;

constexpr float kButtonsY = -185;
constexpr float kOneKeyX = 110;
// Used only while the one-key button is offered at 110; without it the upgrade button stands in
// the middle, at 0.
constexpr float kUpgradeBesideOneKeyX = -75;

bool IsInRace() {
  return GlobalConst::SceneName == SceneType::GameScene;
}

}  // namespace

BRAK_COMPONENT(CharacterDetailControllor);

void CharacterDetailControllor::Describe(Fields& fields) {
  UIBoxBase::Describe(fields);
  BRAK_FIELDS(fields, carousel, goZaohuanButton, goOneKeyToFullButton, goMaxLevelButton, textTitle, runSpeed,
              acceleration, shapeTime, textBuff1Name, textBuff1Info, imageBuff1Icon, enableDesc1Text,
              goSkillLock, upgradeParticle, upgradeBtnParticle);
  BRAK_ACTIONS(fields, ZaohuanOnClick, OneKeyToFullOnClick, BackOnClick);
}

void CharacterDetailControllor::Figure::Describe(Fields& fields) {
  BRAK_FIELDS(fields, value, curLevel, nextLevel);
}

void CharacterDetailControllor::Figure::Show(float current, float next, float max, bool isFull) const {
  // A current 12 and next 15 out of 20 read as "12->15" in number and fill the bars to 0.6 and
  // 0.75. At full level the arrow and the next number are dropped. max must not be 0, as both bars
  // divide by it.
  value->SetText(TextCodec::Format(current) + (isFull ? "" : "->" + TextCodec::Format(next)));
  curLevel->SetProgress(current / max);
  nextLevel->SetProgress(next / max);
}

void CharacterDetailControllor::Init() {
  GetNode().SetLocalPosition(ShowPosV2());
  // The halves wait outside until Show slides them in or sets them in place.
  GetComponent<SlidingHalves>()->PlaceOutside();
  PlayerData::Instance().UpdateModelChangeEvent.Subscribe(*this, [this](int id) { UpgradeModel(id); });
  InitData();
  UIBoxBase::Init();
}

void CharacterDetailControllor::InitData() {
  carousel->InitData();
  carousel->PageTurned.Subscribe(*this, [this] { SetButtonData(); });
}

void CharacterDetailControllor::SetModelIndex(int page) {
  carousel->SetModelIndex(page);
  // Asks the carousel for the id, since a page is only a position in it.
  iCurModelId = carousel->ModelId();
}

void CharacterDetailControllor::Show() {
  PropertyDisplayControllor::Instance()->ChangeLayer();
  ShowGuide();
  UIBoxBase::Show();
  const bool awaitsGuide = PlayerData::Instance().GetUIGuideState(UIGuideType::CharaterDetailGuide);
  SlidingHalves& halves = *GetComponent<SlidingHalves>();
  // The slide is for high quality alone, and is skipped while the guide is still due, so that what
  // the guide points at does not move under it.
  QualitySetting::IsHighQuality() && !awaitsGuide ? halves.SlideIn() : halves.PlaceInside();

  carousel->ShowPage();
  SetButtonData();
  // Waits as long as PlayTime, so a visit that is over sooner is not counted.
  CallAfter(GlobalConst::PlayTime, DelayCheckAutoGift);
  carousel->ShowBeforeAnim();
  carousel->SetTurnable(!IsInRace());
  // Opened here only in the race, and so closed again by Hide in its race branch.
  if (IsInRace()) Dialogs().ShowModule(UISceneModuleType::PropertyDisplay);
  AudioManger::Instance().PlaySound(Sound::UpgredeUi);
}

void CharacterDetailControllor::ShowGuide() {
  // Reads the hero from the carousel, which is why SetModelIndex must have run by now.
  if (!GlobalConst::CharaterDetailGuideEnabled() || carousel->ModelId() != kStarterHero) return;
  UIGuideControllor::Instance()->Show(UIGuideType::CharaterDetailGuide);
  UIGuideControllor::Instance()->ShowBubbleTipByID(kRefitBubble);
}

void CharacterDetailControllor::DelayCheckAutoGift() {
  // A quick player has left by now, or is in the shop.
  if (Dialogs().CurBoxType() != UISceneModuleType::CharacterDetail) return;
  AutoGiftChecker::SetEnterModelUpgradeTimes(AutoGiftChecker::iEnterModelUpgradeTimes() + 1);
}

void CharacterDetailControllor::Hide() {
  GetComponent<SlidingHalves>()->SlideOut();
  Dialogs().HideModule(Type());
  if (IsInRace()) {
    Dialogs().HideModule(UISceneModuleType::PropertyDisplay);
    GameRebornControllor::Instance()->RefreshTipsNum();
  } else {
    // Hands the page back, so that the main menu shows the hero last looked at here.
    MainInterfaceControllor::Instance()->SetModelIndex(carousel->ModelIndex());
    PropertyDisplayControllor::Instance()->ChangeLayer();
  }
}

void CharacterDetailControllor::BackOnClick() {
  PlayClickSound();
  Hide();
}

void CharacterDetailControllor::SetButtonData() {
  // Comes first, because SetModelInfo and the price below work from iCurModelId and would
  // otherwise describe the hero of the page before.
  iCurModelId = carousel->ModelId();
  SetModelInfo();
  SetUpgradeCount();

  const bool owned = carousel->IsOwned();
  const bool isFull = carousel->IsAtMaxLevel();
  const bool offersOneKey =
      owned && !isFull && PayJsonData::Instance().GetIsActivedState(PayType::OneKey2FullLV);
  goMaxLevelButton->SetActive(isFull);
  goOneKeyToFullButton->SetActive(offersOneKey);
  goZaohuanButton->GetNode().SetActive(!isFull);
  // The upgrade button is hidden at full level, so it needs neither a place nor a price.
  if (isFull) return;

  const float y = UIResAdjust::AdjustY(-1) + kButtonsY;
  goOneKeyToFullButton->SetLocalPosition({kOneKeyX, y, 0});
  goZaohuanButton->GetNode().SetLocalPosition({offersOneKey ? kUpgradeBesideOneKeyX : 0, y, 0});
  goZaohuanButton->Show(HeroPurchase(iCurModelId), owned ? "Buy" : "Refit");
}

void CharacterDetailControllor::SetModelInfo() {
  const ModelData& heroes = ModelData::Instance();
  const int id = iCurModelId;
  const int level = IDTool::GetModelLevel(id);
  // A hero at level 0 is titled with its bare name.
  textTitle->SetText(level > 0 ? fmt::format("{} Lvl.{}", heroes.GetName(id), level) : heroes.GetName(id));

  const bool isFull = carousel->IsAtMaxLevel();
  runSpeed.Show(heroes.GetRunSpeed(id), heroes.GetNextRunSpeed(id), heroes.GetMaxRunSpeed(id), isFull);
  acceleration.Show(heroes.GetAcceleration(id), heroes.GetNextAcceleration(id), heroes.GetMaxAcceleration(id),
                    isFull);
  shapeTime.Show(heroes.GetShapeTime(id), heroes.GetNextShapeTime(id), heroes.GetMaxShapeTime(id), isFull);

  textBuff1Name->SetText(heroes.GetLevelSkill(id));
  textBuff1Info->SetText(heroes.GetLevelSkillDesc(id));
  imageBuff1Icon->SetSprite(heroes.GetLevelSkillIcon(id));
  enableDesc1Text->SetText(fmt::format("Level：{}", heroes.GetSkillLevel(id)));
  // With a skill level of 3, the lock shows at levels 0 to 2 and is gone from 3 on.
  goSkillLock->SetActive(level < heroes.GetSkillLevel(id));
}

void CharacterDetailControllor::SetUpgradeCount() {
  goZaohuanButton->SetUpgradeCount(carousel->ModelId());
}

void CharacterDetailControllor::ZaohuanOnClick() {
  PlayClickSound();
  UpgradeModelEvent();
}

void CharacterDetailControllor::UpgradeModelEvent() {
  if (!HeroPurchase(carousel->ModelId()).Buy()) return;
  // In this class iCurModelId changes only in SetModelIndex and SetButtonData. The new level is
  // therefore seen here only if the change event has reached UpgradeModel before Buy returns.
  // Where the skill level is also the highest, the mid-level sound wins.
  if (IDTool::GetModelLevel(iCurModelId) == ModelData::Instance().GetSkillLevel(iCurModelId)) {
    AudioManger::Instance().PlaySound(Sound::UpgredeMidLevel);
  } else if (carousel->IsAtMaxLevel()) {
    AudioManger::Instance().PlaySound(Sound::UpgredeMaxLevel);
  }
  upgradeParticle->Play();
  if (upgradeBtnParticle) upgradeBtnParticle->Play();
}

// Wherever a hero is bought, it becomes the one that races next.
void CharacterDetailControllor::UpgradeModel(int modelId) {
  // The carousel must take the new id before SetButtonData, which reads it back from there.
  carousel->UpgradeModel(modelId);
  PlayerData::Instance().SetSelectedModel(modelId);
  SetButtonData();
}

void CharacterDetailControllor::OneKeyToFullOnClick() {
  PlayClickSound();
  // The offer is given its hero before it is shown.
  OneKeyToFullLevelControllor::Instance()->InitData(iCurModelId);
  Dialogs().ShowModule(UISceneModuleType::OneKeyToFullLevel);
}

}  // namespace brakkovar
