/*
 * Looks up a traffic car's coin value during Init, so that AddCoinByID only has to credit it and
 * show the drop on the HUD.
 */
#include "race/items/NormalCarItem.h"

#include "data/tables/PropConfigData.h"
#include "race/cars/CarMove.h"
#include "race/control/GameData.h"
#include "race/control/RaceRoles.h"

namespace brakkovar {

BRAK_COMPONENT(NormalCarItem);

void NormalCarItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  BRAK_FIELDS(fields, addCoin);
}

void NormalCarItem::Init() {
  ItemBase::Init();
  carMove = GetComponent<CarMove>();
  // An id of 0 skips the table, and addCoin keeps the value it already had.
  if (id != 0) addCoin = PropConfigData::Instance().GetAddCoin(id);
}

// Init must have run, since it finds carMove. The start values are written before the reset and
// the run, and the node is shown last.
void NormalCarItem::InitNormalCarPos(float moveLen, float xOffset) {
  carMove->startPosLen = moveLen;
  carMove->xOffset = xOffset;
  carMove->ResetMotion();
  carMove->StartRun();
  GetNode().SetActive(true);
}

void NormalCarItem::AddCoinByID() const {
  GameData::Instance()->EarnCoins(addCoin);
  RaceHud::Get().DropCoin(GetNode().Position(), addCoin);
}

}  // namespace brakkovar
