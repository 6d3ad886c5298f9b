// Lines and labels for the developer's eyes. Nothing is kept or drawn while the debug view is off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace brakkovar {

class DrawList;

class DebugDraw {
 public:
  struct ScreenLabel {
    Rect area;  // in screen pixels, from the top left corner
    std::string text;
    Color color;
  };

  static bool IsEnabled();
  static void SetEnabled(bool enabled);

  // Shown by the main camera for this frame, or for that many seconds.
  static void Line(Vec3 from, Vec3 to, const Color& color = kWhite, float seconds = 0);
  // Shown for this frame, by whatever draws text.
  static void Label(const Rect& area, std::string text, const Color& color = kWhite);
  static std::vector<ScreenLabel> Labels();

  // For the renderer.
  static void SubmitLines(DrawList& list);
};

}  // namespace brakkovar
