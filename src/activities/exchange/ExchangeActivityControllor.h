// The colour-egg exchange: four prizes, each for so many eggs.
#pragma once

#include <vector>

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class ExchangeActivityItem;
class GlyphonTextMesh;

class ExchangeActivityControllor : public Dialog<ExchangeActivityControllor> {
 public:
  void Init() override;
  void Show() override;

  void InitData();
  void UpdateEggCount(int count);
  // Sets the main screen's badge to the prizes that the player can take and still have an egg left.
  static void SetTipsCount();

  void Describe(Fields& fields) override;

 private:
  Ref<GlyphonTextMesh> datatimeText;
  Ref<GlyphonTextMesh> eggCountText;
  std::vector<Ref<ExchangeActivityItem>> itemArray;
};

}  // namespace brakkovar
