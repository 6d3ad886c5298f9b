// The offer that takes one hero, owned or not, straight to its highest level.
#pragma once

#include "data/codecs/IDTool.h"
#include "offers/OfferDialog.h"

namespace brakkovar {

class OneKeyToFullLevelControllor : public OfferDialog<OneKeyToFullLevelControllor> {
 public:
  OneKeyToFullLevelControllor() : OfferDialog(PayType::OneKey2FullLV) {}

  // Names the hero. Call it before every opening.
  void InitData(int heroId) { modelId = heroId; }
  void Show() override;
  void Hide() override;

  void Describe(Fields& fields) override;

  // The ending screen waits for this.
  bool bOneKeyToFullLevelBoxIsHidden = false;

 private:
  void GetOnClick() { BuyOnClick(); }
  void Grant() override;
  int FullLevelId() const;

  Ref<Sprite> IconImage;
  Ref<GlyphonTextMesh> NameText;
  Ref<GlyphonTextMesh> levelNowText;
  Ref<GlyphonTextMesh> levelFullText;
  int modelId = IDTool::GetModelId(1, 1);
};

}  // namespace brakkovar
