// Tables that ship with the game although no screen shows them at present.
#pragma once

#include "data/enums/EditItemType.h"
#include "data/enums/ItemType.h"
#include "data/tables/IData.h"

namespace brakkovar {

// Gives typed access to seven design tables, one class for each. A getter names a column and
// passes a row id, and the base's Text, Int, Flag or Enum does the reading. The column names are
// string literals, so the compiler can't notice when a column in the data is renamed.
class TipsData : public DesignTable<TipsData> {
 public:
  const std::string& GetContent(int id) const { return Text("Content", id); }
  int GetProportion(int id) const { return Int("Proportion", id); }

  // Picks a tip by the weights in Proportion.
  std::string GetRandomContent() const;
};

class ComplainData : public DesignTable<ComplainData> {
 public:
  // The getters below pass the value in place of a row id: Phone reads row 1, and Email, which
  // follows it, row 2.
  BRAK_NESTED_ENUM(ComplainType, Phone = 1, Email);

  const std::string& GetDesc(ComplainType type) const { return Text("Desc", type); }
  const std::string& GetContent(ComplainType type) const { return Text("Content", type); }
};

class AboutUsData : public DesignTable<AboutUsData> {
 public:
  const std::string& GetContent(int id) const { return Text("Content", id); }

  // A number of rows, not a highest id. Looping over ids from 1 to this number fits only while the
  // ids have no gaps.
  int GetAboutUsItemCount() const { return DataRow; }
};

class RandomPhoneNumData : public DesignTable<RandomPhoneNumData> {
 public:
  // Hands the base an explicit path, where the other classes here rely on its default constructor.
  // The path ends in PhoneNumData, not in the class name.
  RandomPhoneNumData() : DesignTable("Data/RandomPhoneNumData/PhoneNumData") {}

  const std::string& GetPhoneNum(int id) const { return Text("PhoneNum", id); }
};

class ModelAnimationData : public DesignTable<ModelAnimationData> {
 public:
  BRAK_NESTED_ENUM(WrapMode, Once, Loop, PingPong, Clamp);

  const std::string& GetModelName(int id) const { return Text("ModelName", id); }
  const std::string& GetAnimationName(int id) const { return Text("AnimationName", id); }
  int GetFirstFrame(int id) const { return Int("FirstFrame", id); }
  int GetLastFrame(int id) const { return Int("LastFrame", id); }
  WrapMode GetWrapMode(int id) const { return Enum<WrapMode>("WrapMode", id); }
  // Loop and WrapMode are separate columns and neither getter consults the other, so a row can
  // hold Once and still set Loop.
  bool GetLoop(int id) const { return Flag("Loop", id); }
  bool GetLockRotation(int id) const { return Flag("LockRotation", id); }
  bool GetLockY(int id) const { return Flag("LockY", id); }
  bool GetLockXZ(int id) const { return Flag("LockXZ", id); }
  const std::string& GetCallBack(int id) const { return Text("CallBack", id); }
};

class ItemData : public DesignTable<ItemData> {
 public:
  const std::string& GetEditName(int id) const { return Text("EditName", id); }
  const std::string& GetPrefableName(int id) const { return Text("PrefableName", id); }
  // The column ItemType is read as an EditItemType here, not as the ItemType that PlayerSkillData
  // uses for its costs.
  EditItemType GetItemType(int id) const { return Enum<EditItemType>("ItemType", id); }
};

class PlayerSkillData : public DesignTable<PlayerSkillData> {
 public:
  const std::string& GetTitle(int id) const { return Text("Title", id); }
  const std::string& GetDesc(int id) const { return Text("Desc", id); }
  const std::string& GetIconName(int id) const { return Text("IconName", id); }
  int GetCostCount(int id) const { return Int("CostCount", id); }
  ItemType GetCostType(int id) const { return Enum<ItemType>("CostType", id); }
  const std::string& GetTypeName(int id) const { return Text("TypeName", id); }
  // Plain text, unlike the ItemType enum that GetCostType reads from the CostType column.
  const std::string& GetItemType(int id) const { return Text("ItemType", id); }
};

}  // namespace brakkovar
