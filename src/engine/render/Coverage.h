// Which pixels the things in a draw list reach, as an orthographic camera sees them.
#pragma once

#include "engine/render/DrawList.h"

namespace brakkovar {

// Whether the item leaves nothing to be seen of what was drawn before it.
bool HidesWholePicture(const DrawList& list, const DrawList::Item& item);

// Whole pixels, inside the picture, around all that the list draws.
Rect PixelsReached(const DrawList& list);

}  // namespace brakkovar
