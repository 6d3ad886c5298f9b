// Two layouts that follow a text as it changes.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;

// Sizes the sprite on its node to a text: a badge around its number, a bubble around its words.
class FitAroundText : public Component {
 public:
  void Apply();
  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override { Apply(); }

  Ref<GlyphonTextMesh> text;
  Vec2 padding{0};  // on each side
  Vec2 minSize{0};
};

// Lines up its active children, each a centred sprite or text, side by side: an icon and its price.
class AutoRow : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;

  float gap = 4;
  float pivot = 0.5F;  // the point of the row that lies on the node, from its left end to its right
};

}  // namespace brakkovar
