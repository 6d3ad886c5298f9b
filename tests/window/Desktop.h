// What the X server shows. Its header claims names such as Window, so it stays in a file of its own.
#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace brakkovar {

// Throws when there is no window of that title.
Image CaptureWindow(const std::string& title);

}  // namespace brakkovar
