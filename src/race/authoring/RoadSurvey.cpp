/*
 * Casts rays at a road model to move points onto its surface or to its middle. The rays need
 * colliders, so a caller adds them first and removes them afterwards. A missing model is logged
 * and skipped, and a point whose rays find nothing usable stays where it is.
 */
#include "race/authoring/RoadSurvey.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshRenderer.h"

namespace brakkovar {

namespace {

constexpr float kSideReach = 60;
constexpr float kRaySeconds = 100;
constexpr Color kGrey{0.5, 0.5, 0.5, 1};
constexpr Color kCyan{0, 1, 1, 1};

bool IsThere(const Ref<Node>& model) {
  if (!model) Log::Info("No Road Model");
  return static_cast<bool>(model);
}

}  // namespace

void RoadSurvey::AddMeshColliders(const Ref<Node>& model, bool isConvex) {
  if (!IsThere(model)) return;
  for (const Ref<MeshRenderer>& renderer : model->GetComponentsInChildren<MeshRenderer>()) {
    const Ref<MeshCollider> existing = renderer->GetComponent<MeshCollider>();
    // Keeps a repeated call from stacking colliders. A disabled one does not count, so that
    // renderer gets another.
    if (existing && existing->IsEnabled()) continue;
    const Mesh& mesh = *renderer->GetMesh();
    renderer->GetNode().AddComponent<MeshCollider>().SetMesh(mesh.Positions(), mesh.Indices(), isConvex);
  }
}

void RoadSurvey::RemoveMeshColliders(const Ref<Node>& model) {
  if (!IsThere(model)) return;
  // Takes off the mesh colliders the model had before as well.
  for (const Ref<MeshCollider>& collider : model->GetComponentsInChildren<MeshCollider>()) collider->Remove();
}

Vec3 RoadSurvey::SnapVertically(Vec3 point) {
  const auto above = Physics::Raycast(point, kUp);
  const auto below = Physics::Raycast(point, -kUp);
  // On a tie the surface above wins: 2 above and 3 below gives the one above.
  if (above && (!below || above->distance <= below->distance)) return above->point;
  return below ? below->point : point;
}

void RoadSurvey::CentreBetweenSides(std::span<Vec3> points, Rays rays) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    Vec3& point = points[i];
    // The previous point has already been centred, so the order of the points affects the result.
    // Neighbours must differ horizontally, or there is no sideways direction.
    const Vec3 side = Normalized(glm::cross(point - points[i - 1], kUp));
    // Both rays start 60 out and run inward, so they meet the outer faces of the road.
    const auto left = Physics::Raycast(point + side * kSideReach, -side);
    const auto right = Physics::Raycast(point - side * kSideReach, side);
    if (rays == Rays::Drawn) {
      DebugDraw::Line(point + side * kSideReach, point, kGrey, kRaySeconds);
      DebugDraw::Line(point - side * kSideReach, point, kCyan, kRaySeconds);
    }
    if (left && right) {
      // Hits at 8 on one side and 4 on the other shift the point by 2 toward the first.
      point = (left->point + right->point) / 2.0F;
    } else {
      Log::Info("Point check Error");
    }
  }
}

}  // namespace brakkovar
