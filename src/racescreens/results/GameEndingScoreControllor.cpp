/*
 * Pays a finished race out and shows the result, in one view for endless runs and another for
 * levels. The figures come from the payout functions in RacePayout, so the texts match what was
 * credited. A won level locks the buttons, slides both halves in, plays the stars and then either
 * opens the gift boxes or unlocks the buttons itself. A lost level is laid out at once and leaves
 * the buttons as they are.
 */
#include "racescreens/results/GameEndingScoreControllor.h"

#include <utility>

#include <fmt/format.h>

#include "data/save/PlayerData.h"
#include "data/services/AudioManger.h"
#include "data/services/GlobalConst.h"
#include "data/services/QualitySetting.h"
#include "data/tables/LevelData.h"
#include "data/tables/ModelData.h"
#include "data/tables/RewardData.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "race/anim/AnimatorManager.h"
#include "race/control/CarManager.h"
#include "race/control/GameData.h"
#include "racescreens/results/RacePayout.h"
#include "ui/input/PublicSceneObject.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

using SoundName = AudioManger::SoundName;

constexpr int kHeroLayer = 15;
constexpr float kHeroScale = 45;
// The driver must have sat down before he cheers or sulks.
constexpr float kHeroPoseDelay = 0.2F;

constexpr float kStarStartScale = 1.8F;
constexpr float kStarHoverSeconds = 0.2F;
constexpr float kStarLandSeconds = 0.3F;
constexpr float kStarRestSeconds = 0.5F;
constexpr const char* kStarTween = "StarEffectTween";

void ShowEggs(Node& line, GlyphonTextMesh& countText, int count) {
  line.SetActive(count > 0);
  countText.SetText(fmt::format("x{}", count));
}

// The time where the race has no place to show: against the clock, and for a car that was eliminated.
std::string ScoreText(bool isWin) {
  const CarManager& race = *CarManager::Instance();
  const bool showsTime = race.gameLevelModel == GameLevelModel::LimitTime ||
                         (race.gameLevelModel == GameLevelModel::Weedout && !isWin);
  // The cast drops the fraction, so 83.9 seconds are shown as 83(s).
  return showsTime ? fmt::format("{}(s)", static_cast<int>(race.playerUseTime))
                   : fmt::format("Rank {}", race.finalRank);
}

// Ends a slide that is still running on the node, so that two tweens don't pull at its position,
// then starts from the given place. The tween is returned so that the caller can hang a completion
// step on it.
Tween SlideIn(Node& half, Vec3 from) {
  Tween::Kill(half);
  half.SetLocalPosition(from);
  return Tween::LocalMoveTo(half, kZero, GlobalConst::PlayTime).Ease(Ease::OutBack);
}

}  // namespace

BRAK_COMPONENT(GameEndingScoreControllor);

void GameEndingScoreControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, goLevelMode, LeftContent, RightContent, tranCharacterParent, WinPS, titleSprite,
              starBGLight, starBGGray, barLight, barGray, transArrStarsFront, textLevelName);
  BRAK_FIELDS(fields, textLevelScoreCount, textLevelCoinCount, tranArrProps, imageArrPropsIcon,
              textPropsCount, goLevelColorEgg, textLevelColorEggCount, textNextLevelBtn);
  BRAK_FIELDS(fields, goClassicMode, textClassDistance, textClassicCoinCount, textClassicJewelCount,
              goClassColorEgg, textClassicColorEggCount);
  BRAK_ACTIONS(fields, LevelModeRestartOnClick, NextLevelOnClick, ClassicModeRestartOnClick);
}

void GameEndingScoreControllor::Show() {
  Dialog::Show();
  GetNode().SetLocalPosition(ShowPosV2());
  // The exchange hands back the old value while setting the flag: the first Show sees false and
  // goes on, later ones see true and stop with the view as it was. Without it, showing the screen
  // again would pay the race a second time.
  if (std::exchange(isPaidOut, true)) return;

  const bool isEndless = PlayerData::Instance().IsWuJinGameMode();
  goLevelMode->SetActive(!isEndless);
  goClassicMode->SetActive(isEndless);
  isEndless ? InitClassicMode() : InitLevelMode();
}

void GameEndingScoreControllor::Hide() {
  // The field is emptied as the hero goes back to the pool, so a second Hide finds nothing to
  // return. An endless run spawns no hero and skips this.
  if (const Ref<Node> hero = std::exchange(model, {})) modelPool->Return(*hero);
  GetNode().SetLocalPosition(GlobalConst::LeftHidePos);
  Dialogs().HideModule(Type());
}

void GameEndingScoreControllor::SetButtonEnable(bool enable) {
  // The level and restart handlers test this flag themselves, so a click that still reaches them
  // does nothing.
  isButtonEnable = enable;
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(enable);
  for (const Ref<Button>& button : BoxAllButtonList) button->SetHittable(enable);
}

void GameEndingScoreControllor::InitClassicMode() {
  const EndlessPayout payout = PayEndlessRun();
  textClassDistance->SetText(fmt::format("{} m", payout.distance));
  textClassicCoinCount->SetText(payout.coins);
  textClassicJewelCount->SetText(payout.jewels);
  ShowEggs(*goClassColorEgg, *textClassicColorEggCount, GameData::Instance()->curEggCount);
}

void GameEndingScoreControllor::InitLevelMode() {
  PlayerData& save = PlayerData::Instance();
  const GameData& race = *GameData::Instance();
  iCurLevel = save.GetSelectedLevel();
  iStarCount = race.StarCount;
  // Must be read before ShowWin, whose payout stores the new stars. Read afterwards, it would
  // equal iStarCount, and PlayStars would see no gain. With 1 star stored and 3 earned, 3 > 1
  // opens the gift boxes.
  iOldStarCount = save.GetLevelStarState(iCurLevel);

  // Has to come before ShowWin: it hides the prop slots, and SetProps then switches on those that
  // it fills.
  SetLook(race.IsWin);
  race.IsWin ? ShowWin() : ShowLoss();
  ShowHero(race.IsWin);
}

void GameEndingScoreControllor::SetLook(bool isWin) {
  for (const Ref<Node>& bright : {starBGLight, barLight, WinPS}) bright->SetActive(isWin);
  for (const Ref<Node>& gray : {starBGGray, barGray}) gray->SetActive(!isWin);
  titleSprite->SetSprite(isWin ? "text_crosslevel" : "again_word");
  textLevelName->SetText(fmt::format("Level {}", iCurLevel));
  textLevelScoreCount->SetText(ScoreText(isWin));
  textNextLevelBtn->SetText(isWin ? "Next level" : "Level info");
  HideStars();
  for (const Ref<Node>& slot : tranArrProps) slot->SetActive(false);
  AudioManger::Instance().PlaySound(isWin ? SoundName::Win : SoundName::Lose);
}

void GameEndingScoreControllor::ShowWin() {
  const WinPayout payout = PayWonLevel(iCurLevel);
  // Kept for the ways out, which lead to the lock tip in the menus instead of a new race while
  // this is set.
  showLockTip = payout.opensEndlessMode;
  textLevelCoinCount->SetText(payout.coins);
  ShowEggs(*goLevelColorEgg, *textLevelColorEggCount, GameData::Instance()->curEggCount);
  SetProps();
  // Stays off until PlayStars has finished or the gift boxes have closed, so that the player can't
  // leave in between.
  SetButtonEnable(false);
  ShowLevelModeAni();
}

void GameEndingScoreControllor::ShowLoss() {
  RecordLostLevel(iCurLevel);
  // A lost race credits no coins, whatever was picked up on the road, so the screen shows 0.
  textLevelCoinCount->SetText(0);
  goLevelColorEgg->SetActive(false);
  ShowLevelMode();
}

void GameEndingScoreControllor::SetProps() {
  std::size_t slot = 0;
  for (const auto& [type, count] : GameData::Instance()->RewardDic) {
    // An empty reward takes no slot, so the shown ones stand without gaps. Rewards beyond the last
    // slot are left out here, although PayWonLevel has credited them.
    if (count <= 0 || slot == tranArrProps.size()) continue;
    tranArrProps[slot]->SetActive(true);
    textPropsCount[slot]->SetText(fmt::format("x{}", count));
    // Relies on the order of ItemType: the types from Apple to Ganoderma get their icon by number,
    // the others keep the sprite that the slot already holds.
    if (type >= ItemType::Apple && type <= ItemType::Ganoderma) {
      imageArrPropsIcon[slot]->SetSprite(RewardData::Instance().GetIconName(static_cast<int>(type)));
    }
    ++slot;
  }
}

void GameEndingScoreControllor::ShowHero(bool isWin) {
  const int heroId = PlayerData::Instance().GetSelectedModel();
  // The pool is kept in a field because Hide must return the hero to the one it came from.
  modelPool = Pool::Named("CharactersPool");
  model = modelPool->Spawn(ModelData::Instance().GetPrefabName(heroId), *tranCharacterParent);
  // A pooled hero may still carry the place, turn and size of its last use, so all three are set
  // anew.
  model->SetLocalPosition(kZero);
  model->SetLocalRotation(kNoRotation);
  model->SetLocalScale(kHeroScale);
  model->SetLayerRecursively(kHeroLayer);

  const Ref<AnimatorManager> driver = model->GetComponentInChildren<AnimatorManager>();
  driver->Init();
  driver->Setting();
  CallAfter(kHeroPoseDelay, [driver, isWin] { isWin ? driver->Win() : driver->Fail(); });
}

void GameEndingScoreControllor::ShowLevelMode() {
  LeftContent->SetLocalPosition(kZero);
  RightContent->SetLocalPosition(kZero);
}

void GameEndingScoreControllor::ShowLevelModeAni() {
  SlideIn(*LeftContent, GlobalConst::LeftHidePos);
  // Both halves take the same time, so the completion of one is enough to start the stars.
  SlideIn(*RightContent, GlobalConst::RightHidePos).OnComplete([this] { ShowStartEffect(); });
}

void GameEndingScoreControllor::HideStars() {
  for (const Ref<Node>& star : transArrStarsFront) star->SetActive(false);
}

void GameEndingScoreControllor::ShowStartEffect() {
  HideStars();
  StartRoutine(PlayStars());
}

Routine GameEndingScoreControllor::PlayStars() {
  // Lights the stars one after another, up to the number earned or the number of star nodes,
  // whichever is smaller.
  for (int i = 0; i < iStarCount && i < std::ssize(transArrStarsFront); ++i) {
    Node& star = *transArrStarsFront[static_cast<std::size_t>(i)];
    star.SetLocalScale(kStarStartScale);
    star.SetActive(true);
    // The star stands at 1.8 times its size for a moment before it shrinks into place.
    co_await Seconds(kStarHoverSeconds);

    // The stars share one tween id, so this ends the landing of the star before. It takes 0.3
    // seconds and is followed by a rest of 0.5, so as a rule it is over by now.
    Tween::Kill(kStarTween);
    Tween::ScaleTo(star, 1, kStarLandSeconds).Ease(Ease::InOutBack).Id(kStarTween);
    AudioManger::Instance().PlaySound(SoundName::Star);
    star.Find("UI_XingXing")->GetComponent<ParticleSystem>()->Play();
    co_await Seconds(kStarRestSeconds);
  }
  // Three stars take 3 × (0.2 + 0.5) = 2.1 seconds. High quality adds another 0.5, so the last
  // burst of particles can be seen before the screen moves on.
  if (iStarCount > 0 && QualitySetting::IsHighQuality()) co_await Seconds(kStarRestSeconds);

  // The gift box switches the buttons on when it closes.
  if (iStarCount > iOldStarCount || LevelData::Instance().GetPassGameGiftState(iCurLevel)) {
    // New stars bring the boxes up, and so does a level whose pack is still on offer, even if the
    // win brought no new star. QueuePacks asks the same question before it queues that pack.
    Dialogs().ShowModule(UISceneModuleType::GamePassedGfit);
  } else {
    SetButtonEnable(true);
  }
}

}  // namespace brakkovar
