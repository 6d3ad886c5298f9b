/*
 * Builds quads as runs of four vertices in the node's space and turns them into world vertices for
 * a draw list. The corner order set by AppendQuad is what PaintQuads counts on to tell the lower
 * corners from the upper.
 */
#include "engine/sprites/Quads.h"

#include "engine/render/Camera.h"

namespace brakkovar {

void AppendQuad(std::vector<QuadVertex>& vertices, const Rect& area, const Rect& uv, const Color& top,
                const Color& bottom) {
  const float right = area.x + area.width;
  const float upper = area.y + area.height;
  // The area grows upwards and uv downwards, so the lower corners take the larger v.
  vertices.insert(vertices.end(), {{{right, area.y, 0}, {uv.x + uv.width, uv.y + uv.height}, bottom},
                                   {{area.x, area.y, 0}, {uv.x, uv.y + uv.height}, bottom},
                                   {{area.x, upper, 0}, {uv.x, uv.y}, top},
                                   {{right, upper, 0}, {uv.x + uv.width, uv.y}, top}});
}

void PaintQuads(std::span<QuadVertex> vertices, const Color& top, const Color& bottom) {
  // Vertex 5 is corner 1 of the second quad and gets the bottom colour; vertex 6 is corner 2 and
  // gets the top one.
  for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].color = i % kQuadCorners < 2 ? bottom : top;
}

bool IsInView(const DrawList& list, const Node& node, const Rect& area) {
  const Mat4& world = node.WorldMatrix();
  const Vec3 centre = node.ToWorld({area.x + area.width / 2, area.y + area.height / 2, 0});
  // Half the size of the upright box around the rectangle, however the node is turned. A 2 by 1
  // rectangle after a quarter turn reaches 0.5 across and 1 up.
  const Vec3 reach = (glm::abs(Vec3(world[0])) * area.width + glm::abs(Vec3(world[1])) * area.height) / 2.0F;
  return list.IsInView(Bounds{centre - reach, centre + reach});
}

void AddQuadsOnPixels(DrawList& list, const Node& node, std::span<const QuadVertex> vertices,
                      const Texture& texture, const Material* material, float opacity) {
  const Camera& camera = list.GetCamera();
  Vec3 shift = kZero;
  if (camera.IsOrthographic()) {
    const Vec2 onScreen = camera.WorldToScreenPoint(node.Position());
    // A node at pixel 10.3 with 2 pixels to the unit moves by -0.15. All vertices share the shift,
    // so distances between glyphs stay as laid out.
    shift = Vec3((glm::round(onScreen) - onScreen) / camera.PixelsPerUnit(), 0);
  }
  std::vector<QuadVertex> inWorld(vertices.begin(), vertices.end());
  for (QuadVertex& vertex : inWorld) {
    vertex.position = node.ToWorld(vertex.position) + shift;
    vertex.color.a *= opacity;
  }
  list.AddWorldQuads(inWorld, &texture, material);
}

}  // namespace brakkovar
