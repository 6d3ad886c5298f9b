/*
 * Turns reward text into id and count pairs, and resolves the id through RewardData when a type,
 * name or icon is asked for. TryParse does the reading for single entries and lists alike. The
 * throwing forms only pass its result, with the source text, to TextCodec::Require.
 */
#include "data/tables/Reward.h"

#include <algorithm>

#include "data/save/PlayerData.h"
#include "data/tables/RewardData.h"

namespace brakkovar {

std::optional<Reward> Reward::TryParse(std::string_view entry, char separator) {
  const auto parts = TextCodec::TryParseList<int>(entry, separator);
  // Parts after the second are ignored: "1*500*9" gives id 1 and count 500.
  if (!parts || parts->size() < 2) return std::nullopt;
  return Reward{(*parts)[0], (*parts)[1]};
}

Reward Reward::Parse(std::string_view entry, char separator) {
  return TextCodec::Require(TryParse(entry, separator), entry);
}

std::optional<std::vector<Reward>> Reward::TryParseList(std::string_view list, char separator) {
  std::vector<Reward> rewards;
  for (const std::string& entry : TextCodec::ParseList<std::string>(list)) {
    const auto reward = TryParse(entry, separator);
    // One bad entry rejects the whole list, so a caller never gets part of it.
    if (!reward) return std::nullopt;
    rewards.push_back(*reward);
  }
  return rewards;
}

std::vector<Reward> Reward::ParseList(std::string_view list, char separator) {
  return TextCodec::Require(TryParseList(list, separator), list);
}

std::vector<Reward> Reward::Zip(const std::vector<int>& ids, const std::vector<int>& counts) {
  std::vector<Reward> rewards;
  // The ids set the length. Surplus counts are ignored, while a missing one makes at() throw
  // std::out_of_range.
  for (std::size_t i = 0; i < ids.size(); ++i) rewards.push_back({ids[i], counts.at(i)});
  return rewards;
}

bool Reward::IsKnown() const {
  // Row ids are text, so the number is converted before it is compared.
  return std::ranges::count(RewardData::Instance().RowIds(), std::to_string(id)) > 0;
}

ItemType Reward::Type() const {
  return RewardData::Instance().GetItemType(id);
}

const std::string& Reward::Name() const {
  return RewardData::Instance().GetName(id);
}

const std::string& Reward::Icon() const {
  return RewardData::Instance().GetIconName(id);
}

void Reward::Grant() const {
  PlayerData::Instance().AddItemNum(Type(), count);
}

}  // namespace brakkovar
