#include "engine/core/Random.h"

namespace brakkovar {

// SplitMix64, written out because the standard distributions differ from one library to the next.
std::uint64_t RandomStream::Next() {
  std::uint64_t mixed = state += 0x9E3779B97F4A7C15ULL;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
  return mixed ^ (mixed >> 31);
}

float RandomStream::Value() {
  constexpr int kBits = 24;  // what a float holds exactly
  return static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

float RandomStream::Range(float min, float max) {
  return min + (max - min) * Value();
}

int RandomStream::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace brakkovar
