/*
 * Converts points between the world and the picture, and lists cameras for Main and All. OnCreate
 * adds each camera to a shared list, and both lookups skip those that are gone or not live.
 * PixelsPerUnit gives the orthographic scale; UnitsPerPixelAt extends it to perspective, and the
 * point and ray conversions are built on that.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Forever.h"
#include "engine/platform/Screen.h"

namespace brakkovar {
namespace {

constexpr int kLayerCount = 32;

std::vector<Ref<Camera>>& Created() {
  return Forever<std::vector<Ref<Camera>>>();
}

LayerMask MaskOfAll(const std::vector<int>& layers) {
  LayerMask mask = 0;
  for (const int layer : layers) {
    if (layer < 0 || layer >= kLayerCount) throw AssetError("layers: expected layers from 0 to 31");
    mask |= MaskOf(layer);
  }
  return mask;
}

}  // namespace

BRAK_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
  // If several cameras carry the tag, the one created first wins.
  for (const Ref<Camera>& camera : Created()) {
    if (camera && camera->IsLive() && camera->GetNode().Tag() == "MainCamera") return camera;
  }
  return {};
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> live = Created();
  std::erase_if(live, [](const Ref<Camera>& camera) { return !camera || !camera->IsLive(); });
  // A stable sort, so cameras of equal depth draw in the order they were created.
  std::ranges::stable_sort(live, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return live;
}

Vec2 Camera::VisibleSize() const {
  return Screen::Size() / PixelsPerUnit();
}

float Camera::PixelsPerUnit() const {
  const Vec2 fit = Screen::Size() / viewSize;
  // The smaller scale keeps all of viewSize in view. On a 1000x480 screen, 800x480 units fit at
  // 1.25 and 1, so 1 is used and 1000x480 units are seen.
  return std::min(fit.x, fit.y);
}

Mat4 Camera::ViewMatrix() const {
  // Moves the world by the camera's position first, then turns it. The node's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  if (!IsOrthographic()) {
    return glm::perspective(glm::radians(fieldOfView), Screen::Aspect(), nearClip, farClip);
  }
  const Vec2 half = VisibleSize() / 2.0F;
  return glm::ortho(-half.x, half.x, -half.y, half.y, -farClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 seen = ViewMatrix() * Vec4(world, 1);
  const float unitsPerPixel = UnitsPerPixelAt(seen.z);
  // In a perspective camera's own plane a pixel spans nothing, so such a point is put at the
  // centre rather than divided by zero.
  const Vec2 offCenter = unitsPerPixel != 0 ? Vec2(seen) / unitsPerPixel : Vec2(0);
  return {Screen::Size() / 2.0F + offCenter, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 offCenter = (Vec2(screen) - Screen::Size() / 2.0F) * UnitsPerPixelAt(screen.z);
  return GetNode().Position() + GetNode().Rotation() * Vec3(offCenter, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const float start = IsOrthographic() ? -farClip : nearClip;
  const Vec3 origin = ScreenToWorldPoint({screen, start});
  return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

float Camera::UnitsPerPixelAt(float distance) const {
  if (IsOrthographic()) return 1 / PixelsPerUnit();
  // With a field of view of 90 degrees, 10 units away and 500 pixels high, this is 2 * 10 * 1 /
  // 500 = 0.04.
  return 2 * distance * std::tan(glm::radians(fieldOfView) / 2) / Screen::Size().y;
}

void Camera::Describe(Fields& fields) {
  std::optional<std::vector<int>> layers;
  BRAK_FIELDS(fields, projection, fieldOfView, viewSize, nearClip, farClip, depth, layers, clear, background);
  // Without "layers" the mask stays as it was; an empty list makes it 0, and the camera sees
  // nothing.
  if (layers) cullingMask = MaskOfAll(*layers);
}

void Camera::OnCreate() {
  std::erase(Created(), nullptr);
  Created().emplace_back(this);
}

}  // namespace brakkovar
