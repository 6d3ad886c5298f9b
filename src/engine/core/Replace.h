// Replaces one text by another.
#pragma once

#include <string>
#include <string_view>

namespace brakkovar {

// What has been put in is not searched again. An empty `from` matches nowhere.
inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace brakkovar
