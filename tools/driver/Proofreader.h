// Reads the texts of a dialog as they are on the screen now.
#pragma once

#include <string>
#include <vector>

namespace brakkovar {

class Node;

// A line for each text on or below the node that is too small, or sticks out of its frame or the screen.
std::vector<std::string> Proofread(Node& dialog);

}  // namespace brakkovar
