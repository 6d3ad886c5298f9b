#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Limiter.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;

// Two channels of a tone, with the loudness of each frame given.
std::vector<float> Tone(int frames, float (*amplitude)(float seconds)) {
  std::vector<float> samples;
  for (int frame = 0; frame < frames; ++frame) {
    const float seconds = static_cast<float>(frame) / kRate;
    const float wave = std::sin(2 * std::numbers::pi_v<float> * 440 * seconds);
    samples.push_back(amplitude(seconds) * wave);
    samples.push_back(-amplitude(seconds) * wave);
  }
  return samples;
}

// As the mixer hands them over: in blocks, here of an odd size so that the look-ahead spans the joins.
std::vector<float> Limited(std::vector<float> samples) {
  Limiter limiter(kRate, kStereo);
  constexpr std::size_t kBlock = std::size_t{kStereo} * 333;
  for (std::size_t start = 0; start < samples.size(); start += kBlock) {
    limiter.Process(std::span(samples).subspan(start, std::min(kBlock, samples.size() - start)));
  }
  return samples;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Limiter, WhatFitsUnderTheCeilingComesOutUnchangedOnlyLater) {
  const std::vector<float> in = Tone(kRate, [](float /*seconds*/) { return 0.85F; });
  const std::vector<float> out = Limited(in);
  const auto delay = static_cast<std::size_t>(kStereo * Limiter(kRate, kStereo).DelayFrames());
  ASSERT_GT(delay, 0);
  for (std::size_t i = 0; i < delay; ++i) EXPECT_EQ(out[i], 0) << i;
  for (std::size_t i = delay; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - delay]) << i;
}

// Three loud voices meet for half a second, in a sudden step that gives no warning but the look-ahead.
TEST(Limiter, NoSumClipsAndTheLevelComesBackAfterIt) {
  const std::vector<float> in =
      Tone(2 * kRate, [](float seconds) { return seconds >= 0.5F && seconds < 1 ? 2.7F : 0.5F; });
  const std::vector<float> out = Limited(in);
  const std::span<const float> all(out);
  EXPECT_LE(Peak(all), Limiter::kCeiling);
  // Held down hard while they last, and level again well within the second after.
  EXPECT_GT(Peak(all.subspan(kStereo * kRate * 6 / 10, kStereo * kRate / 10)), 0.95F * Limiter::kCeiling);
  EXPECT_NEAR(Peak(all.subspan(kStereo * kRate * 19 / 10, kStereo * kRate / 10)), 0.5F, 0.01F);

  // The gain glides: one that jumped, or a wave cut off flat, would click.
  const auto delay = static_cast<std::size_t>(kStereo * Limiter(kRate, kStereo).DelayFrames());
  float lastGain = 1;
  std::size_t last = delay;
  for (std::size_t i = delay; i < out.size(); i += kStereo) {
    if (std::abs(in[i - delay]) < 0.2F) continue;
    const float gain = out[i] / in[i - delay];
    const std::size_t frames = (i - last) / kStereo;
    ASSERT_NEAR(gain, lastGain, 0.02F * static_cast<float>(frames)) << i;
    lastGain = gain;
    last = i;
  }
}

}  // namespace
}  // namespace brakkovar
