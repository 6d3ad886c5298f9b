/*
 * Shows one of today's missions and pays its reward once. The row keeps only an id and looks the
 * mission up in the manager, so the count and the claim mark exist in one place. A claim marks and
 * saves the mission, adds the reward, and puts the next of its type on show if there is one. The
 * dialog then refills all rows, while this one slides out and comes back from the other side.
 */
#include "activities/dailymissions/DailyMissionItem.h"

#include <algorithm>

#include "activities/dailymissions/DailyMissionCheckManager.h"
#include "activities/dailymissions/DailyMissionControllor.h"
#include "activities/rewards/ClaimEffects.h"
#include "data/save/PlayerData.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "ui/layout/SetLocalX.h"
#include "ui/text/GlyphonTextMesh.h"
#include "ui/widgets/ProgressBars.h"

namespace brakkovar {
namespace {

constexpr int kCoinReward = 1;  // any other type is jewels

constexpr const char* kChangeRoutine = "IEChangeAnimate";
constexpr float kSlideDistance = 500;
constexpr float kSlideOutSeconds = 0.25F;
constexpr float kSlideInDelay = 0.26F;
constexpr float kSlideInSeconds = 0.2F;

}  // namespace

BRAK_COMPONENT(DailyMissionItem);

void DailyMissionItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, iconImage, rewardTypeImage, countTypeImage, nameText, descText, rewardCount, countText,
              progressBar, effects, RewardCoinParticle, RewardJewelParticle, OnClickParticle, getBtnGo,
              beforeGetBtnGo, afterGetBtnGo);
  BRAK_ACTIONS(fields, GetOnClick, GreyGetOnClick);
}

DailyMissionDataStruct& DailyMissionItem::itemData() const {
  return DailyMissionCheckManager::Instance().Mission(missionId);
}

void DailyMissionItem::SetData(int id) {
  missionId = id;
  const DailyMissionDataStruct& mission = itemData();
  iconImage->SetSprite(mission.icon);
  nameText->SetText(mission.missionName);
  descText->SetText(mission.missionDes);

  const bool isCoins = mission.missionRewardType == kCoinReward;
  rewardCount->SetText(fmt::format("+{}", mission.missionRewardCount));
  rewardTypeImage->SetSprite(isCoins ? "coin_1" : "jewel_1");
  countTypeImage->SetSprite(isCoins ? "coin_icon" : "jewel_icon");

  // The manager's count may exceed the target, so 7 of 5 is shown as 5/5 with a full bar.
  const int done = std::min(mission.missionCurCount, mission.missionTarget);
  progressBar->SetProgress(static_cast<float>(done) / static_cast<float>(mission.missionTarget));
  countText->SetText(fmt::format("{}/{}", done, mission.missionTarget));

  if (done < mission.missionTarget) {
    getState = State::Unfinished;
  } else {
    getState = mission.isGetReward ? State::HasGot : State::CanGet;
  }
  beforeGetBtnGo->SetActive(getState == State::Unfinished);
  getBtnGo->SetActive(getState == State::CanGet);
  afterGetBtnGo->SetActive(getState == State::HasGot);
}

void DailyMissionItem::GetOnClick() {
  LiftEffects(*effects, GetNode());
  OnClickParticle->Play();
  PlayClickSound();
  // A press always gives the click effect, but this test keeps a reward from being paid twice:
  // after a claim, the row is either marked as got or holds another mission.
  if (!CanGet()) return;

  PlayCashSound();
  DailyMissionCheckManager& keeper = DailyMissionCheckManager::Instance();
  DailyMissionDataStruct& mission = itemData();
  // The reference leads into the manager's own list, so SaveState sees the mark.
  mission.isGetReward = true;
  keeper.SaveState();
  const bool isCoins = mission.missionRewardType == kCoinReward;
  PlayerData::Instance().AddItemNum(isCoins ? ItemType::Coin : ItemType::Jewel, mission.missionRewardCount);

  // The swap has to come before SetData, which reads the new id. The next mission may already be
  // complete, as missions of a type count together.
  if (keeper.ChangeToNextLevelMission(missionId)) ChangeAnimate();
  DailyMissionControllor::Instance()->SetData();
  StartRoutine(PlayParticle(isCoins));
}

void DailyMissionItem::ChangeAnimate() {
  // The routine is restarted by name, so that a quick second claim doesn't leave two of them
  // moving the row.
  RestartRoutine(kChangeRoutine, IEChangeAnimate());
}

Routine DailyMissionItem::IEChangeAnimate() {
  Tween::Kill(GetNode());
  Tween::LocalMoveAxisTo(GetNode(), 0, kSlideDistance, kSlideOutSeconds);
  // The wait is 0.01 seconds longer than the slide out, so the row has reached 500 before it jumps
  // to -500. It is back at 0 after about 0.46 seconds.
  co_await Seconds(kSlideInDelay);
  PlaceAtX(-kSlideDistance);
  Tween::LocalMoveAxisTo(GetNode(), 0, 0, kSlideInSeconds);
}

// The dialog may close while the row is half-way out, and nothing else would bring it back.
void DailyMissionItem::OnDisable() {
  PlaceAtX(0);
}

void DailyMissionItem::PlaceAtX(float x) {
  // A tween still running would overwrite the position set next.
  Tween::Kill(GetNode());
  SetLocalX(GetNode(), x);
}

Routine DailyMissionItem::PlayParticle(bool isCoins) {
  co_await EndOfFrame();
  ShowEffect(isCoins ? *RewardCoinParticle : *RewardJewelParticle);
}

}  // namespace brakkovar
