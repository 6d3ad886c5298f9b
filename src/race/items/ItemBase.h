// The base of everything that the streamer sets on the road.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brakkovar {

class Pool;
class PropControl;

inline constexpr std::string_view kItemTag = "Item";

// Holds the road items and everything that props put into the scene.
Pool& ItemPool();

class ItemBase : public Component {
 public:
  // The item that a collider belongs to, if it is an item's.
  static Ref<ItemBase> Of(const Collider& collider);

  // There is no collector at the end of a flight to the magnet.
  virtual void GetItem(Ref<PropControl> /*collector*/) {}
  // The item has just been set on the road.
  virtual void Init();
  virtual void Reset() {}
  virtual void UseAbsorbAnim(Ref<Node> /*target*/) {}

  void Describe(Fields& fields) override;

  int id = 0;
  bool isUseAbsorbing = false;
};

}  // namespace brakkovar
