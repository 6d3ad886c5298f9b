// The props, under their PropType, and the pickups and traffic that pay coins, under ids of their own.
#pragma once

#include "data/tables/IData.h"

namespace brakkovar {

class PropConfigData : public DesignTable<PropConfigData> {
 public:
  int GetAddCoin(TableRow id) const { return Int("AddCoin", id); }
  // How long the effect lasts, and how long a car that it hits is stunned.
  float GetSkillTime(TableRow id) const { return Float("SkillTime", id); }
  float GetVertigoTime(TableRow id) const { return Float("VertigoTime", id); }
  const std::string& GetIconName(TableRow id) const { return Text("IconName", id); }
  // The weights in the player's and in the opponents' roll at a prop box.
  float GetPropRate(TableRow id) const { return Float("PropRate", id); }
  float GetNPCPropRate(TableRow id) const { return Float("NPCPropRate", id); }
};

}  // namespace brakkovar
