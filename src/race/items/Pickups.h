// The simple pickups.
#pragma once

#include "race/items/PropsBase.h"

namespace brakkovar {

// Any car takes a coin, but only the player is paid. `id` is its row in the prop table.
class CoinProp : public PropsBase {
 public:
  BRAK_NESTED_ENUM(CoinType, Big, Small);

  void GetItem(Ref<PropControl> collector) override;
  void Describe(Fields& fields) override;

 private:
  CoinType coinType = CoinType::Small;
};

// A pad that gives every car a short boost.
class SpeedUpProp : public PropsBase {
 public:
  void GetItem(Ref<PropControl> collector) override;
};

// An egg for the exchange. It shows only by chance, and counts for the player whoever takes it.
class ColorEggProp : public PropsBase {
 public:
  void Init() override;
  void GetItem(Ref<PropControl> collector) override;
};

// Hands out the prop `id`.
class CommonProp : public PropsBase {
 public:
  void GetItem(Ref<PropControl> collector) override;
};

}  // namespace brakkovar
