// Poses the nodes of one copy of a model. A new clip fades in from whatever pose was last shown, so a fade
// can be cut short by another without a jump.
#pragma once

#include <vector>

#include "engine/anim/Clip.h"
#include "engine/scene/Node.h"

namespace brakkovar {

class Model;

class ClipPlayer {
 public:
  // Finds the model's animated nodes by name, at and below `root`.
  ClipPlayer(const Model& model, Node& root);

  void Play(const Clip& next, bool loop, float fadeSeconds);
  // The clip runs `clipSpeed` times as fast as the fade.
  void Advance(float seconds, float clipSpeed);
  // 1 at the end of the clip's first run.
  float NormalizedTime() const { return clip->length > 0 ? time / clip->length : 1; }

 private:
  struct Bone {
    Ref<Node> node;  // empty when no clip moves it
    Pose rest;
    Pose shown;
    Pose fadingFrom;
  };

  std::vector<Bone> bones;  // one for each node of the model
  const Clip* clip = nullptr;
  bool loops = false;
  float time = 0;
  float fadeLength = 0;
  float fadeTime = 0;
};

}  // namespace brakkovar
