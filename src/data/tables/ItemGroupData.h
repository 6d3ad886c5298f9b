// The stretches of pickups and traffic from which a road is put together.
#pragma once

#include "data/enums/EditItemType.h"
#include "data/tables/IData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace brakkovar {

class Node;

// One item of a group.
struct ItemContentStru {
  int id = 0;
  std::string editName;
  std::string prefabName;
  EditItemType itemType = EditItemType::PickupProp;
  Vec3 pos = kZero;  // from the start of the group, with z along the road
  Quat rotate = kNoRotation;
  Vec3 scale = kOne;
  std::string otherInfo;

  // For whoever puts the item on the road.
  float pathZ = 0;
  Ref<Node> parent;
  Ref<Node> selfTrans;
  bool isCar = false;
};

class ItemGroupData : public DesignTable<ItemGroupData> {
 public:
  const std::string& GetNode(int id) const { return Text("Note", id); }
  const std::string& GetContent(int id) const { return Text("Content", id); }

  std::vector<ItemContentStru> GetContentList(int id) const;
  // A group ends with its last item. Throws for an empty group.
  static float GetGroupLen(const std::vector<ItemContentStru>& list);
  float GetGroupLen(int id) const { return GetGroupLen(GetContentList(id)); }
};

}  // namespace brakkovar
