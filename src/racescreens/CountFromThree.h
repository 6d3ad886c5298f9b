// The slow 3, 2, 1 over a paused race.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;

// Each number appears large and settles.
struct CountLook {
  float startScale;
  float restScale;
  const char* tweenId;
};

Routine CountFromThree(Ref<GlyphonTextMesh> number, CountLook look, std::function<void()> ended);

}  // namespace brakkovar
