/*
 * Runs the home screen, where a hero carousel decides what most of the page says. Turning a page,
 * buying or upgrading a hero and SetModelIndex all end in SetButtonData, which asks the carousel
 * for its current hero and redraws the name, price, upgrade badge and ad button from it. Init
 * hooks up the events and the parts that do not hang on a page, while Show picks the page and the
 * tutorial step anew. The buttons lead on to other dialogs, except for the endless mode, which
 * writes its choice to the save and loads the race straight away.
 */
#include "menus/MainInterfaceControllor.h"

#include <algorithm>

#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "data/tables/ModelData.h"
#include "engine/core/Random.h"
#include "engine/core/Replace.h"
#include "engine/platform/Calendar.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "menus/CharacterDetailControllor.h"
#include "menus/CountBadge.h"
#include "menus/LevelInfoControllor.h"
#include "menus/PropertyDisplayControllor.h"
#include "menus/carousel/HeroCarousel.h"
#include "menus/carousel/HeroPriceTag.h"
#include "menus/carousel/HeroPurchase.h"
#include "menus/heroes/ZeltorZhaohuanControllor.h"
#include "menus/map/LevelSelectControllor.h"
#include "offers/AutoGiftChecker.h"
#include "offers/PayJsonData.h"
#include "offers/online/AndroidPackage.h"
#include "race/camera/ActorCameraController1.h"
#include "ui/dialogs/TranslucentUIMaskManager.h"
#include "ui/flow/LoadingPage.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {
namespace {

constexpr float kVisitDelay = 0.2F;
constexpr int kLargestSpinCount = 99;
// An id holds a hero's type and level together, so this matches the first hero at level 1 and no
// longer once it has been upgraded.
constexpr int kStarterHero = IDTool::GetModelId(1, 1);
constexpr int kUpgradeBubble = 2;
// The hero camera's depth: under every dialog, or over the tutorial's veil.
constexpr int kHeroDepth = 2;
constexpr int kHeroOverVeilDepth = 4;

constexpr const char* kShakeTween = "shakeExActivity";
constexpr float kShakePause = 2;
constexpr int kShakeCount = 4;
constexpr float kShakeSeconds = 0.1F;
constexpr Vec3 kShakeStrength{5, 5, 0};

// The level that unlocks the mode already counts as open. The lock icon and the button's handler
// both ask here, so they cannot disagree.
bool IsEndlessOpen() {
  return PlayerData::Instance().GetCurrentChallengeLevel() >= GlobalConst::UnlockWujinLevel();
}

}  // namespace

BRAK_COMPONENT(MainInterfaceControllor);

void MainInterfaceControllor::Describe(Fields& fields) {
  UIBoxBase::Describe(fields);
  BRAK_FIELDS(fields, carousel, NameText, DescText, goCharactersButton, goZaohuanButton, goMaxLevelButton,
              goEndlessLock, goWinnerDisplay, goActivityButton, goMonthCardGiftButton, goLimitTimeBtn,
              goRemoveAdBtn);
  BRAK_FIELDS(fields, AchievementCountText, TaskCountText, ConvertCountText, TurnplateCountText,
              exchangeActivityCountText, smashEggCountText, ActivityTips, classGameBtnParticle,
              levelGameBtnParticle, ChangePlayerParticle, upgradeBtnParticle);
  BRAK_ACTIONS(fields, TurnplateOnClick, SmashEggOnClick, ExchagneActivityOnClick, AchieveOnClick,
               MissionOnClick, SignInOnclick, ActivityOnClick, ConversionOnClick, ShopOnClick, SettingOnClick,
               ComplainOnClick, ZeltorFamilyOnClick, DiscountGiftOnClick, RemoveAdsOnclick,
               MonthCardGiftOnClick, MaxLevelOnClick, ZaohuanOnClick, LevelGameOnClick, ClassicGameOnClick);
}

void MainInterfaceControllor::Init() {
  GetNode().SetLocalPosition(kZero);
  // A hero can also change while another dialog is in front, so the redraw hangs on the save's
  // event and not on this screen's own buttons.
  PlayerData::Instance().UpdateModelChangeEvent.Subscribe(*this, [this](int id) { UpgradeModel(id); });
  InitData();
  SetMonthCardGiftBtn();
  UIBoxBase::Init();
}

void MainInterfaceControllor::InitData() {
  carousel->InitData();
  carousel->PageTurned.Subscribe(*this, [this] {
    SetButtonData();
    ChangePlayerParticle->Play();
  });
  // Needs the carousel's locked pages, so it has to follow the carousel's own InitData.
  ShowZeltorFamily();
}

void MainInterfaceControllor::Show() {
  PropertyDisplayControllor::Instance()->ChangeLayer();
  UIBoxBase::Show();
  ShowGuide();
  SetModelIndex(ChoosePage());
  carousel->PlayVoice();
  carousel->ShowBeforeAnim();
  goEndlessLock->SetActive(!IsEndlessOpen());
  SetBtnOnlineControl();
}

// The bar looks up the current dialog to find its layer, so it is asked last, after HideModule has
// had its chance to change which one that is.
void MainInterfaceControllor::Hide() {
  GetNode().SetActive(false);
  GetNode().SetLocalPosition(GlobalConst::TopHidePos);
  Dialogs().HideModule(Type());
  PropertyDisplayControllor::Instance()->ChangeLayer();
}

void MainInterfaceControllor::Back() {
  PlayClickSound();
  // On the SDK channel leaving is handed to the platform at once, and the game's own exit dialog
  // never opens.
  if (PlatformSetting::Instance()->channelType == ChannelItemType::SDK) return PlatformSetting::ExitGame();
  Dialogs().ShowModule(Module::ExitGame);
}

void MainInterfaceControllor::OnEnable() {
  // The tutorial may have left the heroes in front of the first tier of dialogs.
  ActorCameraController1::Instance()->SetCameraDepth(kHeroDepth);
  StartRoutine(CheckAutoGiftIE());
}

// Counts a visit to this screen for the automatic gift offers. The sign-in flag is read after the
// wait, so a sign-in that completes within those 0.2 seconds still counts, and a visit without one
// adds nothing.
Routine MainInterfaceControllor::CheckAutoGiftIE() {
  co_await Seconds(kVisitDelay);
  if (!GlobalConst::IsSignIn) co_return;
  AutoGiftChecker::SetEnterMainInterfaceTimes(AutoGiftChecker::iEnterMainInterfaceTimes() + 1);
}

// The start-game step comes before the hero steps: while it is enabled, ShowHeroGuide is not even
// asked. Otherwise the hero on the current page decides whether the starter hero is there.
void MainInterfaceControllor::ShowGuide() {
  if (!GlobalConst::StartGameGuideEnabled()) return ShowHeroGuide(carousel->ModelId() == kStarterHero);
  UIGuideControllor::Instance()->Show(UIGuideType::MainInterfaceStartGameGuide);
  HideFingerGuide();
}

// The carousel may stand on some other hero by now, so the save's whole list of models is searched
// instead of the page.
void MainInterfaceControllor::ShowGuideAfterSignIn() {
  ShowHeroGuide(std::ranges::count(PlayerData::Instance().GetModelState(), kStarterHero) > 0);
}

// At most one step opens. A pending upgrade step blocks the left-role step even when it cannot be
// shown itself for want of the starter hero. The finger hint is hidden only if a step did open, so
// without one it stays as it was.
void MainInterfaceControllor::ShowHeroGuide(bool hasStarterHero) {
  UIGuideControllor& guide = *UIGuideControllor::Instance();
  if (GlobalConst::CharaterDetailGuideEnabled()) {
    if (!hasStarterHero) return;
    guide.Show(UIGuideType::MainInterfaceUpgradeGuide);
    guide.ShowBubbleTipByID(kUpgradeBubble);
  } else if (GlobalConst::IsSignIn && GlobalConst::LeftRoleGuideEnabled()) {
    guide.Show(UIGuideType::LeftRoleGuide);
    // The veil goes to the first tier and the hero camera above it, so the heroes stay visible
    // while the rest is dimmed. OnEnable sets the camera back to its normal depth.
    TranslucentUIMaskManager::Instance()->SetLayer(TierLayer(1));
    ActorCameraController1::Instance()->SetCameraDepth(kHeroOverVeilDepth);
  } else {
    return;
  }
  HideFingerGuide();
}

void MainInterfaceControllor::HideFingerGuide() {
  // The hint is looked up by its path in the scene, and a scene without that node is simply left
  // alone.
  if (const auto finger = GetNode().Find("Buttons/LevelGameButton/FingerGuide")) finger->SetActive(false);
}

// --- The heroes

int MainInterfaceControllor::ChoosePage() const {
  // The tutorial step needs the first page, so it overrules both the random pick and the saved
  // hero.
  if (GlobalConst::LeftRoleGuideEnabled()) return 0;
  const std::vector<int> locked = carousel->LockedPages();
  // With every hero owned there is nothing to draw from, and the choice falls through to the
  // selected hero.
  if (!locked.empty() && AutoGiftChecker::bIsRandomModel()) {
    return locked[Random::Range(0, static_cast<int>(locked.size()))];
  }
  // Types count from 1 and pages from 0, so a hero of type 3 stands on page 2.
  return IDTool::GetModelType(PlayerData::Instance().GetSelectedModel()) - 1;
}

// The carousel must have taken the page before SetButtonData runs, because that reads the hero
// back from it.
void MainInterfaceControllor::SetModelIndex(int page) {
  carousel->SetModelIndex(page);
  carousel->ShowPage();
  SetButtonData();
}

// Redraws everything that depends on the current hero. It takes all its input from the carousel
// and the save, so it can be called again at any time after either has changed.
void MainInterfaceControllor::SetButtonData() {
  const int id = carousel->ModelId();
  const bool owned = carousel->IsOwned();
  const std::string& name = ModelData::Instance().GetName(id);
  // The level is added only for an owned hero: a name X at level 3 reads "X Lvl3", and a locked
  // one just "X".
  NameText->SetText(owned ? fmt::format("{} Lvl{}", name, IDTool::GetModelLevel(id)) : name);
  // The table marks line breaks with a bar, so "a|b" is shown on two lines.
  DescText->SetText(ReplaceAll(ModelData::Instance().GetDesc(id), "|", "\n"));

  const bool isFull = carousel->IsAtMaxLevel();
  // The two buttons share one role and are never shown together. At the top level there is no next
  // price, so the price tag is hidden and not refreshed.
  goMaxLevelButton->SetActive(isFull);
  goZaohuanButton->GetNode().SetActive(!isFull);
  if (!isFull) goZaohuanButton->Show(HeroPurchase(id), owned ? "Up" : "Buy");
  SetUpgradeCount();
  UpdateRemoveAdBtn();
}

// Plays the effect only when the purchase went through. The page is not redrawn here, as that
// follows from the save's model event.
void MainInterfaceControllor::UpgradeModelEvent() {
  if (HeroPurchase(carousel->ModelId()).Buy()) upgradeBtnParticle->Play();
}

// The carousel takes the new id first, since SetButtonData reads it from there. The family offer
// is checked again because this may have been the last locked hero.
void MainInterfaceControllor::UpgradeModel(int modelId) {
  carousel->UpgradeModel(modelId);
  SetButtonData();
  ShowZeltorFamily();
}

// --- Buttons

void MainInterfaceControllor::Open(Module type) {
  PlayClickSound();
  Dialogs().ShowModule(type);
}

void MainInterfaceControllor::LeftOnClick() {
  carousel->TurnToLeft();
}

// Show has started the hero's voice, which would otherwise run on under the next dialog.
void MainInterfaceControllor::ZeltorFamilyOnClick() {
  carousel->StopVoice();
  Open(Module::ZeltorFamily);
}

// Also serves owned heroes below the top level, through ZaohuanOnClick. The detail dialog is given
// the page before it opens, so that it starts on the same hero.
void MainInterfaceControllor::MaxLevelOnClick() {
  CharacterDetailControllor::Instance()->SetModelIndex(carousel->ModelIndex());
  Open(Module::CharacterDetail);
}

void MainInterfaceControllor::ZaohuanOnClick() {
  // An owned hero is upgraded in its detail dialog.
  if (carousel->IsOwned()) return MaxLevelOnClick();
  // The sound comes after the check because MaxLevelOnClick plays its own, and the click would be
  // heard twice.
  PlayClickSound();
  UpgradeModelEvent();
}

void MainInterfaceControllor::LevelGameOnClick() {
  PlayClickSound();
  levelGameBtnParticle->Play();
  // The tutorial lends a locked hero for its last race.
  if (!carousel->IsOwned() && !GlobalConst::LeftRoleGuideEnabled()) return OpenSummon();
  // Both dialogs are prepared before the first one opens. The hero goes to the briefing by page
  // index and is not written to the save here, unlike in the endless mode.
  LevelSelectControllor::Instance()->bMainInterfaceEnter = true;
  LevelInfoControllor::Instance()->SetModelIndex(carousel->ModelIndex());
  Dialogs().ShowModule(Module::LevelSelect);
}

// The hero is checked before the mode, so a locked hero leads to the summon dialog even while the
// mode is closed. With an owned hero and a closed mode the tap gives its sound and particles and
// nothing more. There is no exception for the tutorial here.
void MainInterfaceControllor::ClassicGameOnClick() {
  PlayClickSound();
  classGameBtnParticle->Play();
  if (!carousel->IsOwned()) return OpenSummon();
  if (!IsEndlessOpen()) return;

  // No argument goes to LoadRace, so the mode, the hero and the cleared test-drive mark must all
  // be in the save before it is called.
  PlayerData& save = PlayerData::Instance();
  save.SetGameMode(PlayerData::GameMode::WuJin);
  save.SetSelectedModel(carousel->ModelId());
  save.SetSelectModelIsTestDrive(false);
  save.SaveData();
  LoadingPage::Instance()->LoadRace();
}

void MainInterfaceControllor::OpenSummon() {
  ZeltorZhaohuanControllor::Instance()->InitData(carousel->ModelId());
  Dialogs().ShowModule(Module::ZeltorZhaohuan);
}

// --- Badges

void MainInterfaceControllor::SetAchievementCount(int count) {
  ShowCountBadge(*AchievementCountText, count);
}

void MainInterfaceControllor::SetTaskCount(int count) {
  ShowCountBadge(*TaskCountText, count);
}

void MainInterfaceControllor::SetConvertCount(int count) {
  ShowCountBadge(*ConvertCountText, count);
}

void MainInterfaceControllor::SetTurnplateCount(int count) {
  ShowCountBadge(*TurnplateCountText, count);
  // Replaces the number that the badge has just been given, so it has to come second: 99 is shown
  // as "99" and 100 as "99+".
  if (count > kLargestSpinCount) TurnplateCountText->SetText(fmt::format("{}+", kLargestSpinCount));
}

void MainInterfaceControllor::SetExchangeActivityCount(int count) {
  ShowCountBadge(*exchangeActivityCountText, count);
}

void MainInterfaceControllor::SetSmashEggCount(int count) {
  ShowCountBadge(*smashEggCountText, count);
}

void MainInterfaceControllor::SetUpgradeCount() {
  goZaohuanButton->SetUpgradeCount(carousel->ModelId());
}

// --- The buttons that come and go

void MainInterfaceControllor::UpdateRemoveAdBtn() {
  const bool usesAds = AndroidPackage::Instance()->isUseAds;
  goRemoveAdBtn->SetActive(usesAds && !PlayerData::Instance().GetRemoveAds());
}

// The offer is for heroes still missing, so it disappears with the last locked page, whatever the
// edition allows.
void MainInterfaceControllor::ShowZeltorFamily() {
  const bool isOffered = PlatformSetting::CurrentPayVersion() != PayVersionItemType::VovivUruz &&
                         PayJsonData::Instance().GetIsActivedState(PayType::CharactersGift);
  goCharactersButton->SetActive(isOffered && !carousel->LockedPages().empty());
}

void MainInterfaceControllor::SetMonthCardGiftBtn() {
  const bool isOffered = PlatformSetting::Instance()->platformType == PlatformItemType::Sarkin;
  goMonthCardGiftButton->SetActive(isOffered);
  if (!isOffered) return;

  PlayerData& save = PlayerData::Instance();
  // A card belongs to the calendar month it was bought in: one from month 3 is due in month 4,
  // whether one day or thirty have passed. With renewal the card stays and its rewards state is
  // reset, and without it the card itself ends.
  if (save.GetMonthCardGiftState() && Calendar::Now().Month() != save.GetBuyMonthCardDate()) {
    if (save.GetMonthCardGiftAutoRenewState()) {
      save.SetMonthCardGiftRewardsState(false);
    } else {
      save.SetMonthCardGiftState(false);
    }
  }
  // Read again, since the card may have ended just above.
  ShowMonthCardOwned(save.GetMonthCardGiftState());
}

void MainInterfaceControllor::ShowMonthCardOwned(bool owned) {
  goMonthCardGiftButton->Find("BeforeGetBtn")->SetActive(!owned);
  goMonthCardGiftButton->Find("AfterGetBtn")->SetActive(owned);
}

void MainInterfaceControllor::SetBtnOnlineControl() {
  if (PlatformSetting::CurrentPayVersion() == PayVersionItemType::VovivUruz) {
    // Nothing in this class switches goLimitTimeBtn back on, so with any other pay version it
    // keeps the state it already has.
    goCharactersButton->SetActive(false);
    goLimitTimeBtn->SetActive(false);
  }
  const bool hasActivities =
      !PlatformSetting::IsPlainEdition() && PlatformSetting::Instance()->isOpenActivity;
  goActivityButton->SetActive(hasActivities);
  goWinnerDisplay->SetActive(hasActivities);
  if (hasActivities) BtnShake();
}

// Show comes here each time, so the earlier loop is ended first, or several would shake the button
// at once.
void MainInterfaceControllor::BtnShake() {
  Tween::Kill(kShakeTween);
  const Tween loop = Tween::Sequence(*this).Wait(kShakePause).Loops(Tween::kForever).Id(kShakeTween);
  // The shakes are appended one after another behind the pause: 2 seconds of rest, then four
  // shakes of 0.1 seconds, and round again.
  for (int shake = 0; shake < kShakeCount; ++shake) {
    loop.Append(Tween::ShakePosition(*goActivityButton, kShakeSeconds, kShakeStrength));
  }
}

}  // namespace brakkovar
