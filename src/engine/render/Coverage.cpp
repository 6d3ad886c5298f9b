#include "engine/render/Coverage.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace brakkovar {
namespace {

constexpr int kCorners = 4;
// A pixel is drawn when its centre is covered.
constexpr float kSlack = 0.25F;

// A skinned vertex lies between the places where its joints would each put it.
Bounds InWorld(const DrawList& list, const DrawList::Item& item) {
  Bounds all;
  if (item.mesh == nullptr) {
    for (const DrawList::PackedVertex& vertex : list.VerticesOf(item)) all.Include(vertex.position);
    return all;
  }
  if (item.joints.empty()) return item.mesh->LocalBounds().Transformed(item.toWorld);
  for (const Mat4& joint : item.joints) {
    const Bounds moved = item.mesh->LocalBounds().Transformed(item.toWorld * joint);
    all.Include(moved.min);
    all.Include(moved.max);
  }
  return all;
}

}  // namespace

// It does when it is one solid quad with a corner beyond each corner of the picture.
bool HidesWholePicture(const DrawList& list, const DrawList::Item& item) {
  const Camera& camera = list.GetCamera();
  if (!item.solid || item.clip || item.vertexCount != kCorners || !camera.IsOrthographic()) return false;
  const Vec2 half = Screen::Size() / 2.0F;
  const auto reaches = [&](Vec2 corner) {
    return std::ranges::any_of(list.VerticesOf(item), [&](const DrawList::PackedVertex& vertex) {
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
  Vec2 min = screen;
  Vec2 max(0);
  for (const DrawList::Item* item : list.Sorted()) {
    const Bounds seen = InWorld(list, *item).Transformed(toView);
    if (seen.IsEmpty()) continue;
    min = glm::min(min, screen / 2.0F + Vec2(seen.min) * camera.PixelsPerUnit());
    max = glm::max(max, screen / 2.0F + Vec2(seen.max) * camera.PixelsPerUnit());
  }
  min = glm::max(glm::floor(min), 0.0F);
  const Vec2 size = glm::max(glm::min(glm::ceil(max), screen) - min, 0.0F);
  return {min.x, min.y, size.x, size.y};
}

}  // namespace brakkovar
