/*
 * Maps a share of time to a share of the way. Each curve has only its slow-starting form; Out
 * turns it round and InOut joins both halves, and Eased picks the combination and pins the ends.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace brakkovar {
namespace {

// Each curve is written once, in the form that starts slowly.
using Curve = float (*)(float);

float Sine(float t) {
  return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
  return t * t;
}

float Cubic(float t) {
  return t * t * t;
}

// Starts at 2^-10, not at 0; Eased returns the exact 0 before this is reached.
float Expo(float t) {
  constexpr float kDoublings = 10;
  return std::exp2(kDoublings * (t - 1));
}

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158F;
  // Below 0 until t is about 0.63: at 0.5 it gives about -0.088, a step back before the start.
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// Parabolic hops, each twice as long as the one before, and half of a last one that reaches the top.
float Bounce(float t) {
  // Hops of 0.25, 0.5 and 1, then half of one of length 2. A hop's top is `rise` squared. For t =
  // 0.5, x falls from 1.375 to 0.625 in the third hop, which gives 0.625 * 0.375 = 0.234.
  constexpr float kLengthInLastRises = 2.75F;
  float x = t * kLengthInLastRises;
  float rise = 0.125F;
  for (; rise < 1 && x > 2 * rise; rise *= 2) x -= 2 * rise;
  return x * (2 * rise - x);
}

float Out(Curve curve, float t) {
  return 1 - curve(1 - t);
}

// With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Curve curve, float t) {
  return 2 * t < 1 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return time;
    case Ease::InSine:     return Sine(time);
    case Ease::OutSine:    return Out(Sine, time);
    case Ease::InOutSine:  return InOut(Sine, time);
    case Ease::InQuad:     return Quad(time);
    case Ease::OutQuad:    return Out(Quad, time);
    case Ease::InOutQuad:  return InOut(Quad, time);
    case Ease::InCubic:    return Cubic(time);
    case Ease::OutCubic:   return Out(Cubic, time);
    case Ease::InOutCubic: return InOut(Cubic, time);
    case Ease::InExpo:     return Expo(time);
    case Ease::OutExpo:    return Out(Expo, time);
    case Ease::InBack:     return Back(time);
    case Ease::OutBack:    return Out(Back, time);
    case Ease::InOutBack:  return InOut(Back, time);
    case Ease::InBounce:   return Bounce(time);
    case Ease::OutBounce:  return Out(Bounce, time);
  }
  // clang-format on
  return time;
}

}  // namespace brakkovar
