// The heroes: a row for each family and level, under its model id (see IDTool). The id of a locked family
// reads the row of level 1.
#pragma once

#include "data/tables/IData.h"

namespace brakkovar {

class ModelData : public DesignTable<ModelData> {
 public:
  bool GetIsUse(int id) const { return Flag("IsUse", id); }
  const std::string& GetName(int id) const { return Text("Name", id); }
  // Lines, joined by '|'.
  const std::string& GetDesc(int id) const { return Text("Desc", id); }
  const std::string& GetPrefabName(int id) const { return Text("PrefabName", id); }
  const std::string& GetMechaPrefabName(int id) const { return Text("MechaPrefabName", id); }
  const std::string& GetZeltorSound(int id) const { return Text("ZeltorSound", id); }
  const std::string& GetZeltorShowSound(int id) const { return Text("ZeltorShowSound", id); }
  const std::string& GetSkillSound(int id) const { return Text("SkillSound", id); }
  const std::string& GetChangeSound(int id) const { return Text("ChangeSound", id); }
  const std::string& GetPlayerIcon(int id) const { return Text("PlayerIcon", id); }
  const std::string& GetRoleIcon(int id) const { return Text("RoleIcon", id); }
  int GetMaxLevel(int id) const { return Int("MaxLevel", id); }
  // The price of reaching this level. The currency is the name of an ItemType.
  const std::string& GetUpgradeCostType(int id) const { return Text("UpgradeCostType", id); }
  int GetUpgradeCost(int id) const { return Int("UpgradeCost", id); }
  float GetRunSpeed(int id) const { return Float("RunSpeed", id); }
  float GetAcceleration(int id) const { return Float("Acceleration", id); }
  float GetOppRunSpeed(int id) const { return Float("OppRunSpeed", id); }
  float GetOppAcceleration(int id) const { return Float("OppAccleration", id); }
  float GetShapeTime(int id) const { return Float("ShapeTime", id); }
  // The level from which the family's skill applies.
  int GetSkillLevel(int id) const { return Int("SkillLevel", id); }
  const std::string& GetLevelSkill(int id) const { return Text("LevelSkill", id); }
  const std::string& GetLevelSkillIcon(int id) const { return Text("LevelSkillIcon", id); }
  const std::string& GetLevelSkillDesc(int id) const { return Text("LevelSkillDesc", id); }

  // The price of unlocking a family.
  const std::string& GetZhaohuanCostType(int id) const { return GetUpgradeCostType(id); }
  int GetZhaohuanCost(int id) const { return GetUpgradeCost(id); }

  float GetNextRunSpeed(int id) const { return GetRunSpeed(NextLevelId(id)); }
  float GetNextAcceleration(int id) const { return GetAcceleration(NextLevelId(id)); }
  float GetNextShapeTime(int id) const { return GetShapeTime(NextLevelId(id)); }
  float GetMaxRunSpeed(int id) const { return GetRunSpeed(MaxLevelId(id)); }
  float GetMaxAcceleration(int id) const { return GetAcceleration(MaxLevelId(id)); }
  float GetMaxShapeTime(int id) const { return GetShapeTime(MaxLevelId(id)); }

  static int GetValidId(int id);
  // How many families take part in the game.
  int GetUseModelDataCount() const;

 private:
  int RowId(int id) const override { return GetValidId(id); }
  int NextLevelId(int id) const;
  int MaxLevelId(int id) const;
};

}  // namespace brakkovar
