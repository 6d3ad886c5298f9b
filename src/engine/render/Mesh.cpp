/*
 * Checks and owns triangle data, and derives from it on request a device copy, coarser forms for
 * small sizes on screen, and the open places of a part. Const methods make these and keep them in
 * mutable members for later calls. LetGoOfCopies destroys the device copy and the coarse forms, so
 * references to them must not be kept across it.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/Value.h"
#include "engine/render/Coarsen.h"
#include "engine/render/gl/GpuMesh.h"

namespace brakkovar {
namespace {

// The grids of the coarse forms, as cells along the diagonal of the mesh, from the coarsest up.
constexpr float kGrids[] = {8, 14, 22, 34};
// The largest cell that goes unnoticed, as a share of the picture's height.
constexpr float kUnnoticedCell = 1.0F / 240;
constexpr std::size_t kFewestTrianglesToCoarsen = 100;

void Check(const MeshData& data) {
  const std::size_t count = data.positions.size();
  for (const std::size_t size :
       {data.normals.size(), data.uvs.size(), data.colors.size(), data.joints.size(), data.weights.size()}) {
    if (size != 0 && size != count) throw AssetError("the vertex lists differ in length");
  }
  if (std::ranges::any_of(data.indices, [&](std::uint32_t index) { return index >= count; })) {
    throw AssetError("a triangle names a vertex that is not there");
  }
  for (const MeshData::Part& part : data.parts) {
    if (part.indexCount % 3 != 0 || part.firstIndex + part.indexCount > std::ssize(data.indices)) {
      throw AssetError("a part is not made of whole triangles");
    }
  }
}

}  // namespace

Bytes4 PackColor(const Color& color) {
  // Adding 0.5 rounds to the nearest step: a share of 0.5 gives 128.
  const auto pack = [](float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5F); };
  return {pack(color.r), pack(color.g), pack(color.b), pack(color.a)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() / 2.0F;
  Vec3 reach = kZero;
  // Each axis adds the reach of its transformed half edge, so the box covers every corner: half
  // sizes of 1 turned by 45 degrees about z reach 1.41 in x and y.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

Mesh::Mesh(MeshData given) : data(std::move(given)) {
  // Comes before Check, so that the one part made here is also tested for whole triangles.
  if (data.parts.empty()) data.parts.push_back({0, static_cast<int>(data.indices.size())});
  Check(data);
  for (const Vec3& position : data.positions) bounds.Include(position);
}

Mesh::~Mesh() = default;

const Mesh& Mesh::FormAt(float shareOfPicture) const {
  // A share of 0.05 gives 0.05 * 240 = 12 cells, so the grid of 14 is taken. Above 34 cells no
  // grid is fine enough and the mesh itself is used.
  const float* grid = std::ranges::lower_bound(kGrids, shareOfPicture / kUnnoticedCell);
  if (grid == std::end(kGrids) || data.indices.size() / 3 < kFewestTrianglesToCoarsen) return *this;
  coarseForms.resize(std::size(kGrids));
  std::unique_ptr<Mesh>& form = coarseForms[grid - kGrids];
  if (!form) form = std::make_unique<Mesh>(Coarsen(data, glm::length(bounds.Size()) / *grid));
  return *form;
}

// Edges go by where their ends are rather than by index, since a seam in the texture splits a vertex in two.
const std::vector<Bounds>& Mesh::Gaps(int part) const {
  gaps.resize(data.parts.size());
  std::optional<std::vector<Bounds>>& open = gaps.at(part);
  if (open) return *open;
  using Point = std::tuple<float, float, float>;
  const auto key = [](const Vec3& point) { return Point(point.x, point.y, point.z); };
  std::map<std::pair<Point, Point>, int> uses;
  const MeshData::Part& range = data.parts[part];
  for (int corner = 0; corner < range.indexCount; ++corner) {
    // The third corner's edge goes back to the first: corner 5 pairs with 3.
    const int next = corner % 3 == 2 ? corner - 2 : corner + 1;
    auto ends = std::pair(key(data.positions[data.indices[range.firstIndex + corner]]),
                          key(data.positions[data.indices[range.firstIndex + next]]));
    // Neighbouring triangles run along a shared edge in opposite directions, so the ends are
    // sorted to make both count as one edge.
    if (ends.second < ends.first) std::swap(ends.first, ends.second);
    ++uses[ends];
  }

  // The open edges join up by their ends into the rims of the holes.
  std::map<Point, Point> joinedTo;
  const auto rimOf = [&](Point point) {
    for (auto at = joinedTo.find(point); at != joinedTo.end() && at->second != point;
         at = joinedTo.find(point)) {
      point = at->second;
    }
    return point;
  };
  for (const auto& [ends, count] : uses) {
    if (count == 2) continue;
    joinedTo.try_emplace(ends.first, ends.first);
    joinedTo.try_emplace(ends.second, ends.second);
    // Merges two groups by hanging one root below the other. Edges A-B and B-C link A to B and B
    // to C, so all three points end at C and share a box.
    joinedTo[rimOf(ends.first)] = rimOf(ends.second);
  }
  std::map<Point, Bounds> rims;
  for (const auto& [point, next] : joinedTo) rims[rimOf(point)].Include(std::make_from_tuple<Vec3>(point));
  // Set even when no edge is open, so that a closed part is not worked out again.
  open.emplace();
  for (const auto& [rim, bounds] : rims) open->push_back(bounds);
  return *open;
}

const GpuMesh& Mesh::OnDevice() const {
  if (!uploaded) uploaded = std::make_unique<GpuMesh>(data);
  return *uploaded;
}

void Mesh::LetGoOfCopies() const {
  uploaded.reset();
  coarseForms.clear();
}

}  // namespace brakkovar
