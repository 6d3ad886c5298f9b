// Asks a window to close, as the close button of a window manager does: by the message WM_DELETE_WINDOW.
// The display may have no window manager at all.
//
//   ask_to_close WINDOW
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: ask_to_close WINDOW\n", stderr);
    return EXIT_FAILURE;
  }
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) {
    std::fputs("ask_to_close: no display\n", stderr);
    return EXIT_FAILURE;
  }
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = std::stoul(argv[1]);
  request.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  request.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(display.get(), request.xclient.window, False, NoEventMask, &request) != 0;
  XSync(display.get(), False);
  return sent ? EXIT_SUCCESS : EXIT_FAILURE;
}
