/*
 * Spawns a car from the pool for each entry of an item group, with z as the distance along the
 * road and x as the sideways offset.
 */
#include "race/cars/CreateOpponetCarManager.h"

#include "data/tables/ItemGroupData.h"
#include "engine/scene/Pool.h"
#include "race/cars/CarMove.h"
#include "race/cars/OpponenetCarControl.h"
#include "race/items/ItemBase.h"

namespace brakkovar {

BRAK_COMPONENT(CreateOpponetCarManager);

void CreateOpponetCarManager::Describe(Fields& fields) {
  BRAK_FIELDS(fields, carGroupID);
}

void CreateOpponetCarManager::CreateByID(int Id) {
  for (const ItemContentStru& entry : ItemGroupData::Instance().GetContentList(Id)) {
    const Ref<Node> car = ItemPool().Spawn(entry.prefabName, GetNode());
    CarMove& carMove = *car->GetComponent<CarMove>();
    carMove.startPosLen = entry.pos.z;
    carMove.xOffset = entry.pos.x;
    // Must come after both values are set, because Init starts the run and places the car by them.
    car->GetComponent<OpponenetCarControl>()->Init();
  }
}

}  // namespace brakkovar
