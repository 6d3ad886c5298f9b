// What a Tween is a handle to. A track can be set to any time, which is how a sequence plays its steps,
// forwards or backwards.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace brakkovar {

struct TweenTrack {
  TweenTrack(const Object& owner, double seconds, Ease ease) : owner(owner), seconds(seconds), ease(ease) {}
  virtual ~TweenTrack() = default;

  // With its delay and all its loops.
  double Length() const;
  bool IsAlive() const { return owner && !killed; }
  void Seek(double time);
  virtual void Kill() { killed = true; }
  // The local position that it leaves a node at, given where the node would be without it; none when it
  // does not move that node, or when it loops and so has no end.
  virtual std::optional<Vec3> LeavesAt(const Node& node, Vec3 localPosition) const;

  Ref<const Object> owner;
  double seconds;  // of one loop
  Ease ease;
  std::string id;
  double delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  bool speedBased = false;
  Tween::Callback onUpdate;
  Tween::Callback onComplete;
  // For a tween that moves its owner: the owner's local position at the end, from the one before.
  std::function<Vec3(Vec3)> placesOwnerAt;

  double elapsed = 0;
  bool paused = false;
  bool begun = false;
  bool completed = false;

 protected:
  virtual void Begin() {}
  // Past 1 when it overshoots or loops onward.
  virtual void Show(double /*share*/) {}
  virtual void Rewind() {}

 private:
  void ShowLoop(double index, double phase);

  double currentLoop = 0;
  bool killed = false;
};

struct ValueTrack : TweenTrack {
  using Channel = glm::dvec4;

  ValueTrack(const Object& owner, double seconds) : TweenTrack(owner, seconds, Ease::OutQuad) {}

  std::function<Channel()> get;
  std::function<void(Channel)> set;
  Channel to;
  bool isAngles = false;

 private:
  void Begin() override;
  void Show(double share) override { set(glm::mix(from, to, share)); }

  Channel from;
};

struct ShakeTrack : TweenTrack {
  // The offsets are passed at even times; the first and the last are zero.
  ShakeTrack(Node& node, double seconds, std::vector<Vec3> offsets);

  void Kill() override;
  std::optional<Vec3> LeavesAt(const Node& moved, Vec3 localPosition) const override;

 private:
  void Begin() override;
  void Show(double share) override;

  Node& node;
  std::vector<Vec3> offsets;
  Vec3 home;
  Vec3 shown;
};

struct SequenceTrack : TweenTrack {
  explicit SequenceTrack(const Object& owner) : TweenTrack(owner, 0, Ease::Linear) {}

  void Add(std::shared_ptr<TweenTrack> step, double start);
  double LastStart() const { return steps.empty() ? 0 : steps.back().start; }
  void Kill() override;
  // By its steps that have yet to end, in turn, even when it loops.
  std::optional<Vec3> LeavesAt(const Node& node, Vec3 localPosition) const override;

 private:
  static constexpr double kBeforeStart = -1;

  struct Step {
    std::shared_ptr<TweenTrack> track;
    double start;
  };

  void Show(double share) override { PlayTo(share * seconds); }
  void Rewind() override { PlayTo(kBeforeStart); }
  void PlayTo(double time);

  std::vector<Step> steps;
  double position = kBeforeStart;
};

}  // namespace brakkovar
