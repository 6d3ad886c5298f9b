// Turns the fruit that is won in races into useful items: a card for each recipe, side by side.
#pragma once

#include <vector>

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class ConvertItem;
class ScrollArea;

class ConvertCenterControllor : public Dialog<ConvertCenterControllor> {
 public:
  void Init() override;
  void Show() override;
  void Back() override;

  // Reads every card again, and sets the main screen's badge to the recipes that are ready.
  void RefreshData();

  void Describe(Fields& fields) override;

 private:
  void InitData();

  Ref<Node> ItemContainer;
  Ref<ScrollArea> scroll;
  float ItemLength = 165;

  std::vector<Ref<ConvertItem>> recipes;
};

}  // namespace brakkovar
