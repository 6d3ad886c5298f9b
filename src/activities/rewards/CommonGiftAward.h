// Shows the fixed rewards of the common gift, and grants them when the player takes them.
#pragma once

#include <vector>

#include "data/enums/ItemType.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;

class CommonGiftAward : public Dialog<CommonGiftAward> {
 public:
  void Init() override;
  void Hide() override;
  void Back() override {}

  void GetOnClick();

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<Sprite>> goIconTypeArr;
  std::vector<Ref<GlyphonTextMesh>> goGiftCount;

  std::vector<ItemType> AwardTypeArr;
  std::vector<int> AwardCountArr;
};

}  // namespace brakkovar
