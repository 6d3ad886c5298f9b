// The summon: sells the locked hero that the player has just picked for a race.
#pragma once

#include "data/codecs/IDTool.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;

class ZeltorZhaohuanControllor : public Dialog<ZeltorZhaohuanControllor> {
 public:
  // Call it before every opening.
  void InitData(int lockedId);
  void Show() override;

  void Describe(Fields& fields) override;

 private:
  void CloseButtonOnClick() { CloseOnClick(); }
  void ZhaohuanButtonOnClick();
  void ZhaohuanZeltor();

  Ref<Sprite> imageZeltIcon;
  Ref<Sprite> imageCostType;
  Ref<Sprite> roleSprite;
  Ref<GlyphonTextMesh> textInfo;
  Ref<GlyphonTextMesh> textDesc;
  Ref<GlyphonTextMesh> textCostPrice;
  int modelId = IDTool::GetModelId(2, 0);
};

}  // namespace brakkovar
