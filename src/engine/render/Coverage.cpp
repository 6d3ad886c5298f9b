/*
 * Finds how much of the picture a draw list covers, in pixels. PixelsReached takes each item's
 * bounds into the world and the camera's view, then joins them into one rectangle;
 * HidesWholePicture tests a single quad against the picture's corners. Both measure by an
 * orthographic camera: the second returns false for any other, and the first expects one.
 */
#include "engine/render/Coverage.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace brakkovar {
namespace {

constexpr int kCorners = 4;
// A pixel is drawn when its centre is covered.
constexpr float kSlack = 0.25F;

Bounds AsPosed(const MeshData& mesh, std::span<const Mat4> joints) {
  constexpr float kWholeWeight = 255;
  Bounds posed;
  for (std::size_t i = 0; i < mesh.weights.size(); ++i) {
    Vec4 sum(0);
    for (int slot = 0; slot < Bytes4::length(); ++slot) {
      const float weight = mesh.weights[i][slot];
      const std::size_t joint = mesh.joints.at(i)[slot];
      // Weights are bytes where 255 is the whole, so 204 and 51 count as 0.8 and 0.2 after the
      // division below. A joint outside the list adds nothing.
      if (weight > 0 && joint < joints.size()) sum += joints[joint] * Vec4(mesh.positions[i], 1) * weight;
    }
    posed.Include(Vec3(sum) / kWholeWeight);
  }
  return posed;
}

Bounds InWorld(const DrawList& list, const DrawList::Item& item) {
  // Without a mesh the item's vertices are already in the world, so toWorld is not applied.
  if (item.mesh == nullptr) {
    Bounds all;
    for (const DrawList::PackedVertex& vertex : list.VerticesOf(item)) all.Include(vertex.position);
    return all;
  }
  const Bounds local =
      item.joints.empty() ? item.mesh->LocalBounds() : AsPosed(item.mesh->Data(), item.joints);
  return local.Transformed(item.toWorld);
}

}  // namespace

// It does when it is one solid quad with a corner beyond each corner of the picture.
bool HidesWholePicture(const DrawList& list, const DrawList::Item& item) {
  const Camera& camera = list.GetCamera();
  if (!item.solid || item.clip || item.vertexCount != kCorners || !camera.IsOrthographic()) return false;
  const Vec2 half = Screen::Size() / 2.0F;
  const auto reaches = [&](Vec2 corner) {
    return std::ranges::any_of(list.VerticesOf(item), [&](const DrawList::PackedVertex& vertex) {
      // The signs of the corner turn outward into positive. On 800x480, a vertex at (-10, 490) is
      // (-410, 250) from the centre, and (410, 250) for the top left corner, which passes 400 and
      // 240.
      const Vec2 outward = (Vec2(camera.WorldToScreenPoint(vertex.position)) - half) * corner;
      return outward.x >= half.x - kSlack && outward.y >= half.y - kSlack;
    });
  };
  return reaches({-1, -1}) && reaches({-1, 1}) && reaches({1, -1}) && reaches({1, 1});
}

Rect PixelsReached(const DrawList& list) {
  const Camera& camera = list.GetCamera();
  const Mat4 toView = camera.ViewMatrix();
  const Vec2 screen = Screen::Size();
  // Starts inside out, so that a list with nothing to draw ends with a size of 0.
  Vec2 min = screen;
  Vec2 max(0);
  for (const DrawList::Item* item : list.Sorted()) {
    const Bounds seen = InWorld(list, *item).Transformed(toView);
    if (seen.IsEmpty()) continue;
    min = glm::min(min, screen / 2.0F + Vec2(seen.min) * camera.PixelsPerUnit());
    max = glm::max(max, screen / 2.0F + Vec2(seen.max) * camera.PixelsPerUnit());
  }
  // Rounds outwards and then clips: from 10.2 to 20.1 becomes 10 to 21, a width of 11.
  min = glm::max(glm::floor(min), 0.0F);
  const Vec2 size = glm::max(glm::min(glm::ceil(max), screen) - min, 0.0F);
  return {min.x, min.y, size.x, size.y};
}

}  // namespace brakkovar
