// Small text operations. The views returned point into the text that was passed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brakkovar {

// Keeps empty pieces, so the result is never empty.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);  // ASCII letters only

}  // namespace brakkovar
