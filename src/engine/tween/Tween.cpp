/*
 * Makes tweens and moves them on. A Tween is only a handle: the functions that start one put a
 * track into a list shared by all, and each setting in a chain changes that same track. AdvanceAll
 * moves the listed tracks that are not paused, then drops the completed and the dead. Append and
 * Join take a step off the list and hand it to its sequence, so settings and steps belong before
 * the first move.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/core/Forever.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenTrack.h"

namespace brakkovar {
namespace {

struct Player {
  // The steps of a sequence are not among them.
  std::vector<std::shared_ptr<TweenTrack>> tracks;
  // Holds AdvanceAll's copy of `tracks`; kept between frames so that its memory is reused.
  std::vector<std::shared_ptr<TweenTrack>> advancing;
  RandomStream shakeChance{1};
};

std::vector<std::shared_ptr<TweenTrack>>& Tracks() {
  return Forever<Player>().tracks;
}

template <class Track, class... Args>
std::shared_ptr<Track> Play(Args&&... args) {
  auto track = std::make_shared<Track>(std::forward<Args>(args)...);
  Tracks().push_back(track);
  return track;
}

SequenceTrack& AsSequence(const std::shared_ptr<TweenTrack>& track) {
  auto* sequence = dynamic_cast<SequenceTrack*>(track.get());
  if (sequence == nullptr) throw std::logic_error("only a sequence has steps");
  return *sequence;
}

// A step left in the list would be moved twice, by AdvanceAll and by its sequence.
const std::shared_ptr<TweenTrack>& Withdrawn(const std::shared_ptr<TweenTrack>& step) {
  std::erase(Tracks(), step);
  return step;
}

// Gives `jolts` + 2 offsets, as a zero at either end makes the shake start and finish at the
// node's own place.
std::vector<Vec3> ShakeOffsets(int jolts, Vec3 strength, float randomness) {
  constexpr float kHalfTurn = 180;
  RandomStream& chance = Forever<Player>().shakeChance;
  std::vector<Vec3> offsets{kZero};
  float angle = chance.Range(-kHalfTurn, kHalfTurn);
  for (int left = jolts; left > 0; --left) {
    const Vec3 direction = FromEuler({0, chance.Range(-randomness, randomness), angle}) * kRight;
    // Along the axes that shake at all, every jolt has the full strength that is left.
    const Vec3 jolt = Normalized(direction * strength) * strength;
    // Fades evenly: four jolts have 1, 0.75, 0.5 and 0.25 of the strength.
    offsets.push_back(jolt * static_cast<float>(left) / static_cast<float>(jolts));
    angle += kHalfTurn + chance.Range(-randomness, randomness);
  }
  offsets.push_back(kZero);
  return offsets;
}

// Those that end last have the last word.
Vec3 RestingLocalPosition(const Node& node) {
  std::vector<std::shared_ptr<TweenTrack>> moving;
  const Vec3 now = node.LocalPosition();
  for (const auto& track : Tracks()) {
    if (track->LeavesAt(node, now)) moving.push_back(track);
  }
  // Sorted by the time left, so a tween with 0.5 seconds to go is applied after one with 0.2. In a
  // tie the one made later wins.
  std::ranges::stable_sort(moving, {}, [](const auto& track) { return track->Length() - track->elapsed; });
  Vec3 place = now;
  // Each gets the place reached so far, so that a tween of one axis keeps what others did to the
  // rest.
  for (const auto& track : moving) place = track->LeavesAt(node, place).value_or(place);
  return place;
}

}  // namespace

Tween Tween::OfChannel(const Object& owner, std::function<Channel()> get, std::function<void(Channel)> set,
                       Channel to, float seconds) {
  const auto track = Play<ValueTrack>(owner, seconds);
  track->get = std::move(get);
  track->set = std::move(set);
  track->to = to;
  return Tween(track);
}

template <auto Get, void (Node::*Set)(Vec3)>
Tween Tween::OfNode(Node& node, Vec3 to, float seconds) {
  // The lambdas hold the node by reference, which relies on the tween ending with its owner, here
  // that same node.
  return OfChannel(
      node, [&node] { return Widen((node.*Get)()); }, [&node](Channel value) { (node.*Set)(value); },
      Widen(to), seconds);
}

Tween Tween::MoveTo(Node& node, Vec3 position, float seconds) {
  return OfNode<&Node::Position, &Node::SetPosition>(node, position, seconds)
      .PlacesOwnerAt([&node, position](Vec3) {
        // The target is in the world but resting places are local, so it goes through the inverse
        // of the parent's matrix as it is when asked.
        const Ref<Node> parent = node.Parent();
        return parent ? Vec3(glm::inverse(parent->WorldMatrix()) * Vec4(position, 1)) : position;
      });
}

Tween Tween::LocalMoveTo(Node& node, Vec3 position, float seconds) {
  return OfNode<&Node::LocalPosition, &Node::SetLocalPosition>(node, position, seconds)
      .PlacesOwnerAt([position](Vec3) { return position; });
}

Tween Tween::ScaleTo(Node& node, Vec3 scale, float seconds) {
  return OfNode<&Node::LocalScale, &Node::SetLocalScale>(node, scale, seconds);
}

Tween Tween::LocalMoveAxisTo(Node& node, int axis, float coordinate, float seconds) {
  const auto get = [&node, axis] { return Widen(node.LocalPosition()[axis]); };
  const auto set = [&node, axis](Channel value) {
    // Read anew at every step, so that another tween can move the other axes meanwhile.
    Vec3 position = node.LocalPosition();
    position[axis] = Narrow<float>(value);
    node.SetLocalPosition(position);
  };
  return OfChannel(node, get, set, Widen(coordinate), seconds)
      .PlacesOwnerAt([axis, coordinate](Vec3 position) {
        position[axis] = coordinate;
        return position;
      });
}

Tween Tween::LocalRotateTo(Node& node, Vec3 degrees, float seconds) {
  const auto track = Play<ValueTrack>(node, seconds);
  track->get = [&node] { return Widen(ToEuler(node.LocalRotation())); };
  track->set = [&node](Channel angles) { node.SetLocalRotation(FromEuler(angles)); };
  track->to = Widen(degrees);
  track->isAngles = true;
  return Tween(track);
}

Tween Tween::LocalRotateBy(Node& node, Vec3 degrees, float seconds) {
  // Shared, because `begin` writes the rotation that `set` reads, and each lambda is kept in a
  // function of its own.
  const auto start = std::make_shared<Quat>();
  const auto begin = [&node, start] {
    *start = node.LocalRotation();
    // The angles run from zero and are applied on top of the start rotation, never read back from
    // the node. So 720 degrees stay two full turns.
    return Widen(kZero);
  };
  const auto set = [&node, start](Channel angles) { node.SetLocalRotation(*start * FromEuler(angles)); };
  return OfChannel(node, begin, set, Widen(degrees), seconds);
}

Tween Tween::ShakePosition(Node& node, float seconds, Vec3 strength, int vibrato, float randomness) {
  // 10 a second for 0.5 seconds make 5 jolts; a shake too short for one still gets one.
  const int jolts = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 1);
  return Tween(Play<ShakeTrack>(node, seconds, ShakeOffsets(jolts, strength, randomness)));
}

Tween Tween::Sequence(const Object& owner) {
  return Tween(Play<SequenceTrack>(owner));
}

Tween Tween::Append(const Tween& step) const {
  // A step starts at the sequence's length so far, that is, after all steps already in it.
  AsSequence(track).Add(Withdrawn(step.track), track->seconds);
  return *this;
}

Tween Tween::Join(const Tween& step) const {
  AsSequence(track).Add(Withdrawn(step.track), AsSequence(track).LastStart());
  return *this;
}

Tween Tween::Wait(float seconds) const {
  // Made without Play, so it is never on the list and only the sequence moves it.
  return Append(Tween(std::make_shared<TweenTrack>(*track->owner, seconds, brakkovar::Ease::Linear)));
}

Tween Tween::Call(Callback call) const {
  // A step of no length, whose completion is the call.
  const Tween instant(std::make_shared<TweenTrack>(*track->owner, 0, brakkovar::Ease::Linear));
  return Append(instant.OnComplete(std::move(call)));
}

Tween Tween::Ease(brakkovar::Ease ease) const {
  track->ease = ease;
  return *this;
}

Tween Tween::Id(std::string id) const {
  track->id = std::move(id);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  track->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
  track->loops = count;
  track->loop = loop;
  return *this;
}

Tween Tween::SpeedBased() const {
  track->speedBased = true;
  return *this;
}

Tween Tween::PlacesOwnerAt(std::function<Vec3(Vec3)> place) const {
  track->placesOwnerAt = std::move(place);
  return *this;
}

Tween Tween::OnUpdate(Callback call) const {
  track->onUpdate = std::move(call);
  return *this;
}

Tween Tween::OnComplete(Callback call) const {
  track->onComplete = std::move(call);
  return *this;
}

bool Tween::IsRunning() const {
  return track && track->IsAlive() && !track->completed;
}

void Tween::Kill() const {
  if (track) track->Kill();
}

void Tween::Kill(std::string_view id) {
  for (const auto& track : Tracks()) {
    // Without the check, an empty id would kill every tween that was given none. Killed tracks
    // stay listed until AdvanceAll drops them.
    if (!id.empty() && track->id == id) track->Kill();
  }
}

void Tween::Kill(const Object& owner) {
  for (const auto& track : Tracks()) {
    if (track->owner.Is(owner)) track->Kill();
  }
}

void Tween::PauseAll() {
  for (const auto& track : Tracks()) track->paused = true;
}

void Tween::ResumeAll() {
  for (const auto& track : Tracks()) track->paused = false;
}

// Adds up how far the node and each of its parents still have to move. Only moves count: the
// matrices are those of now, so a turn or a change of scale under way is not foreseen.
Vec3 Tween::RestingPosition(const Node& node) {
  Vec3 position = node.Position();
  for (Ref<const Node> place = node; place; place = place->Parent()) {
    const Vec3 shift = RestingLocalPosition(*place) - place->LocalPosition();
    if (shift == kZero) continue;
    const Ref<Node> parent = place->Parent();
    // With w = 0 the shift is turned and scaled but not translated: 10 units under a parent of
    // scale 2 add 20.
    position += parent ? Vec3(parent->WorldMatrix() * Vec4(shift, 0)) : shift;
  }
  return position;
}

void Tween::AdvanceAll(float seconds) {
  // A copy: callbacks make more tweens, which wait for the next frame.
  auto& advancing = Forever<Player>().advancing;
  advancing = Tracks();
  for (const auto& track : advancing) {
    if (track->paused) continue;
    // A paused track gathers no time, so it goes on from where it was held.
    track->elapsed += seconds;
    try {
      track->Seek(track->elapsed);
    } catch (const std::exception& error) {
      // One failing tween is logged and killed; the others still get their step.
      Log::Error("a tween of {}: {}", Whereabouts(track->owner.Get()), error.what());
      track->Kill();
    }
  }
  // Works on the list, not the copy, so tweens made by callbacks stay.
  std::erase_if(Tracks(), [](const auto& track) { return track->completed || !track->IsAlive(); });
  // Lets go of the tracks, which would otherwise live on until the next frame.
  advancing.clear();
}

}  // namespace brakkovar
