// Vertices on the device, laid out as Shaders/Surface.glsl takes them.
#pragma once

#include <span>

#include "engine/render/DrawList.h"

namespace brakkovar {

// Where one copy of a mesh is drawn, and in what tint.
struct Placement {
  glm::mat3x4 rows;
  Color tint;
};

// One layout for all meshes, since drivers compile a shader anew for each layout that it meets.
struct MeshVertex {
  Vec3 position;
  Vec2 uv;
  Bytes4 color{255};
  Vec3 normal = kUp;
  Bytes4 joints;
  Bytes4 weights{255, 0, 0, 0};
};

// A vertex array with its buffers: vertices, indices, and the placements of the copies to draw.
class VertexArray {
 public:
  VertexArray();
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;
  ~VertexArray();

  void Bind() const;

 protected:
  void Place(std::span<const Placement> placements) const;

  unsigned array = 0;
  unsigned vertices = 0;
  unsigned indices = 0;
  unsigned copies = 0;
  // Bytes allotted to the buffers that are streamed.
  std::size_t verticesRoom = 0;
  std::size_t indicesRoom = 0;
  mutable std::size_t copiesRoom = 0;
};

class GpuMesh : public VertexArray {
 public:
  explicit GpuMesh(const MeshData& data);

  void Draw(const MeshData::Part& part, std::span<const Placement> placements) const;
};

// Small meshes of different shapes, sent anew for every draw call. Each vertex brings the placement of its
// copy, so that the shader does with them all that it does with copies of one mesh.
class MeshStream : public VertexArray {
 public:
  MeshStream();

  void Add(const MeshData& data, const MeshData::Part& part, const Placement& placement);
  // Draws all that was added since the last time.
  void Draw();

 private:
  std::vector<MeshVertex> pending;
  std::vector<Placement> placements;
  std::vector<std::uint32_t> order;
};

// Quads in world space, sent anew for every draw call.
class QuadStream : public VertexArray {
 public:
  QuadStream();

  void Draw(std::span<const DrawList::PackedVertex> corners);

 private:
  void GrowIndices(std::size_t quads);

  std::size_t indexedQuads = 0;
};

}  // namespace brakkovar
