// Shuts standard error while it exists. The system's display and sound libraries print a line for every
// device that they try in vain, which would bury the one line that the player needs.
#pragma once

namespace brakkovar {

class QuietProbe {
 public:
  QuietProbe();
  QuietProbe(const QuietProbe&) = delete;
  QuietProbe& operator=(const QuietProbe&) = delete;
  ~QuietProbe();

 private:
  int standardError;
};

}  // namespace brakkovar
