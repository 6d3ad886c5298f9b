// The prizes of the lucky wheel. Its sectors count from 0.
#pragma once

#include "data/tables/IData.h"

namespace brakkovar {

class TurnplateData : public DesignTable<TurnplateData> {
 public:
  static constexpr std::string_view kPhoneCredit = "HuaFei";

  int GetAwardCount(int sector) const { return Int("AwardCount", sector + 1); }
  const std::string& GetSpriteName(int sector) const { return Text("SpriteName", sector + 1); }
  // The name of an ItemType, or kPhoneCredit.
  const std::string& GetItemType(int sector) const { return Text("ItemType", sector + 1); }
  bool IsPhoneCredit(int sector) const { return GetItemType(sector) == kPhoneCredit; }
  const std::string& GetAwardName(int sector) const { return Text("AwardName", sector + 1); }
  int GetProbability(int sector) const { return Int("Probability", sector + 1); }

  int GetItemCount() const { return DataRow; }
  // Gives the prize to the player.
  void AddAward(int sector) const;
};

}  // namespace brakkovar
