/*
 * Takes the reward ids out of the gift's RewardId list and looks each one up in RewardData, so
 * types and icons come in the order of that list.
 */
#include "data/tables/CommonGiftAwardData.h"

#include "data/tables/RewardData.h"

namespace brakkovar {

std::vector<ItemType> CommonGiftAwardData::GetAwardType(int id) const {
  std::vector<ItemType> types;
  for (const int reward : RewardIds(id)) types.push_back(RewardData::Instance().GetItemType(reward));
  return types;
}

std::vector<std::string> CommonGiftAwardData::GetAwardIconName(int id) const {
  std::vector<std::string> icons;
  for (const int reward : RewardIds(id)) icons.push_back(RewardData::Instance().GetIconName(reward));
  return icons;
}

std::vector<int> CommonGiftAwardData::RewardIds(int id) const {
  std::vector<int> ids;
  for (const std::string& entry : List<std::string>("RewardId", id)) {
    // Only the part before the first separator is the reward id; the rest of the entry is ignored.
    ids.push_back(TextCodec::Parse<int>(Split(entry, TextCodec::kPartSeparator).front()));
  }
  return ids;
}

}  // namespace brakkovar
