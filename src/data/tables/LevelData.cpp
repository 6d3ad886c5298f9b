/*
 * Reads star awards from the column for that star count, and decides whether a gift is still
 * offered. For that, the player's save tells whether the gift was already taken, and the gift
 * configuration lists the levels that show it.
 */
#include "data/tables/LevelData.h"

#include <algorithm>

#include "data/Roles.h"
#include "data/save/PlayerData.h"

namespace brakkovar {
namespace {

bool IsOfferedAt(PayType gift, int level) {
  const auto levels = GiftConfiguration::Get().GetLevelsArrayToShow(gift);
  // A gift without a list of levels is offered nowhere.
  return levels && std::ranges::count(*levels, level) > 0;
}

}  // namespace

std::vector<Reward> LevelData::GetLevelAwards(int starNum, int id) const {
  // Two stars read the column LevelAward2Star.
  return Reward::ParseList(Text(fmt::format("LevelAward{}Star", starNum), id), '=');
}

std::string LevelData::GetLevelAwardStarStr(int starNum, int id) const {
  std::vector<std::string> entries;
  for (const Reward& award : GetLevelAwards(starNum, id)) {
    entries.push_back(
        fmt::format("{}={}={}={}", award.Name(), EnumName(award.Type()), award.Icon(), award.count));
  }
  return TextCodec::Join(entries);
}

bool LevelData::GetFreeYizeGiftState(int level) const {
  return !PlayerData::Instance().GetYizeGiftGetedState(level) &&
         IsOfferedAt(PayType::FreeInnerGameGift, level);
}

bool LevelData::GetYizeGiftState(int level) const {
  // The same saved state as for the free gift, so once it is set for a level, neither gift is
  // offered there.
  return !PlayerData::Instance().GetYizeGiftGetedState(level) && IsOfferedAt(PayType::InnerGameGift, level);
}

bool LevelData::GetPassGameGiftState(int level) const {
  return !PlayerData::Instance().GetPassGameGiftGetedState(level) &&
         IsOfferedAt(PayType::RewardsGift3Stars, level);
}

}  // namespace brakkovar
