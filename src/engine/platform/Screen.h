// The picture that the game fills, and how often it wants to. All of this holds without a window too.
#pragma once

#include "engine/core/Math.h"

namespace brakkovar {

class Screen {
 public:
  // In pixels. It changes when the window is resized.
  static int Width() { return size.x; }
  static int Height() { return size.y; }
  static Vec2 Size() { return size; }
  static float Aspect() { return Size().x / Size().y; }
  static void SetSize(int width, int height) { size = {width, height}; }

  // Frames a second; 0 leaves the rate to the platform.
  static int TargetFrameRate() { return targetFrameRate; }
  static void SetTargetFrameRate(int value) { targetFrameRate = value; }

  static bool NeverSleeps() { return neverSleeps; }
  static void SetNeverSleeps(bool value) { neverSleeps = value; }
  static bool IsFullScreen() { return fullScreen; }
  static void SetFullScreen(bool value) { fullScreen = value; }

 private:
  static inline glm::ivec2 size{1280, 720};
  static inline int targetFrameRate = 0;
  static inline bool neverSleeps = false;
  static inline bool fullScreen = false;
};

}  // namespace brakkovar
