// A box on a node that fingers and the mouse can reach: the base of buttons and scroll areas.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class Touchable : public Component {
 public:
  // The hit box in the node's own units. Unless it is set, it is that of the first sprite on or below the
  // node.
  Vec2 Size() const;
  void SetSize(Vec2 value) { size = value; }
  Vec3 Centre() const { return GetNode().ToWorld(Vec3(offset, 0)); }

  // While the hit box is off, pointers pass through it.
  bool IsHittable() const { return hittable; }
  void SetHittable(bool value) { hittable = value; }

  // Whether a pointer in the right place would reach it: it is live and hittable, no gate above it is
  // closed, and a camera casts its rays at its layer.
  bool Responds() const;
  // Whether a point of the world lies in the box and is not cut away by a mask.
  bool Covers(Vec2 point) const;

  void Describe(Fields& fields) override;

 private:
  friend class Pointers;

  // Points are in world units. Every press ends in one release, which has no point when it was called off.
  virtual void OnPress(Vec2 point) = 0;
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnRelease(std::optional<Vec2> point) = 0;

  std::optional<Vec2> size;
  Vec2 offset{0};
  bool hittable = true;
};

// While it is closed, nothing on or below its node responds.
class InputGate : public Component {
 public:
  bool isOpen = true;
};

}  // namespace brakkovar
