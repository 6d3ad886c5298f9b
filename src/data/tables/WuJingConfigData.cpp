/*
 * Uses the position found in RewardDis to read RewardJewelCount, so the two lists must run in
 * parallel.
 */
#include "data/tables/WuJingConfigData.h"

namespace brakkovar {

int WuJingConfigData::GetJewelCountByDistance(float distance) const {
  const std::vector<int> thresholds = List<int>("RewardDis", kRow);
  std::size_t reached = 0;
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    // A threshold must be exceeded, not just met: with 100, 200 and 300, a distance of 200 gives
    // index 0 and 250 gives 1.
    if (static_cast<float>(thresholds[i]) < distance) reached = i;
  }
  return List<int>("RewardJewelCount", kRow).at(reached);
}

}  // namespace brakkovar
