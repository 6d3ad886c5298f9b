/*
 * Reads a window's picture back from the X server, as a check on what is really displayed. The
 * title is turned into a window ID by xdotool, and a connection opened for this one capture
 * fetches the pixels.
 */
#include "window/Desktop.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace brakkovar {
namespace {

::Window FindWindow(const std::string& title) {
  const std::unique_ptr<FILE, int (*)(FILE*)> search(popen(("xdotool search --name " + title).c_str(), "r"),
                                                     pclose);
  ::Window id = 0;
  // Takes the first ID if several windows match.
  if (!search || std::fscanf(search.get(), "%lu", &id) != 1) throw std::runtime_error("no window " + title);
  return id;
}

}  // namespace

Image CaptureWindow(const std::string& title) {
  const ::Window window = FindWindow(title);
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  XWindowAttributes shape{};
  XGetWindowAttributes(display.get(), window, &shape);
  XImage* shown = XGetImage(display.get(), window, 0, 0, shape.width, shape.height, AllPlanes, ZPixmap);

  Image image(shape.width, shape.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const unsigned long rgb = XGetPixel(shown, x, y);
      // Each channel keeps just the low byte of its shifted value: 0x336699 gives 0x33, 0x66 and
      // 0x99. Alpha is set to opaque.
      const glm::u8vec4 pixel(rgb >> 16, rgb >> 8, rgb, 255);
      std::copy_n(&pixel.r, pixel.length(), image.At(x, y));
    }
  }
  XDestroyImage(shown);
  return image;
}

}  // namespace brakkovar
