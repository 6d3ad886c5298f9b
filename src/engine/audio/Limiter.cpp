#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace brakkovar {

Limiter::Limiter(int rate, int channels)
    : channels(static_cast<std::size_t>(std::max(channels, 1))),
      lookAhead(std::max(1, static_cast<int>(std::lround(kLookAheadSeconds * static_cast<float>(rate))))),
      releaseKept(std::exp(-1 / (kReleaseSeconds * static_cast<float>(rate)))),
      wanted(static_cast<std::size_t>(lookAhead) + 1, 1.0F),
      gains(wanted.size(), 1.0F),
      gainSum(static_cast<double>(gains.size())),
      delayed(wanted.size() * this->channels, 0.0F) {}

void Limiter::Process(std::span<float> samples) {
  for (std::size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
    const std::span<float> in = samples.subspan(frame, channels);
    float peak = 0;
    for (const float sample : in) peak = std::max(peak, std::abs(sample));
    const float gain = GainFor(peak);
    const std::span<float> slot = std::span(delayed).subspan(next * channels, channels);
    std::ranges::copy(in, slot.begin());
    next = (next + 1) % wanted.size();
    const std::span<const float> out = std::span(delayed).subspan(next * channels, channels);
    // The gain is for the oldest frame, which leaves now, and never above what that frame needs; the clamp
    // only takes off what rounding adds.
    const float oldestGain = std::min(gain, wanted[next]);
    std::ranges::transform(out, in.begin(), [oldestGain](float sample) {
      return std::clamp(sample * oldestGain, -kCeiling, kCeiling);
    });
  }
}

// Every frame in the look-ahead must fit under the ceiling once it leaves: the gain falls along the
// look-ahead to the least that any of them needs, and comes back up over the release.
float Limiter::GainFor(float peak) {
  wanted[next] = peak > kCeiling ? kCeiling / peak : 1;
  const float least = std::ranges::min(wanted);
  released = std::min(least, 1 - (1 - released) * releaseKept);
  gainSum += released - gains[next];
  gains[next] = released;
  return static_cast<float>(gainSum / static_cast<double>(gains.size()));
}

}  // namespace brakkovar
