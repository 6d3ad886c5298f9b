// The gift pack on the road, which opens the level's in-race offer. At most one shows in a race.
#pragma once

#include <vector>

#include "race/items/PropsBase.h"

namespace brakkovar {

class LiBaoProp : public PropsBase {
 public:
  static inline bool isShow = false;

  void Init() override;
  void GetItem(Ref<PropControl> collector) override;
  // The offer was taken.
  static void Complete();

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<Node>> modelArray;
};

}  // namespace brakkovar
