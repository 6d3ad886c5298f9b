// An announcement that bounces in from the left, rests for a moment and leaves to the right.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;

class ShowLabel : public Component {
 public:
  // The picture goes before the text.
  void Show(std::string text, std::string_view picture);

  void Describe(Fields& fields) override;

 private:
  void Recycle();

  Ref<GlyphonTextMesh> coutText;
  Ref<Sprite> iconSprite;
};

}  // namespace brakkovar
