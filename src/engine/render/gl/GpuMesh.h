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
};

class GpuMesh : public VertexArray {
 public:
  explicit GpuMesh(const MeshData& data);

  void Draw(const MeshData::Part& part, std::span<const Placement> placements) const;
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
