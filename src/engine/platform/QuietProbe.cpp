#include "engine/platform/QuietProbe.h"

#include <fcntl.h>
#include <unistd.h>

namespace brakkovar {

QuietProbe::QuietProbe() : standardError(dup(STDERR_FILENO)) {
  if (standardError < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietProbe::~QuietProbe() {
  if (standardError < 0) return;
  dup2(standardError, STDERR_FILENO);
  close(standardError);
}

}  // namespace brakkovar
