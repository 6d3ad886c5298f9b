// The face of a button that unlocks or upgrades a hero: a caption, the price, and a badge that counts the
// levels the player could afford.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class HeroPurchase;

class HeroPriceTag : public Component {
 public:
  void Show(const HeroPurchase& purchase, std::string caption);
  void SetUpgradeCount(int modelId);

  void Describe(Fields& fields) override;

 private:
  // Each holds a "BtnText", an "Icon" and a "CostCount".
  Ref<Node> CoinTypeGO;
  Ref<Node> JewelTypeGO;
  Ref<GlyphonTextMesh> UpgradeCountText;
};

}  // namespace brakkovar
