// The parts of an offer's dialog that the gift configuration fills in and arranges. UI/OfferFrame has them
// all; a dialog that is laid out otherwise needs only the buy button.
#pragma once

#include <optional>
#include <vector>

#include "data/enums/PayType.h"
#include "engine/scene/Component.h"
#include "offers/PayUIConfigurator.h"

namespace brakkovar {

class OfferFrame : public Component {
 public:
  // Fills the title and the content slots.
  void List(PayType offer);
  // Dresses the texts and the buttons, and ends by calling `setCancelBt`.
  void Configure(PayType offer, PayUIConfigurator::PayUIConfigCallHander<bool> setCancelBt);
  // Shows or hides the cancel button, and makes room for it.
  void SetCancelBt(bool show);
  Button& BuyButton() const;

  void Describe(Fields& fields) override;

  Ref<Node> goBuyButton;
  Ref<Node> goCancelBtn;
  Ref<Node> goCloseButton;
  Ref<GlyphonTextMesh> titleText;
  Ref<GlyphonTextMesh> textHint1;
  Ref<GlyphonTextMesh> textHint2;
  Ref<GlyphonTextMesh> textDesc1;
  Ref<GlyphonTextMesh> textDesc2;
  Ref<GlyphonTextMesh> textPayBt;

 private:
  Ref<Sprite> imageCloseBt;

  // The content slots. A slot is the parent of its icon, and shows only while it holds something.
  std::vector<Ref<Sprite>> iconSpriteArr;
  std::vector<Ref<GlyphonTextMesh>> countTextArr;
  bool showsPiles = true;  // of coins and jewels, in place of single ones

  // A button that has no place here stays where the prefab has it.
  std::optional<Vec3> cancelAt;
  std::optional<Vec3> buyBesideCancelAt;
  std::optional<Vec3> buyAloneAt;
};

}  // namespace brakkovar
