/*
 * Edits a road's way-points and derives the smooth path from them. The child nodes hold the
 * positions, pointTranList holds them in path order, and smoothPath is a snapshot that has to be
 * rebuilt after each change. Both adjustments put colliders on the road model for their rays and
 * take them off at the end.
 */
#include "race/authoring/RoadPoint.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/DebugDraw.h"
#include "race/authoring/RoadSurvey.h"
#include "race/road/QuilletPath.h"

namespace brakkovar {

BRAK_COMPONENT(RoadPoint);

void RoadPoint::Describe(Fields& fields) {
  BRAK_FIELDS(fields, isLoop, sampleDis, roadModel);
}

void RoadPoint::OnFrame() {
  constexpr Color kBlue{0, 0, 1, 1};
  for (std::size_t i = 1; i < smoothPath.size(); ++i) {
    DebugDraw::Line(smoothPath[i - 1], smoothPath[i], kBlue);
  }
}

void RoadPoint::GetPointList() {
  pointTranList = GetNode().Children();
  // Closes the path: children A, B, C become A, B, C, A. The last entry is the same node as the
  // first, not a copy of it.
  if (isLoop && !pointTranList.empty()) pointTranList.push_back(pointTranList.front());
}

std::vector<Vec3> RoadPoint::Positions() const {
  std::vector<Vec3> positions;
  for (const Ref<Node>& point : pointTranList) positions.push_back(point->Position());
  return positions;
}

void RoadPoint::UpdateSmoothPath() {
  // Reads pointTranList, so call GetPointList first when children were added or removed.
  smoothPath = QuilletPath::GetSmoothPath(Positions());
}

// On the surface as it is: a ray that starts inside a convex hull does not see it.
void RoadPoint::AdjustPointVetical() {
  AddMeshCollider(false);
  for (const Ref<Node>& point : GetNode().Children()) {
    point->SetPosition(RoadSurvey::SnapVertically(point->Position()));
  }
  UpdateSmoothPath();
  RemoveMeshCollider();
}

void RoadPoint::AdjustPointHorizontal() {
  AddMeshCollider(false);
  // The closing copy of a loop is the first way-point, which stays where it is.
  std::vector<Vec3> positions = Positions();
  positions.resize(std::min(positions.size(), static_cast<std::size_t>(GetNode().ChildCount())));
  RoadSurvey::CentreBetweenSides(positions, RoadSurvey::Rays::Drawn);
  // CentreBetweenSides changed just the copied positions, so they are written back to the nodes
  // here.
  for (std::size_t i = 1; i < positions.size(); ++i) pointTranList[i]->SetPosition(positions[i]);
  UpdateSmoothPath();
  RemoveMeshCollider();
}

void RoadPoint::GetSamplePoint() {
  // Without a path there is nothing to sample, and the old way-points are kept.
  if (smoothPath.empty()) return;
  for (const Ref<Node>& point : GetNode().Children()) point->DestroyNow();

  AddPoint(0);
  float length = 0;
  for (std::size_t i = 1; i < smoothPath.size(); ++i) {
    length += glm::distance(smoothPath[i - 1], smoothPath[i]);
    // The child count serves as the number of the next mark, so the old children must be gone by
    // now. With samples 4 apart and sampleDis 10, points arise at lengths 0, 12 and 24, the first
    // samples past 10 and 20.
    if (length > sampleDis * static_cast<float>(GetNode().ChildCount())) AddPoint(i);
  }
  // The list still refers to the destroyed nodes, so it is renewed before the path is rebuilt from
  // it.
  GetPointList();
  UpdateSmoothPath();
}

void RoadPoint::AddPoint(std::size_t sample) {
  GetNode().CreateChild(fmt::format("Point{}", sample)).SetPosition(smoothPath[sample]);
}

void RoadPoint::AddMeshCollider(bool isConvex) {
  RoadSurvey::AddMeshColliders(roadModel, isConvex);
}

void RoadPoint::RemoveMeshCollider() {
  RoadSurvey::RemoveMeshColliders(roadModel);
}

}  // namespace brakkovar
