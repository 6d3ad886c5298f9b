/*
 * Reads the prizes of the smash egg and turns their weights into chances that add up to about 1.
 * The chances follow the order of the prizes, so one index serves both lists. Weights from the
 * server, when the client has them for this number of prizes, take the place of the local ones.
 */
#include "activities/draws/SmashEggData.h"

#include <numeric>

#include "data/save/PlayerData.h"

namespace brakkovar {
namespace {

constexpr DrawRecord kRecord{
    .getUses = &PlayerData::GetUseSmashTime,
    .setUses = &PlayerData::SetUseSmashTime,
    .getDate = &PlayerData::GetLastSmashDate,
    .setDateToNow = &PlayerData::SetLastSmashDate,
    .getWaitStart = &PlayerData::GetLastSmashRecoverLT,
    .setWaitStart = &PlayerData::SetLastSmashRecoverLT,
};

template <class T>
T FieldOf(const JsonValue& prize, std::string_view key) {
  const JsonValue* value = prize.Find(key);
  if (value == nullptr) throw AssetError(fmt::format("A prize of Data/SmashEggData has no {}", key));
  return TextCodec::Parse<T>(value->ToText());
}

AwardItemStruct ReadPrize(const JsonValue& prize) {
  return {.name = FieldOf<std::string>(prize, "name"),
          .rewardId = FieldOf<int>(prize, "rewardId"),
          .rewardCount = FieldOf<int>(prize, "rewardCount"),
          .weight = FieldOf<int>(prize, "weight"),
          .isTrueGift = FieldOf<bool>(prize, "isTrueGift")};
}

std::vector<float> SharesOf(const std::vector<int>& weights) {
  const float totalWeight = std::accumulate(weights.begin(), weights.end(), 0.0F);
  std::vector<float> shares;
  // Weights of 1 and 3 give shares of 0.25 and 0.75.
  for (const int weight : weights) shares.push_back(static_cast<float>(weight) / totalWeight);
  return shares;
}

}  // namespace

SmashEggData::SmashEggData() : DrawSettings(kRecord) {}

const std::vector<AwardItemStruct>& SmashEggData::GetItemList() {
  // A list of at most one prize is read again at each call, and cleared first so that nothing is
  // in it twice.
  if (itemList.size() > 1) return itemList;

  itemList.clear();
  float totalWeight = 0;
  for (const JsonValue& entry : ReadStrict<JsonList>({"AwardItem"})) {
    const AwardItemStruct prize = ReadPrize(entry);
    // Left out before the weights are summed: with 60, 30 and a real gift of 10, the others get
    // 60/90 and 30/90.
    if (prize.isTrueGift) continue;
    totalWeight += static_cast<float>(prize.weight);
    itemList.push_back(prize);
  }
  for (AwardItemStruct& prize : itemList) prize.probability = static_cast<float>(prize.weight) / totalWeight;
  return itemList;
}

std::vector<float> SmashEggData::GetProbabilityList() {
  const std::vector<AwardItemStruct>& prizes = GetItemList();
  // Shares from the server are worked out at each call and not kept, so newer weights count at
  // once.
  if (client.TakesPart() && client.HasServerWeightsFor(static_cast<int>(prizes.size()))) {
    Log::Info("User Server");
    return SharesOf(*client.iArrServerProbability);
  }
  if (probabiliryList.size() <= 1) {
    Log::Info("User Local");
    probabiliryList.clear();
    for (const AwardItemStruct& prize : prizes) probabiliryList.push_back(prize.probability);
  }
  return probabiliryList;
}

}  // namespace brakkovar
