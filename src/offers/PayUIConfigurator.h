// Dresses an offer's dialog as the gift configuration asks, so that each pay version can restyle its offers
// without new assets.
#pragma once

#include <functional>
#include <string>

#include "data/enums/PayType.h"
#include "engine/core/Ref.h"

namespace brakkovar {

class Button;
class GlyphonTextMesh;
class Sprite;

class PayUIConfigurator {
 public:
  template <class T>
  using PayUIConfigCallHander = std::function<void(T)>;
  using Text = Ref<GlyphonTextMesh>;

  // Whatever is empty is skipped. The callback runs last, and is told whether to show a cancel button.
  static void PayUIConfig(PayType payType, Text Hint1, Text Hint2, Text Desc1, Text Desc2, Text GetBt,
                          Ref<Sprite> CloseBt, Ref<Button> btArea,
                          PayUIConfigCallHander<bool> cancelBtConfigCall);

  // The store's price, or "Free" while it names none. For a revive that is paid in items, their number.
  static std::string PriceText(PayType payType);

 private:
  static inline PayUIConfigCallHander<bool> CancelBtConfigCall;
};

}  // namespace brakkovar
