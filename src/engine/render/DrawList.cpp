/*
 * Gathers what one camera will draw and puts it in drawing order. Begin takes the camera's eye and
 * view planes and empties the list; Add then hands the list to a renderer, whose quads are moved
 * to world space and packed into one shared vertex array, while meshes are kept by reference.
 * Quads out of view are dropped here, but meshes are not tested. Sort fills a list of pointers
 * into the items, so nothing may be added after it, and that list must not be read between Begin
 * and Sort.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/Forever.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace brakkovar {
namespace {

struct PlainSprites {
  Material material{"Sprite"};
};

// The role comes first, so a see-through sky still counts as sky. Otherwise either alpha is
// enough: an opaque material with a tint of 0.5 alpha is blended.
DrawList::Stage StageOf(const Material& material, const Color& tint) {
  if (material.shader->role == Shader::Role::Sky) return DrawList::Stage::Sky;
  return material.IsTransparent() || tint.a < 1 ? DrawList::Stage::Blended : DrawList::Stage::Opaque;
}

}  // namespace

void DrawList::AddQuads(std::span<const QuadVertex> corners, const Texture* texture,
                        const Material* material) {
  AppendQuads(corners, current->GetNode().WorldMatrix(), texture, material);
}

// Does not touch the current renderer, so it also works outside Add, where items get order 0 and
// no clip.
void DrawList::AddWorldQuads(std::span<const QuadVertex> corners, const Texture* texture,
                             const Material* material) {
  AppendQuads(corners, Mat4(1), texture, material);
}

void DrawList::AppendQuads(std::span<const QuadVertex> corners, const Mat4& toWorld, const Texture* texture,
                           const Material* material) {
  Item item = common;
  item.material = material != nullptr ? material : &Forever<PlainSprites>().material;
  item.texture = texture != nullptr ? texture : item.material->texture.get();
  item.firstVertex = static_cast<int>(vertices.size());
  // Corners past the last whole quad are not drawn: 10 corners count as 8.
  item.vertexCount = static_cast<int>(corners.size() / 4 * 4);

  Bounds bounds;
  float leastAlpha = 1;
  float mostAlpha = 0;
  for (const QuadVertex& corner : corners) {
    const Vec3 position = toWorld * Vec4(corner.position, 1);
    vertices.push_back({position, corner.uv, PackColor(corner.color), corner.uv2});
    bounds.Include(position);
    leastAlpha = std::min(leastAlpha, corner.color.a);
    mostAlpha = std::max(mostAlpha, corner.color.a);
  }
  // The vertices went in before their bounds and alpha were known, so quads that cannot show take
  // them back. Without corners mostAlpha stays 0, which ends here too.
  if (mostAlpha <= 0 || !IsInView(bounds)) {
    vertices.resize(item.firstVertex);
    return;
  }
  item.distance = glm::distance(eye, bounds.Center());
  item.reach = bounds;
  // A single corner at 0.9 alpha brings leastAlpha below 1 and is enough to let the background
  // through.
  item.solid = item.texture != nullptr && item.texture->IsOpaque() && !item.material->fillTexture &&
               leastAlpha * item.material->color.a >= 1 &&
               item.material->shader->role != Shader::Role::Additive;
  items.push_back(item);
}

void DrawList::AddMesh(const Mesh& mesh, int part, const Material& material, const Mat4& toWorld,
                       std::span<const Mat4> joints, const Color& tint) {
  if (material.color.a * tint.a <= 0) return;
  Item& item = items.emplace_back(common);
  item.stage = StageOf(material, tint);
  item.distance = glm::distance(eye, Vec3(toWorld * Vec4(mesh.LocalBounds().Center(), 1)));
  if (joints.empty()) item.reach = mesh.LocalBounds().Transformed(toWorld);
  item.material = &material;
  item.texture = material.texture.get();
  item.mesh = &mesh;
  item.part = part;
  item.toWorld = toWorld;
  item.joints = joints;
  item.tint = tint;
  hasMeshes = true;
}

bool DrawList::IsInView(const Bounds& worldBounds) const {
  if (worldBounds.IsEmpty()) return false;
  const Vec3 center = worldBounds.Center();
  const Vec3 half = worldBounds.Size() / 2.0F;
  // For each plane this takes the corner of the box that lies farthest inward; if even that is
  // outside, so is the box. With inward (1, 0, 0), w 5, center x -6 and half x 2, the sum is 1 and
  // the box passes. A box near an edge of the view may pass without being seen.
  return std::ranges::all_of(frustum, [&](const Vec4& plane) {
    const Vec3 inward = plane;
    return glm::dot(inward, center) + glm::dot(glm::abs(inward), half) + plane.w >= 0;
  });
}

float DrawList::ApparentSize(const Bounds& localBounds, const Mat4& toWorld) const {
  if (camera->IsOrthographic()) return std::numeric_limits<float>::infinity();
  const float diagonal = glm::length(Vec3(toWorld * Vec4(localBounds.Size(), 0)));
  const float distance = glm::distance(eye, Vec3(toWorld * Vec4(localBounds.Center(), 1)));
  // The divisor is the height seen at that distance: a diagonal of 2 at distance 10 in a 90 degree
  // view gives 2 / 20, or 0.1.
  return diagonal /
         (2 * std::max(distance, camera->nearClip) * std::tan(glm::radians(camera->fieldOfView) / 2));
}

void DrawList::Begin(const Camera& viewer) {
  camera = &viewer;
  eye = viewer.GetNode().Position();
  const Mat4 toClip = viewer.ProjectionMatrix() * viewer.ViewMatrix();
  // A point is in view when each clip coordinate lies between -w and w, which makes two planes per
  // axis. The first four are the sides, on which SkyFillsPicture relies. They are not scaled to
  // unit length, as only the sign of a test counts.
  for (int axis = 0; axis < 3; ++axis) {
    frustum[2 * axis] = glm::row(toClip, 3) + glm::row(toClip, axis);
    frustum[2 * axis + 1] = glm::row(toClip, 3) - glm::row(toClip, axis);
  }
  common = {};
  items.clear();
  vertices.clear();
  hasMeshes = false;
}

void DrawList::Add(Renderer& renderer, const std::optional<Rect>& clip) {
  current = &renderer;
  common.order = renderer.SortingOrder();
  common.clip = clip;
  renderer.Submit(*this);
  // What is added without a renderer must not inherit this order or clip.
  common = {};
}

// Opaque things go from near to far, so that hidden pixels are never shaded.
void DrawList::Sort() {
  KeepCopiesTogether();
  sorted.clear();
  for (const Item& item : items) sorted.push_back(&item);

  const bool byDistance = !camera->IsOrthographic();
  const auto rank = [&](const Item* item) {
    // The order is ignored here; after the distance, the part keeps like parts of the copies side
    // by side.
    if (item->stage == Stage::Opaque) return std::tuple(item->stage, 0, item->distance, item->part);
    // Negated, distances 9 and 4 become -9 and -4, so the farther is drawn first. Where this is
    // false the order alone decides, and the stable sort keeps ties as they were added.
    const bool farFirst = byDistance && item->stage == Stage::Blended;
    return std::tuple(item->stage, item->order, farFirst ? -item->distance : 0.0F, 0);
  };
  std::ranges::stable_sort(sorted, {}, rank);
}

// All opaque copies of a mesh count as being as near as the nearest, and so end up in one draw call.
void DrawList::KeepCopiesTogether() {
  std::map<const Mesh*, float> nearest;
  for (const Item& item : items) {
    if (item.stage != Stage::Opaque) continue;
    // An entry that is already there is left alone by emplace, so copies at 12, 5 and 30 all end
    // at 5.
    float& distance = nearest.emplace(item.mesh, item.distance).first->second;
    distance = std::min(distance, item.distance);
  }
  for (Item& item : items) {
    if (item.stage == Stage::Opaque) item.distance = nearest[item.mesh];
  }
}

// A sky is drawn around the eye, at the far end of the depth range. One that holds the eye beyond the near
// plane, lets nothing through, not even by a masked texture, and has no gap in view is behind every pixel.
// Its places are taken from the eye, and what is in view by direction goes by the four sides of the view
// alone.
bool DrawList::SkyFillsPicture(std::size_t first) const {
  if (camera->IsOrthographic()) return false;
  // A hole lies within the box round its rim.
  const auto gapInView = [&](const Item& item) {
    return std::ranges::any_of(item.mesh->Gaps(item.part), [&](const Bounds& gap) {
      const Bounds seen = gap.Transformed(item.toWorld);
      const Vec3 center = seen.Center();
      const Vec3 half = seen.Size() / 2.0F;
      return std::ranges::all_of(std::span(frustum).first(4), [&](const Vec4& plane) {
        const Vec3 inward = plane;
        // The planes' w is left out because the sides meet at the eye, the origin of these places.
        return glm::dot(inward, center) + glm::dot(glm::abs(inward), half) >= 0;
      });
    });
  };
  const auto fills = [&](const Item* item) {
    // The least distance from the eye to the box along each axis: a box from -20 to 300 leaves 20
    // on that one.
    const Vec3 room = glm::min(-item->reach.min, item->reach.max);
    return item->stage == Stage::Sky && item->mesh != nullptr && !item->clip &&
           !item->material->IsTransparent() && item->material->alphaMode == Material::AlphaMode::Opaque &&
           item->joints.empty() && !item->reach.IsEmpty() &&
           glm::all(glm::greaterThan(room, Vec3(camera->nearClip))) && !gapInView(*item);
  };
  return std::ranges::any_of(std::span(sorted).subspan(std::min(first, sorted.size())), fills);
}

bool DrawList::HasSky(std::size_t first) const {
  return std::ranges::any_of(std::span(sorted).subspan(std::min(first, sorted.size())),
                             [](const Item* item) { return item->stage == Stage::Sky; });
}

std::span<const DrawList::PackedVertex> DrawList::VerticesOf(const Item& item) const {
  return std::span(vertices).subspan(item.firstVertex, item.vertexCount);
}

}  // namespace brakkovar
