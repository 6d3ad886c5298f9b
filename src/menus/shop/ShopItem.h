// One card of the shop.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "menus/shop/ShopGoods.h"

namespace brakkovar {

class Button;
class GlyphonTextMesh;
class Sprite;

class ShopItem : public Component {
 public:
  // `index` is its row of the shop table.
  void Init(int index);
  // Takes double coins off sale once they are owned.
  void ShowIfActivated();

  void Describe(Fields& fields) override;

 private:
  void GetButtonOnClick();

  void SetIconImage(const std::string& spriteName);
  void SetTypeImage(const std::string& spriteName);
  void SetTitleText(std::string text);
  void SetCountText(std::string text);
  void SetBtnText(std::string text);

  Ref<Button> goBuyButton;
  Ref<Sprite> IconImage;
  Ref<Sprite> TypeImage;
  Ref<GlyphonTextMesh> CountText;
  Ref<GlyphonTextMesh> BtnText;
  Ref<GlyphonTextMesh> TitleText;
  Ref<Node> goCurrency;  // after the price
  Ref<Node> goFreeSticker;
  Ref<Node> goOwnedStamp;

  int iIndex = 0;
  std::optional<ShopGoods> goods;
};

}  // namespace brakkovar
