// A key of an on-screen number pad, for players with no keyboard. It types its own label; a key that has no
// label erases.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class TextInput;

class NumberKey : public Component {
 public:
  void KeyOnClick();

  void Describe(Fields& fields) override;

 private:
  Ref<TextInput> input;  // of digits only
  Ref<GlyphonTextMesh> label;
};

}  // namespace brakkovar
