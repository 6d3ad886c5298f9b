/*
 * Shows one lucky number's prize and pays it out while the number's flag in the save is raised.
 * Init loads the prize from the table row and turns the flag into a button state. OnClick goes by
 * that shown state, clears the flag and grants the prize. The waiting count is kept by
 * LuckyNumbersController, which hears of a waiting prize in Init and of its claim in OnClick.
 */
#include "activities/hub/LuckyNumbersItem.h"

#include <array>

#include "activities/hub/LuckyNumbersController.h"
#include "activities/rewards/ClaimEffects.h"
#include "data/save/PlayerData.h"
#include "data/tables/LuckyNumbersData.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

struct LuckyNumber {
  int number;
  // Member pointers to the flag's getter and setter, so one item class serves all the numbers.
  bool (PlayerData::*isWaiting)();
  void (PlayerData::*setWaiting)(bool);
};

// In the order of LuckyNumbersType.
constexpr std::array<LuckyNumber, 4> kLuckyNumbers{{
    {1, &PlayerData::GetLuckyNumbersOneState, &PlayerData::SetLuckyNumbersOneState},
    {6, &PlayerData::GetLuckyNumbersSixState, &PlayerData::SetLuckyNumbersSixState},
    {8, &PlayerData::GetLuckyNumbersEightState, &PlayerData::SetLuckyNumbersEightState},
    {168, &PlayerData::GetLuckyNumbersOneSixEightState, &PlayerData::SetLuckyNumbersOneSixEightState},
}};

// The type is used as an index, so a new type needs its entry at the same position; at() throws
// for a type beyond the table.
const LuckyNumber& Lookup(LuckyNumbersType type) {
  return kLuckyNumbers.at(static_cast<std::size_t>(type));
}

}  // namespace

BRAK_COMPONENT(LuckyNumbersItem);

void LuckyNumbersItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, uiJiangLiPs, uiFangkuangPs, iconImage, numberText, awardCount, desc, greenBtnImage,
              yellowBtnImage);
  BRAK_ACTIONS(fields, OnClick);
}

void LuckyNumbersItem::Init(int id) {
  const LuckyNumbersData& table = LuckyNumbersData::Instance();
  award = {table.GetAwardType(id), table.GetAwardCount(id)};
  luckyNumbersType = table.GetLuckyNumbersType(id);
  iconImage->SetSprite(award.Icon());
  awardCount->SetText(fmt::format("X{}", award.count));
  numberText->SetText(Lookup(luckyNumbersType).number);
  desc->SetText(table.GetDesc(id));

  const bool isWaiting = GetBtnState();
  ShowState(isWaiting ? BtnState::ReciveState : BtnState::UnFinishState);
  // Init runs inside the controller's Build, after its count was set to zero, so a waiting prize
  // is counted once.
  if (isWaiting) LuckyNumbersController::Instance()->RewardBecameClaimable();
}

bool LuckyNumbersItem::GetBtnState() const {
  return std::invoke(Lookup(luckyNumbersType).isWaiting, PlayerData::Instance());
}

void LuckyNumbersItem::SetBtnState() {
  std::invoke(Lookup(luckyNumbersType).setWaiting, PlayerData::Instance(), false);
  ShowState(BtnState::UnFinishState);
}

void LuckyNumbersItem::ShowState(BtnState state) {
  curBtnState = state;
  const bool isWaiting = state == BtnState::ReciveState;
  greenBtnImage->SetActive(!isWaiting);
  yellowBtnImage->SetActive(isWaiting);
  uiFangkuangPs->SetActive(isWaiting);
}

void LuckyNumbersItem::OnClick() {
  if (curBtnState != BtnState::ReciveState) return;
  // Clears the flag and leaves the claimable state before granting, so a second click returns at
  // the check above.
  SetBtnState();
  award.Grant();
  LuckyNumbersController::Instance()->RewardWasClaimed();
  PlayCashSound();
  uiJiangLiPs->Play();
}

}  // namespace brakkovar
