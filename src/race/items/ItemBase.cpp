/*
 * Gives road items their shared pool, their reset on being placed, and the way from a collider to
 * its item.
 */
#include "race/items/ItemBase.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"

namespace brakkovar {

Pool& ItemPool() {
  return Pool::Named("ItemPool");
}

Ref<ItemBase> ItemBase::Of(const Collider& collider) {
  // The component sits on the parent of the collider's node.
  return collider.Tag() == kItemTag ? collider.GetNode().Parent()->GetComponent<ItemBase>() : nullptr;
}

void ItemBase::Init() {
  GetNode().SetActive(true);
  isUseAbsorbing = false;
}

void ItemBase::Describe(Fields& fields) {
  BRAK_FIELDS(fields, id);
}

}  // namespace brakkovar
