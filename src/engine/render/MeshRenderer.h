// Draws a mesh where its node is.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace brakkovar {

class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<const Mesh> value) { mesh = std::move(value); }
  Bounds WorldBounds() const;

  void Submit(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<const Mesh> mesh;
  Color color = kWhite;
  // Drawn only while the camera is at least x and less than y away from the centre of the bounds.
  std::optional<Vec2> range;
};

}  // namespace brakkovar
