/*
 * Turns a point in time into a state of whatever a track moves. Seek waits out the delay, lets the
 * track read its starting state once through Begin, splits the time into a loop and a phase, and
 * hands the eased share to Show. Value tracks mix two values by it, shakes walk a list of offsets,
 * and sequences turn it back into a time for their own steps. Callbacks run inside Seek and may
 * kill the track, hence the repeated IsAlive checks.
 */
#include "engine/tween/TweenTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/scene/Node.h"

namespace brakkovar {
namespace {

// Summed frame times fall a hair short of a round duration, which must not cost a frame.
constexpr double kRounding = 1e-5;

}  // namespace

double TweenTrack::Length() const {
  if (seconds <= 0) return delay;
  return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
}

void TweenTrack::Seek(double time) {
  if (!IsAlive() || (!begun && time + kRounding < delay)) return;
  if (!std::exchange(begun, true)) Begin();

  const bool atEnd = time + kRounding >= Length();
  const double inLoops = seconds > 0 ? std::max(time - delay, 0.0) / seconds : 0;
  // With a delay of 1 and 3 loops of 2 seconds, time 4 gives loop 1 at phase 0.5. At time 7 the
  // floor would give loop 3 at phase 0, so the end is pinned to loop 2 at phase 1.
  const double index = atEnd ? std::max(loops, 1) - 1 : std::floor(inLoops);
  // One long frame may jump past the end of a loop, which is then shown finished before the next
  // begins.
  if (index > currentLoop) {
    ShowLoop(currentLoop, 1);
    if (loop != Loop::Yoyo && IsAlive()) Rewind();
  }
  currentLoop = index;
  if (IsAlive()) ShowLoop(index, atEnd ? 1 : inLoops - index);
  if (IsAlive() && onUpdate) onUpdate();

  const bool wasCompleted = std::exchange(completed, atEnd);
  if (IsAlive() && atEnd && !wasCompleted && onComplete) onComplete();
}

std::optional<Vec3> TweenTrack::LeavesAt(const Node& node, Vec3 localPosition) const {
  if (!IsAlive() || completed || loops != 1 || !placesOwnerAt || !owner.Is(node)) return std::nullopt;
  return placesOwnerAt(localPosition);
}

void TweenTrack::ShowLoop(double index, double phase) {
  const bool backwards = loop == Loop::Yoyo && std::fmod(index, 2) != 0;
  const double share = Eased(ease, static_cast<float>(backwards ? 1 - phase : phase));
  Show(loop == Loop::Incremental ? index + share : share);
}

void ValueTrack::Begin() {
  constexpr double kFullTurn = 360;
  from = get();
  for (int i = 0; isAngles && i < Channel::length(); ++i) {
    // Shifts the start, not the target, by whole turns: from 350 to 10 the remainder of -340 is
    // 20, so the turn runs from -10 to 10.
    from[i] = to[i] - std::remainder(to[i] - from[i], kFullTurn);
  }
  // Until here seconds held a speed: a distance of 10 at 5 takes 2 seconds.
  if (speedBased && seconds > 0) seconds = glm::distance(from, to) / seconds;
}

ShakeTrack::ShakeTrack(Node& node, double seconds, std::vector<Vec3> offsets)
    : TweenTrack(node, seconds, Ease::Linear), node(node), offsets(std::move(offsets)) {}

void ShakeTrack::Begin() {
  home = shown = node.LocalPosition();
}

void ShakeTrack::Show(double share) {
  const double place = std::clamp(share, 0.0, 1.0) * static_cast<double>(offsets.size() - 1);
  // Keeps share 1 on the last leg: 5 offsets give place 4 and leg 3. There must be at least two
  // offsets.
  const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
  shown = home + Lerp(offsets[leg], offsets[leg + 1], static_cast<float>(place - static_cast<double>(leg)));
  node.SetLocalPosition(shown);
}

// Left in mid-jolt, a node would wander a little further with every restart of its shake.
void ShakeTrack::Kill() {
  if (IsAlive() && begun && node.LocalPosition() == shown) node.SetLocalPosition(home);
  TweenTrack::Kill();
}

std::optional<Vec3> ShakeTrack::LeavesAt(const Node& moved, Vec3 localPosition) const {
  if (!IsAlive() || completed || &moved != &node) return std::nullopt;
  return begun ? home : localPosition;
}

void SequenceTrack::Add(std::shared_ptr<TweenTrack> step, double start) {
  if (std::isinf(step->Length()) || step->speedBased) {
    throw std::logic_error("a step of a sequence needs a known length");
  }
  seconds = std::max(seconds, start + step->Length());
  steps.push_back({std::move(step), start});
}

void SequenceTrack::Kill() {
  for (const Step& step : steps) step.track->Kill();
  TweenTrack::Kill();
}

std::optional<Vec3> SequenceTrack::LeavesAt(const Node& node, Vec3 localPosition) const {
  if (!IsAlive() || completed) return std::nullopt;
  std::optional<Vec3> left;
  for (const Step& step : steps) {
    if (const auto place = step.track->LeavesAt(node, left.value_or(localPosition))) left = place;
  }
  return left;
}

// By index, and holding each step: a callback may add steps.
void SequenceTrack::PlayTo(double time) {
  const double before = std::exchange(position, time);
  const bool forwards = time >= before;
  const std::size_t count = steps.size();
  for (std::size_t i = 0; i < count && IsAlive(); ++i) {
    const Step step = steps[forwards ? i : count - 1 - i];
    const bool reached = std::max(time, before) + kRounding >= step.start;
    // Going back, a step that ends by the new time keeps its end state. One that ends later is
    // sought, perhaps at a negative time, which shows its start and clears completed for the next
    // pass.
    const bool left =
        forwards ? step.track->completed : time + kRounding >= step.start + step.track->Length();
    if (reached && !left) step.track->Seek(time - step.start);
  }
}

}  // namespace brakkovar
