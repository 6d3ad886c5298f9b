// Gives the game other service settings than those it ships with.
#pragma once

#include <string_view>

#include <fmt/core.h>

#include "support/Testing.h"

namespace brakkovar {

// `fields` are members of the JSON object that sets up AndroidPackage.
inline void SetServiceSettings(std::string_view fields) {
  OverrideAsset("Services.json", fmt::format(R"({{"children": [
      {{"name": "AndroidPackage", "components": {{"AndroidPackage": {{{}}}}}}},
      {{"name": "AdmobAdsSet", "components": {{"AdmobAdsSet": {{"bannerUnitId": "banner", "interstitialUnitId": "results"}}}}}},
      {{"name": "AdChecker", "components": {{"AdChecker": {{}}}}}}]}})",
                                             fields));
}

}  // namespace brakkovar
