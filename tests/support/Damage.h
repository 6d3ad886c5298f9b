// Hostile input for the readers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace brakkovar {

// `count` variants of a text that is not empty, in turn truncated, bit-flipped and wholly random.
inline std::vector<std::string> Damaged(const std::string& text, int count) {
  RandomStream random(text.size());
  const auto place = [&] { return random.Range(0, static_cast<int>(text.size())); };
  std::vector<std::string> variants(count, text);
  for (int i = 0; i < count; ++i) {
    std::string& variant = variants[i];
    if (i % 3 == 0) {
      variant.resize(place());
    } else if (i % 3 == 1) {
      for (int flips = random.Range(1, 6); flips > 0; --flips) variant[place()] ^= 1 << random.Range(0, 8);
    } else {
      for (char& byte : variant) byte = static_cast<char>(random.Range(0, 256));
    }
  }
  return variants;
}

}  // namespace brakkovar
