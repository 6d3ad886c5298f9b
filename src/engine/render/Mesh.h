// Triangles that never change, in parts that each take one material. The vertices stay readable, for mesh
// colliders, and go to the device when the mesh is first drawn.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace brakkovar {

using Bytes4 = glm::vec<4, std::uint8_t>;

Bytes4 PackColor(const Color& color);

// A box along the axes. It starts empty.
struct Bounds {
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.0F; }
  Vec3 Size() const { return max - min; }
  // The box around this one once it has been transformed.
  Bounds Transformed(const Mat4& matrix) const;

  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};
};

struct MeshData {
  struct Part {
    int firstIndex = 0;
    int indexCount = 0;
  };

  // Every list but the positions may be empty.
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Bytes4> colors;
  std::vector<Bytes4> joints;
  std::vector<Bytes4> weights;
  // Three to a triangle, clockwise as seen from the front.
  std::vector<std::uint32_t> indices;
  // Without any, the whole mesh is one part.
  std::vector<Part> parts;
};

class GpuMesh;

class Mesh {
 public:
  // Throws AssetError for lists that do not fit together.
  explicit Mesh(MeshData data);
  ~Mesh();

  const MeshData& Data() const { return data; }
  const std::vector<Vec3>& Positions() const { return data.positions; }
  const std::vector<std::uint32_t>& Indices() const { return data.indices; }
  const Bounds& LocalBounds() const { return bounds; }
  // Where the part is open: a box round each run of joined edges that only one of its triangles has. None for
  // a part that is closed all round. Worked out when it is first asked for.
  const std::vector<Bounds>& Gaps(int part) const;

  // The cheapest form of the mesh that looks the same when the diagonal of its bounds is this share of the
  // picture's height. Each form is made when it is first asked for.
  const Mesh& FormAt(float shareOfPicture) const;

  // For the renderer.
  const GpuMesh& OnDevice() const;
  // The copy on the device and the coarse forms, which are made again when they are next wanted.
  void LetGoOfCopies() const;

 private:
  MeshData data;
  Bounds bounds;
  mutable std::unique_ptr<GpuMesh> uploaded;
  mutable std::vector<std::unique_ptr<Mesh>> coarseForms;
  mutable std::vector<std::optional<std::vector<Bounds>>> gaps;
};

}  // namespace brakkovar
