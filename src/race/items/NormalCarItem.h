// A traffic car as a road item. It pays coins when the player knocks it away.
#pragma once

#include "race/items/ItemBase.h"

namespace brakkovar {

class CarMove;

class NormalCarItem : public ItemBase {
 public:
  void Init() override;
  void InitNormalCarPos(float moveLen, float xOffset);
  void AddCoinByID() const;
  void Describe(Fields& fields) override;

 private:
  Ref<CarMove> carMove;
  int addCoin = 0;
};

}  // namespace brakkovar
