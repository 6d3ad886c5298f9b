// What stands in on the desktop for the program that hosts the game on a phone. It chooses the edition with
// the messages listed in assets/Host/edition.json, or in host.json of the data folder when that exists.
#pragma once

#include "engine/platform/Host.h"

namespace brakkovar {

class DesktopHost : public Host {
 public:
  // The messages wait until the edition settings exist.
  static void SendEdition();

  std::optional<std::string> Call(std::string_view method, std::string_view argument) override;
};

}  // namespace brakkovar
