// One run of a tool: it keeps away from the player's save, prints the log, and remembers any logged error.
#pragma once

#include <string>

namespace brakkovar {

class ToolRun {
 public:
  // Without a data folder it makes one, and removes it at the end.
  explicit ToolRun(const std::string& dataFolder = {}, bool verbose = false);
  ToolRun(const ToolRun&) = delete;
  ToolRun& operator=(const ToolRun&) = delete;
  ~ToolRun();

  static int ExitStatus();

 private:
  std::string scratchFolder;
};

}  // namespace brakkovar
