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

  // Keeps the folder for this process, so that a second copy of the game cannot throw away what this one
  // saves. Throws, with one line for the player and nothing written, while another process keeps it. The
  // system lets go when the process ends, however it ends. Once done, it does nothing more in this process or
  // in a child forked from it.
  static void Claim();

  // Tells the player `line` about a file of the folder that could not be written. When nothing at all can be
  // written there, that is said once, with its reason, in place of `line`; the failures after it go unsaid.
  static void TellWriteFailure(const std::string& line);
};

}  // namespace brakkovar
