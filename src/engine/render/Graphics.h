// The graphics device: draws the frames. Until Start has been called there
// is no device, drawing does nothing, and all else in the renderer still works.
#pragma once

#include "engine/render/Texture.h"

namespace brakkovar {

struct FrameStats {
  int triangles = 0;
  int drawCalls = 0;
};

class Graphics {
 public:
  // Call with an OpenGL ES 3 context current; its own framebuffer needs no depth and no multisampling.
  // Compiles the shaders, and throws AssetError for one that is broken.
  static void Start();
  static bool IsStarted();

  // Draws all cameras into the context's framebuffer. Showing it is the window's job.
  static void DrawFrame();
  // Waits until the device has done all that it was told, so that a frame can be timed.
  static void Finish();
  // Draws the world as it stands, and reads the picture back. Throws when there is no device.
  static Image Screenshot();

  static const FrameStats& LastFrame();
  static bool SupportsImageEffects() { return true; }  // every OpenGL ES 3 device does
};

}  // namespace brakkovar
