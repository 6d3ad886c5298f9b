// How the race's clocks are written.
#pragma once

#include <string>

namespace brakkovar {

// Minutes, seconds and hundredths: 75.5 is "1:15:50". A clock never reads below zero: any time that is not
// above it is "0:00:00".
std::string SecondsToTimeStr(float sec);
// Seconds and hundredths: 75.5 is "75:50", and no time is below "0:00".
std::string SecondsToShortTimeStr(float sec);

}  // namespace brakkovar
