// One of the HUD's stock buttons: its count or its price, the payment for a use, and the cooldown after it.
#pragma once

#include "data/enums/ItemType.h"
#include "data/enums/PropType.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class ParticleSystem;
class Sprite;

class UIItemData : public Component {
 public:
  void Init(ItemType type);
  void SetNumberText(int number);

  PropType Prop() const;
  // Takes one from the stock, or else its price in jewels. False when there is neither.
  bool TakePayment() const;

  bool IsCooling() const { return coolFlag; }
  // Starts the cooldown, or starts it over. A hidden button has none.
  void ShowClippedEffect();
  void HideClippedEffect();

  void Describe(Fields& fields) override;

 private:
  bool IsForSale() const;
  void SetCooling(bool cooling);
  Routine HideClippedSprite();

  Ref<Sprite> ClippedSprite;
  Ref<GlyphonTextMesh> UINumberText;
  Ref<GlyphonTextMesh> UIJewelCostText;
  Ref<GlyphonTextMesh> UICoinCostText;
  Ref<Node> UIJewelCostObj;
  Ref<Node> UICoinCostObj;
  Ref<ParticleSystem> ProtectShieldParticle;  // on the shield button only

  ItemType SkillType = ItemType::SpeedUp;
  float skillTime = 0;
  bool coolFlag = false;
};

}  // namespace brakkovar
