#include "engine/render/Mesh.h"

#include <algorithm>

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
  const auto pack = [](float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5F); };
  return {pack(color.r), pack(color.g), pack(color.b), pack(color.a)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() / 2.0F;
  Vec3 reach = kZero;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

Mesh::Mesh(MeshData given) : data(std::move(given)) {
  if (data.parts.empty()) data.parts.push_back({0, static_cast<int>(data.indices.size())});
  Check(data);
  for (const Vec3& position : data.positions) bounds.Include(position);
}

Mesh::~Mesh() = default;

const Mesh& Mesh::FormAt(float shareOfPicture) const {
  const float* grid = std::ranges::lower_bound(kGrids, shareOfPicture / kUnnoticedCell);
  if (grid == std::end(kGrids) || data.indices.size() / 3 < kFewestTrianglesToCoarsen) return *this;
  coarseForms.resize(std::size(kGrids));
  std::unique_ptr<Mesh>& form = coarseForms[grid - kGrids];
  if (!form) form = std::make_unique<Mesh>(Coarsen(data, glm::length(bounds.Size()) / *grid));
  return *form;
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
