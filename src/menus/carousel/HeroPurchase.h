// The one rule by which a hero is unlocked or raised by a level, in whichever dialog.
#pragma once

#include <string>

namespace brakkovar {

class HeroPurchase {
 public:
  // The step from this model id to the next: the unlock of a locked hero, or one more level.
  explicit HeroPurchase(int modelId);

  int Price() const { return upgradeCount; }
  bool CostsCoins() const;
  std::string IconName() const;

  bool IsAffordable() const;
  // Takes the price, or nothing and returns false when the player is short. Only coins and jewels are ever
  // charged.
  [[nodiscard]] bool Pay() const;
  // Stores the new level, which every carousel of the scene then follows.
  void Grant() const;
  // Both in turn; false when nothing was bought.
  bool Buy() const;

 private:
  bool IsCharged() const;

  int nextId;
  std::string upgradeType;
  int upgradeCount;
};

}  // namespace brakkovar
