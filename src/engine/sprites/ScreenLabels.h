// Developer's text placed in screen pixels, written anew each time it is drawn. This class draws the labels
// of the debug view; an overlay derives from it and writes its own.
#pragma once

#include <string_view>

#include "engine/render/Renderer.h"

namespace brakkovar {

class ScreenLabels : public Renderer {
 public:
  void Submit(DrawList& list) final;

 protected:
  // One style for all overlays: what one of them sets holds for those drawn after it.
  static inline Color labelColor = kWhite;
  static inline float labelPixels = 16;

  virtual void OnGui();
  // `area` is from the top left corner of the screen. A text too wide for it is set smaller.
  void Write(const Rect& area, std::string_view text, const Color& color = labelColor);

 private:
  DrawList* target = nullptr;
};

}  // namespace brakkovar
