// How long an Ogg Vorbis file of the assets plays, read from its framing without decoding any of it.
#pragma once

#include <string>

namespace brakkovar {

// Throws AssetError.
float ClipSeconds(const std::string& clip);

}  // namespace brakkovar
