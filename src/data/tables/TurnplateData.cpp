/*
 * Credits a wheel prize to the player, either as phone credit or as a named item.
 */
#include "data/tables/TurnplateData.h"

#include "data/edition/CollectInfoEvent.h"
#include "data/save/PlayerData.h"

namespace brakkovar {

void TurnplateData::AddAward(int sector) const {
  PlayerData& player = PlayerData::Instance();
  const std::string& type = GetItemType(sector);
  const int count = GetAwardCount(sector);
  if (IsPhoneCredit(sector)) {
    player.SetHuaFeiAmount(player.GetHuaFeiAmount() + static_cast<float>(count));
    // Phone credit has its own balance and isn't an ItemType name, so it must not go on to
    // AddItemNumByName. It sends no event either.
    return;
  }
  player.AddItemNumByName(type, count);
  CollectInfoEvent::SendEvent(
      CollectInfoEvent::EventType::Turnplate,
      {"类型_" + type, "数量_" + std::to_string(count), "Level", std::to_string(player.GetSelectedLevel())});
}

}  // namespace brakkovar
