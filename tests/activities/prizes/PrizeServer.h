// A prize server on the loopback. The path of a request is the name of its UrlType.
#pragma once

#include "activities/prizes/PrizeClient.h"
#include "support/LoopbackServer.h"

namespace brakkovar {

class PrizeServer : public LoopbackServer {
 public:
  // Writes this server's five addresses into an activity's settings.
  void Serve(JsonStore& addresses) const {
    for (const auto type : EnumValues<PrizeClient::UrlType>()) {
      addresses.SetProperty(EnumName(type), Address() + "/" + EnumName(type));
    }
  }
};

}  // namespace brakkovar
