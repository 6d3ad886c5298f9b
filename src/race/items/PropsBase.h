// A road item that vanishes when it is taken, and that the magnet can pull in.
#pragma once

#include "race/items/ItemBase.h"

namespace brakkovar {

class PropsBase : public ItemBase {
 public:
  void GetItem(Ref<PropControl> collector) override;
  using ItemBase::UseAbsorbAnim;
  void UseAbsorbAnim(Ref<Node> target, float delay);

  void Describe(Fields& fields) override;

 protected:
  void AddValueByID() const;
  void Vanish() { GetNode().SetActive(false); }

 private:
  Routine FlyTo(Ref<Node> target, float delay);

  bool isCanBeAbsorb = true;
};

}  // namespace brakkovar
