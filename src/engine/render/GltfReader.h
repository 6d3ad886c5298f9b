// Reads binary glTF. Game space is glTF's mirrored in x, and the game's colours are as they look on screen.
#pragma once

#include <string_view>

#include "engine/render/Model.h"

namespace brakkovar {

// Throws AssetError for a file that is damaged or uses what the game cannot draw.
Model ReadGltf(std::string_view bytes);

}  // namespace brakkovar
