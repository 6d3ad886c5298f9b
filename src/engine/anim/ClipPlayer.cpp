/*
 * Binds a model's animated nodes by name, then writes a blended pose to them on each Advance. Play
 * must come before Advance, which reads the clip that Play stored.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/render/Model.h"

namespace brakkovar {
namespace {

// The root may bear the name of one of the model's nodes, so it counts last.
Ref<Node> FindNamed(Node& root, const std::string& name) {
  Ref<Node> found;
  root.ForEachInTree([&](Node& node) {
    // A match below the root replaces the root, but the first such match is kept.
    if (node.Name() == name && (!found || found.Is(root))) found = node;
  });
  return found;
}

Pose Blend(const Pose& from, const Pose& to, float share) {
  return {Lerp(from.position, to.position, share), Lerp(from.rotation, to.rotation, share),
          Lerp(from.scale, to.scale, share)};
}

}  // namespace

ClipPlayer::ClipPlayer(const Model& model, Node& root) {
  for (const Model::Part& part : model.nodes) bones.push_back({.rest = part.rest, .shown = part.rest});
  for (const Clip& each : model.clips) {
    for (const Track& track : each.tracks) {
      Ref<Node>& node = bones[track.node].node;
      if (!node) node = FindNamed(root, model.nodes[track.node].name);
    }
  }
}

void ClipPlayer::Play(const Clip& next, bool loop, float fadeSeconds) {
  // Only the address is kept, so the clip must stay alive while it plays.
  clip = &next;
  loops = loop;
  time = 0;
  fadeLength = fadeSeconds;
  fadeTime = 0;
  // Copies the pose last shown, even one in mid-fade, so the new fade starts without a jump.
  for (Bone& bone : bones) bone.fadingFrom = bone.shown;
}

void ClipPlayer::Advance(float seconds, float clipSpeed) {
  time += seconds * clipSpeed;
  // A negative step still moves the fade forward.
  fadeTime += std::abs(seconds);

  // glm::mod keeps backward play in range: time -0.5 in a clip of length 2 becomes 1.5.
  const float clipTime = loops && clip->length > 0 ? glm::mod(time, clip->length) : time;
  // Starting from rest keeps parts that this clip has no track for from holding the previous
  // clip's values.
  for (Bone& bone : bones) bone.shown = bone.rest;
  for (const Track& track : clip->tracks) track.Apply(clipTime, bones[track.node].shown);

  for (Bone& bone : bones) {
    Node* node = bone.node.Get();
    if (node == nullptr) continue;
    // A fade length of 0 fails this test at once, so smoothstep never gets two equal edges.
    if (fadeTime < fadeLength) {
      bone.shown = Blend(bone.fadingFrom, bone.shown, glm::smoothstep(0.0F, fadeLength, fadeTime));
    }
    node->SetLocalPosition(bone.shown.position);
    node->SetLocalRotation(bone.shown.rotation);
    node->SetLocalScale(bone.shown.scale);
  }
}

}  // namespace brakkovar
