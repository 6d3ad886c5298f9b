// The red number on a button's corner.
#pragma once

#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

// The badge is the text's parent, and shows only for a count above 0.
inline void ShowCountBadge(GlyphonTextMesh& text, int count) {
  text.GetNode().Parent()->SetActive(count > 0);
  text.SetText(count);
}

}  // namespace brakkovar
