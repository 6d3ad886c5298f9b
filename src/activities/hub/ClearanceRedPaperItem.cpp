/*
 * Takes one red envelope from locked to claimable to opened. Init fills the row from the table,
 * SetBtnState works out the state from the save's lists and the player's level, and OnClick grants
 * the rewards and writes the outcome back. The effects come last and change nothing in the save.
 */
#include "activities/hub/ClearanceRedPaperItem.h"

#include <algorithm>

#include "activities/hub/ClearanceRedPaper.h"
#include "activities/rewards/ClaimEffects.h"
#include "data/save/PlayerData.h"
#include "data/tables/ClearanceRedPaperData.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

// The pauses between the four effects.
constexpr float kBeforeEnvelope = 0.1F;
constexpr float kBeforeAwards = 0.2F;
constexpr float kBeforeFrame = 1.2F;

}  // namespace

BRAK_COMPONENT(ClearanceRedPaperItem);

void ClearanceRedPaperItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, effects, uiDianjiPs, uiHongbaoPs, uiJinagliPs, uiFangkuangPs, getBtnTran, beforeGetTran,
              beforeGetSpite, envelopeSprite, targetLevelText, noteText, awardTypeSprit, awardCountText);
  BRAK_ACTIONS(fields, OnClick);
}

void ClearanceRedPaperItem::Init(int id) {
  const ClearanceRedPaperData& table = ClearanceRedPaperData::Instance();
  targetLevelId = TextCodec::Parse<int>(table.GetTargetLevel(id));
  targetLevelText->SetText("Complete " + table.GetTargetLevel(id));
  noteText->SetText(fmt::format("Pass level {} on the map", targetLevelId));
  awards = Reward::Zip(table.GetAwardType(id), table.GetAwardCount(id));
  for (std::size_t i = 0; i < awards.size(); ++i) {
    // Throws if the table gives more rewards than the layout has places for.
    awardTypeSprit.at(i)->SetSprite(awards[i].Icon());
    awardCountText.at(i)->SetText(fmt::format("X{}", awards[i].count));
  }
  SetBtnState();
}

void ClearanceRedPaperItem::SetBtnState() {
  PlayerData& save = PlayerData::Instance();
  const IntList levels = save.GetClearanceRedIds();
  // Takes the first entry with this level, so two envelopes must not share one.
  index = static_cast<int>(std::ranges::find(levels, targetLevelId) - levels.begin());
  if (index == std::ssize(levels)) return ShowState(State::NotYet);
  // Asked before the level, because OnClick puts the state back to 0 and the check below would set
  // it to 1 again for an opened envelope.
  if (save.GetClearanceRedAlreadyIsGet(index) != 0) return ShowState(State::Opened);

  // The level must be passed, not just reached: an envelope for level 10 needs a current level of
  // 11 or more.
  if (targetLevelId < save.GetCurrentChallengeLevel()) save.SetClearanceRedState(index, 1);
  if (save.GetClearanceRedState(index) == 0) return ShowState(State::NotYet);
  ShowState(State::Claimable);
  ClearanceRedPaper::Instance()->RewardBecameClaimable();
}

void ClearanceRedPaperItem::ShowState(State value) {
  state = value;
  getBtnTran->SetActive(state == State::Claimable);
  beforeGetTran->SetActive(state != State::Claimable);
  beforeGetSpite->SetSprite(state == State::Opened ? "after_get" : "un_finish_gray");
  envelopeSprite->SetSprite(state == State::Opened ? "envelope_open" : "envelope");
}

void ClearanceRedPaperItem::OnClick() {
  if (state != State::Claimable) return;
  for (const Reward& award : awards) award.Grant();
  // Leaves Claimable within the same click, so a second press stops at the check above and grants
  // nothing.
  ShowState(State::Opened);
  PlayerData::Instance().SetClearanceRedState(index, 0);
  PlayerData::Instance().SetClearanceRedAlreadyIsGet(index, 1);
  ClearanceRedPaper::Instance()->RewardWasClaimed();
  PlayCashSound();
  StartRoutine("IEPlayPs", IEPlayPs());
}

// After the click the effects start at 0, 0.1, 0.3 and 1.5 seconds, as each pause counts from the
// effect before.
Routine ClearanceRedPaperItem::IEPlayPs() {
  LiftEffects(*effects, GetNode());
  uiDianjiPs->Play();
  co_await Seconds(kBeforeEnvelope);
  uiHongbaoPs->Play();
  co_await Seconds(kBeforeAwards);
  uiJinagliPs->Play();
  co_await Seconds(kBeforeFrame);
  uiFangkuangPs->Play();
}

}  // namespace brakkovar
