/*
 * Picks a slot at random in proportion to its weight. InitProbabilityData takes the weights from
 * the server or the settings and draws at once; AwardId keeps the result until the next draw.
 */
#include "activities/draws/WheelDraw.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "activities/draws/TurnplateJsonData.h"
#include "activities/prizes/PrizeClient.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace brakkovar {
namespace {

std::vector<int> WeightsFor(const PrizeClient& client) {
  if (client.iUserState == PrizeClient::kTakesPart && client.iArrServerProbability) {
    // A server list of the wrong length is logged and passed over for the settings' list.
    if (client.HasServerWeightsFor(WheelDraw::kSlotCount)) return *client.iArrServerProbability;
    Log::Warning("Invalid background return probability");
  }
  return TurnplateJsonData::Instance().GetProbability(false);
}

}  // namespace

void WheelDraw::InitProbabilityData(const PrizeClient& client) {
  const std::vector<int> weights = WeightsFor(client);
  for (std::size_t slot = 0; slot < weights.size(); ++slot) AwardIdRandom.at(slot) = weights[slot];
  Draw();
}

void WheelDraw::Draw() {
  // In 64 bits, since eight int weights can add up to more than an int holds.
  std::array<std::int64_t, kSlotCount> AwardIdRandomSum{};
  std::inclusive_scan(AwardIdRandom.begin(), AwardIdRandom.end(), AwardIdRandomSum.begin(), std::plus(),
                      std::int64_t{0});
  const auto total = std::min<std::int64_t>(AwardIdRandomSum.back(), std::numeric_limits<int>::max());
  if (total == 0) return;

  // Starts from 1, so that a slot of weight 0 is not hit. Weights 0, 30, 70 give the sums 0, 30,
  // 100: a temp_id of 30 finds slot 1, and 31 finds slot 2.
  const int temp_id = 1 + Random::Range(0, static_cast<int>(total));
  const auto drawn = std::ranges::lower_bound(AwardIdRandomSum, temp_id);
  awardId = static_cast<int>(drawn - AwardIdRandomSum.begin());
  Log::Info("AwardId (0 - 7) : {}  temp_id : {}  {}", awardId, temp_id, *drawn);
}

}  // namespace brakkovar
