// The rows of the activities' lists come from the menu scene's pool.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Pool.h"

namespace brakkovar {

template <class Row>
Ref<Row> SpawnRow(std::string_view asset, Node& container, std::string name, Vec3 place) {
  Node& row = *Pool::Named("UIItemsPool").Spawn(asset, container);
  row.SetName(std::move(name));
  row.SetLocalPosition(place);
  return row.GetComponent<Row>();
}

}  // namespace brakkovar
