// Keeps the mix of every voice below full scale, so that no sum of loud sounds clips. It looks a moment
// ahead, so that the gain is already down when a peak arrives, and lets the gain back up slowly, so that it
// neither clicks nor pumps. What fits under the ceiling passes unchanged, only later by the look-ahead.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace brakkovar {

class Limiter {
 public:
  // About -1 dBFS: room for the device's own conversion to whole numbers.
  static constexpr float kCeiling = 0.89F;
  static constexpr float kLookAheadSeconds = 0.0015F;
  static constexpr float kReleaseSeconds = 0.2F;

  Limiter(int rate, int channels);

  // Interleaved frames of floating-point samples, in place, as they come from the mixer.
  void Process(std::span<float> samples);
  int DelayFrames() const { return lookAhead; }

 private:
  float GainFor(float peak);

  std::size_t channels;
  int lookAhead;
  float releaseKept;
  float released = 1;
  // Rings over the frames of the look-ahead and the one that comes in; after each frame the oldest is at
  // next.
  std::size_t next = 0;
  std::vector<float> wanted;
  std::vector<float> gains;
  double gainSum;
  std::vector<float> delayed;
};

}  // namespace brakkovar
