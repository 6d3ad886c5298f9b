#include "engine/render/particles/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace brakkovar {

BRAK_COMPONENT(TrailRenderer);

void TrailRenderer::Submit(DrawList& list) {
  if (points.size() < 2) return;
  const Node& viewer = list.GetCamera().GetNode();
  const float halfWidth = width * std::abs(GetNode().Scale().x) / 2;

  std::vector<QuadVertex> corners;
  std::array<QuadVertex, 2> previous;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& point = points[i];
    const Vec3 way = points[i > 0 ? i - 1 : 0].position - points[std::min(i + 1, points.size() - 1)].position;
    const Vec3 toViewer =
        list.GetCamera().IsOrthographic() ? -viewer.Forward() : viewer.Position() - point.position;
    const float age = Clamp01(static_cast<float>(Time::Now() - point.time) / life);
    const Vec3 side = Normalized(glm::cross(facing == Facing::Flat ? point.up : toViewer, way)) * halfWidth *
                      widthOverLife.At(age);
    const Color color = colorOverLife.At(age);

    const std::array edge{QuadVertex{point.position - side, {0, age}, color},
                          QuadVertex{point.position + side, {1, age}, color}};
    if (i > 0) corners.insert(corners.end(), {previous[0], previous[1], edge[1], edge[0]});
    previous = edge;
  }
  list.AddWorldQuads(corners, nullptr, SharedMaterial().get());
}

void TrailRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  BRAK_FIELDS(fields, life, width, spacing, facing, widthOverLife, colorOverLife);
  if (life <= 0) throw AssetError("life must be above 0");
}

// The head moves with the node, and stays behind as a point once it is far enough from the one before.
void TrailRenderer::OnAnimate() {
  if (points.size() >= 2 && glm::distance(points[0].position, points[1].position) < spacing) {
    points.pop_front();
  }
  points.push_front({GetNode().Position(), GetNode().Up(), Time::Now()});
  // One point that has run out is kept, so that the tail fades to its very end.
  while (points.size() >= 2 && Time::Now() - points[points.size() - 2].time >= life) points.pop_back();
}

}  // namespace brakkovar
