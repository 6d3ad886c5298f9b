/*
 * Turns the table's entries for a day into prizes for this player. The constructor settles whether
 * a prize is the hero or the items, and the icon, name, count and grant follow that choice, even
 * if ownership changes later.
 */
#include "activities/signin/SignInPrize.h"

#include "data/codecs/IDTool.h"
#include "data/save/PlayerData.h"
#include "data/tables/ModelData.h"
#include "data/tables/SignInData.h"

namespace brakkovar {
namespace {

// Asks by model type, so owning another hero of the same type counts as well.
bool OwnsFamilyOf(int heroId) {
  return PlayerData::Instance().OwnsModelType(IDTool::GetModelType(heroId));
}

}  // namespace

std::vector<SignInPrize> SignInPrize::OfDay(int day) {
  const std::vector<std::string> entries = SignInData::Instance().GetRewardIdArr(day);
  const std::vector<int> counts = SignInData::Instance().GetRewardCountArr(day);
  std::vector<SignInPrize> prizes;
  for (std::size_t i = 0; i < entries.size(); ++i) prizes.push_back(SignInPrize(entries[i], counts.at(i)));
  return prizes;
}

SignInPrize::SignInPrize(std::string_view entry, int count) {
  // An entry is an item id, or a hero id and a substitute item id. "5^12" offers hero 5, or item
  // 12 if that type is owned.
  const std::vector<int> ids = TextCodec::ParseList<int>(entry, '^');
  const bool isHero = ids.size() > 1;
  items = {ids.at(isHero ? 1 : 0), count};
  if (isHero && !OwnsFamilyOf(ids.front())) heroId = ids.front();
}

const std::string& SignInPrize::Icon() const {
  return heroId ? ModelData::Instance().GetPlayerIcon(*heroId) : items.Icon();
}

const std::string& SignInPrize::Name() const {
  return heroId ? ModelData::Instance().GetName(*heroId) : items.Name();
}

std::string SignInPrize::CountText() const {
  return fmt::format("+{}", Count());
}

void SignInPrize::Grant() const {
  if (heroId) {
    PlayerData::Instance().UpdateModelState(*heroId);
  } else {
    items.Grant();
  }
}

}  // namespace brakkovar
