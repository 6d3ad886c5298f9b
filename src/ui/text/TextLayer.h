// Breaks lines by counting width units: two for an ideograph or a full-width mark, one for anything else. As
// a component it wraps and sorts the plain label on its node.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brakkovar {

class TextLayer : public Component {
 public:
  // A character wider than the whole line stands alone on it. A width of 0 or less wraps nothing.
  static std::string WarpWord(std::string_view originalWord, int lineWidth);
  // The same, but a tag from '<' to '>' takes no width.
  static std::string WarpRichWord(std::string_view originalWord, int lineWidth);
  static std::string WithoutLineBreaks(std::string text);

  void ApplyWordEffect();
  void ApplySortingOrder();

  void Describe(Fields& fields) override;

  int orderInLayer = 0;

 private:
  int lineWidth = 10;
  bool IsRichText = false;
};

}  // namespace brakkovar
