// The game's one source of chance: the same seed and inputs give the same race.
#pragma once

#include <cstdint>

namespace brakkovar {

// A stream of its own, for things such as particles that must not disturb the game's draws.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : state(seed) {}

  float Value();                         // in [0, 1]
  float Range(float min, float max);     // in [min, max]
  int Range(int min, int maxExclusive);  // `min` when the range is empty

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

class Random {
 public:
  static void Seed(std::uint64_t seed) { stream = RandomStream(seed); }

  static float Value() { return stream.Value(); }
  static float Range(float min, float max) { return stream.Range(min, max); }
  static int Range(int min, int maxExclusive) { return stream.Range(min, maxExclusive); }

 private:
  static inline RandomStream stream{0};
};

}  // namespace brakkovar
