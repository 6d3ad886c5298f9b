// Reads the texts of a dialog as they are on the screen now.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace brakkovar {

class Node;

// A line for each text on or below the node that is too small, or sticks out of its frame or the screen.
std::vector<std::string> Proofread(Node& dialog);

// A line for each text or button of the screens that a picture on or below `cover` lies over. What is inside
// `cover` itself does not count.
std::vector<std::string> Covered(Node& cover, const std::vector<Ref<Node>>& screens);

}  // namespace brakkovar
