// One row of the stamina offer.
#pragma once

#include "data/enums/ItemType.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;

class StrengthItem : public Component {
 public:
  // `id` is its row of the stamina table.
  void Init(int id);

  void Describe(Fields& fields) override;

 private:
  void BuyButtonOnClick();
  void FlyIcon();
  void ParkIcon();

  Ref<Node> tranIconForAnimation;
  Ref<GlyphonTextMesh> CountText;
  Ref<Sprite> CostTypeImage;
  Ref<GlyphonTextMesh> CostCountText;
  Ref<GlyphonTextMesh> CountTipsText;

  int iItemID = 0;
  int count = 0;
  int costCount = 0;
  ItemType itemType = ItemType::Coin;  // what it is paid in
};

}  // namespace brakkovar
