// A view of the world. Cameras draw their layers one after another, from the lowest depth up.
//
// Screen points are pixels of the game's picture, from its bottom left corner.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

class Camera : public Component {
 public:
  // An orthographic camera has its node at the centre of the picture and at least `viewSize` units in view.
  BRAK_NESTED_ENUM(Projection, Perspective, Orthographic);
  // What is wiped before the camera draws. The first camera of a frame always wipes the colour, unless a sky
  // that it draws covers all of it.
  BRAK_NESTED_ENUM(Clear, Color, Depth, Nothing);

  // The live camera whose node is tagged "MainCamera".
  static Ref<Camera> Main();
  // The live cameras, in drawing order.
  static std::vector<Ref<Camera>> All();

  bool IsOrthographic() const { return projection == Projection::Orthographic; }
  bool Sees(int layer) const { return (cullingMask & MaskOf(layer)) != 0; }
  // The units in view of an orthographic camera, at the screen's present shape.
  Vec2 VisibleSize() const;
  float PixelsPerUnit() const;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  // The z of a screen point is its distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  void Describe(Fields& fields) override;

  Projection projection = Projection::Perspective;
  float fieldOfView = 60;  // vertical
  Vec2 viewSize{800, 480};
  float nearClip = 0.3F;  // perspective only: an orthographic camera sees `farClip` ahead and behind
  float farClip = 1000;
  int depth = 0;
  LayerMask cullingMask = kAllLayers;  // "layers": [5, 11] in a prefab
  Clear clear = Clear::Depth;
  Color background = kBlack;

 protected:
  void OnCreate() override;

 private:
  float UnitsPerPixelAt(float distance) const;
};

}  // namespace brakkovar
