// The one folder that the game writes to.
#pragma once

#include <string>

namespace brakkovar {

class DataFolder {
 public:
  // Ends in '/'. The folder is made, and kept, for the player's eyes only, if that is possible.
  static std::string Path();
  // For tools, before anything is read: another folder in place of the player's. It is private only if it is
  // made here.
  static void MoveTo(const std::string& folder);
};

}  // namespace brakkovar
