// A value that changes over time. It plays from the moment it is made, also on an inactive node, and ends
// with its owner. It takes its start value when it first moves: after its delay, or at its turn in a
// sequence.
//
//   Tween::LocalMoveTo(panel, kZero, 0.3F).Ease(Ease::OutBack).Id("ShowPanel").OnComplete([this] { Arm(); });
//   Tween::To(*this, coinCount, total, 0.8F).OnUpdate([this] { ShowCoins(); });
//   Tween::Sequence(coin).Wait(1).Append(Tween::MoveTo(coin, bar, 0.5F));
//
// A callback runs only while the owner exists. If it reaches for anything that may end sooner, it holds a
// Ref.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace brakkovar {

class Node;
struct TweenTrack;

// How a tween repeats: from the start, back and forth (each way counts as a loop), or onward from its end.
enum class Loop { Restart, Yoyo, Incremental };

class Tween {
 public:
  using Callback = std::function<void()>;
  static constexpr int kForever = -1;

  // A handle to no tween.
  Tween() = default;

  // --- Tweens of a node, which owns them

  static Tween MoveTo(Node& node, Vec3 position, float seconds);
  static Tween LocalMoveTo(Node& node, Vec3 position, float seconds);
  // Leaves the other two coordinates alone. The axis is 0 for x, 1 for y and 2 for z.
  static Tween LocalMoveAxisTo(Node& node, int axis, float coordinate, float seconds);
  static Tween ScaleTo(Node& node, Vec3 scale, float seconds);
  static Tween ScaleTo(Node& node, float scale, float seconds) { return ScaleTo(node, Vec3(scale), seconds); }
  // To Euler angles, each the shorter way round.
  static Tween LocalRotateTo(Node& node, Vec3 degrees, float seconds);
  // By Euler angles of any size, about the node's own axes.
  static Tween LocalRotateBy(Node& node, Vec3 degrees, float seconds);
  // Jolts the node `vibrato` times a second, ever less, and leaves it where it was. Each jolt goes against
  // the one before, give or take `randomness` degrees.
  static Tween ShakePosition(Node& node, float seconds, Vec3 strength, int vibrato = 10,
                             float randomness = 90);

  // --- Tweens of an int, a float, a vector or a colour

  // `field` must last as long as the owner.
  template <class T>
  static Tween To(const Object& owner, T& field, std::type_identity_t<T> to, float seconds) {
    return OfChannel(
        owner, [&field] { return Widen(field); }, [&field](Channel value) { field = Narrow<T>(value); },
        Widen(to), seconds);
  }

  template <class T>
  static Tween FromTo(const Object& owner, T from, std::type_identity_t<T> to, float seconds,
                      std::type_identity_t<std::function<void(T)>> set) {
    return OfChannel(
        owner, [from] { return Widen(from); }, [set](Channel value) { set(Narrow<T>(value)); }, Widen(to),
        seconds);
  }

  // --- Sequences

  static Tween Sequence(const Object& owner);
  // The step becomes a part of the sequence, and must not loop forever.
  Tween Append(const Tween& step) const;
  // Adds a step that starts together with the one before.
  Tween Join(const Tween& step) const;
  Tween Wait(float seconds) const;
  Tween Call(Callback call) const;

  // --- Settings, for before it first moves

  // Out-quad unless set; linear for a sequence.
  Tween Ease(brakkovar::Ease ease) const;
  Tween Id(std::string id) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  // What was given as its seconds is its speed, in units or degrees a second. Not for a step of a sequence.
  Tween SpeedBased() const;
  Tween OnUpdate(Callback call) const;
  Tween OnComplete(Callback call) const;

  // --- Control. A killed tween stays where it is and does not complete.

  bool IsRunning() const;
  void Kill() const;
  static void Kill(std::string_view id);
  static void Kill(const Object& owner);
  // Holds the tweens that exist; later ones run.
  static void PauseAll();
  static void ResumeAll();

  // Where a node comes to rest in the world once the tweens under way on it and on its parents, also those
  // still waiting for their delay, have taken them where they are going. A shake leaves a node where it
  // was, and one that loops is taken to stay where it is now.
  static Vec3 RestingPosition(const Node& node);

  // For the engine's loop.
  static void AdvanceAll(float seconds);

 private:
  // Doubles, so that every int fits.
  using Channel = glm::dvec4;

  explicit Tween(std::shared_ptr<TweenTrack> track) : track(std::move(track)) {}
  static Tween OfChannel(const Object& owner, std::function<Channel()> get, std::function<void(Channel)> set,
                         Channel to, float seconds);
  template <auto Get, void (Node::*Set)(Vec3)>
  static Tween OfNode(Node& node, Vec3 to, float seconds);
  Tween PlacesOwnerAt(std::function<Vec3(Vec3)> place) const;

  template <class T>
  static Channel Widen(T value) {
    Channel wide(0);
    if constexpr (std::is_arithmetic_v<T>) {
      wide.x = value;
    } else {
      for (int i = 0; i < T::length(); ++i) wide[i] = value[i];
    }
    return wide;
  }

  template <class T>
  static T Narrow(Channel wide) {
    if constexpr (std::is_arithmetic_v<T>) {
      return static_cast<T>(std::is_integral_v<T> ? glm::round(wide.x) : wide.x);
    } else {
      return T(wide);
    }
  }

  std::shared_ptr<TweenTrack> track;
};

}  // namespace brakkovar
