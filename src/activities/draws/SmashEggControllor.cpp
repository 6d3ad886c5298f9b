/*
 * Runs the smash dialog on top of a DailyCooldown, whose status events switch the hit button and
 * the texts. A click on the button spends a try and starts Smash, which plays the hammer, opens
 * the egg, draws and grants the prize, and makes the egg whole again. isSmashing stays set
 * throughout, so that neither a second click nor the dialog's own close handlers can cut in.
 */
#include "activities/draws/SmashEggControllor.h"

#include "activities/draws/HammerSwing.h"
#include "activities/draws/SmashEggData.h"
#include "activities/rewards/AwardItemBoxControllor.h"
#include "activities/rewards/RewardTile.h"
#include "data/tables/Reward.h"
#include "engine/core/Random.h"
#include "menus/MainInterfaceControllor.h"

namespace brakkovar {
namespace {

constexpr float kCrackSeconds = 0.2F;
constexpr float kLieOpenSeconds = 2;

void SetBadge(int count) {
  MainInterfaceControllor::Instance()->SetSmashEggCount(count);
}

// Nothing when the chances add up to less than the number drawn.
std::optional<int> DrawIndex(const std::vector<float>& probabiliryList) {
  // With chances of 0.5, 0.3 and 0.2, a draw of 0.6 passes 0.5 and stops at the sum 0.8, which is
  // index 1.
  const float drawn = Random::Value();
  float sum = 0;
  for (int i = 0; i < std::ssize(probabiliryList); ++i) {
    sum += probabiliryList[i];
    if (sum >= drawn) return i;
  }
  return std::nullopt;
}

Reward RewardOf(const AwardItemStruct& prize) {
  return {prize.rewardId, prize.rewardCount};
}

}  // namespace

BRAK_COMPONENT(SmashEggControllor);

void SmashEggControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, titleText, desText, timeText, swingsLeftText, prizeShelf, hitButtonGO, grayHitButtonGO,
              fullEggGO, halfEggGO, hammerGO, effectPartGO);
  BRAK_ACTIONS(fields, SmashEggOnCick);
}

void SmashEggControllor::Init() {
  SmashEggData& data = SmashEggData::Instance();
  // The settings are opened before the cooldown reads them, and the listeners are added before
  // SetData raises the first status.
  data.Init();
  cooldown.emplace(*this, data, DailyCooldown::Texts{.ready = "Smash Egg", .usedUp = "Come back tomorrow"});
  cooldown->StatusChanged.Subscribe(*this, [this](const std::string& status) { ShowStatus(status); });
  cooldown->BadgeChanged.Subscribe(*this, SetBadge);
  SetCanSmash(false);
  SetData();
  Dialog::Init();
}

void SmashEggControllor::Show() {
  Dialog::Show();
  SetData();
}

void SmashEggControllor::Back() {
  if (cooldown->IsReady() && !isSmashing) Hide();
}

void SmashEggControllor::CloseOnClick() {
  if (!isSmashing) Dialog::CloseOnClick();
}

void SmashEggControllor::OnAppFocus(bool /*focused*/) {
  // The focus can change before Init has made the cooldown.
  if (cooldown) SetData();
}

void SmashEggControllor::SetData() {
  titleText->SetText(SmashEggData::Instance().GetTitle());
  desText->SetText(SmashEggData::Instance().GetDes());
  ShowPrizes();
  cooldown->InitTimeRecover();
  // A cooldown that is already ready raises no status, so the count is set here too.
  swingsLeftText->SetText(cooldown->TriesLeft());
}

void SmashEggControllor::ShowPrizes() const {
  const std::vector<AwardItemStruct>& itemList = SmashEggData::Instance().GetItemList();
  for (int i = 0; i < prizeShelf->ChildCount(); ++i) {
    Node& tile = prizeShelf->Child(i);
    // Tiles past the end of the list are hidden; prizes past the last tile are not shown but can
    // still be drawn.
    tile.SetActive(i < std::ssize(itemList));
    if (tile.IsActive()) tile.GetComponent<RewardTile>()->SetReward(RewardOf(itemList[i]));
  }
}

void SmashEggControllor::ShowStatus(const std::string& status) {
  SetCanSmash(cooldown->IsReady());
  timeText->SetText(status);
  swingsLeftText->SetText(cooldown->TriesLeft());
}

void SmashEggControllor::SetCanSmash(bool canSmash) {
  cooldown->SetIsReady(canSmash);
  hitButtonGO->SetActive(canSmash);
  grayHitButtonGO->SetActive(!canSmash);
}

void SmashEggControllor::SmashEggOnCick() {
  // The next smash can be ready before this one is over, as when it begins a new day.
  if (!cooldown->IsReady() || isSmashing) return;
  StartRoutine(Smash());
  // The try is spent at the click, about 1.5 seconds before GetReward runs.
  cooldown->Use();
}

Routine SmashEggControllor::Smash() {
  isSmashing = true;
  ShowWholeEgg();
  hammerGO->GetNode().SetActive(true);
  hammerGO->Play();
  co_await Seconds(HammerSwing::kSeconds);

  hammerGO->GetNode().SetActive(false);
  effectPartGO->GetNode().SetActive(true);
  effectPartGO->Play();
  co_await Seconds(kCrackSeconds);

  fullEggGO->SetActive(false);
  halfEggGO->SetActive(true);
  GetReward();
  co_await Seconds(kLieOpenSeconds);

  ShowWholeEgg();
  isSmashing = false;
}

void SmashEggControllor::ShowWholeEgg() const {
  fullEggGO->SetActive(true);
  halfEggGO->SetActive(false);
  effectPartGO->GetNode().SetActive(false);
}

void SmashEggControllor::GetReward() {
  SmashEggData& data = SmashEggData::Instance();
  // If rounding leaves the sum of the chances just short of the number drawn, the index of the
  // last smash is used again, or 0 at first.
  rewardIndex = DrawIndex(data.GetProbabilityList()).value_or(rewardIndex);
  const Reward reward = RewardOf(data.GetItemList().at(rewardIndex));
  reward.Grant();
  AwardItemBoxControllor::Announce(reward);
}

}  // namespace brakkovar
