// Draws a mesh that bends with a skeleton of nodes.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace brakkovar {

class Model;
struct Skin;

class SkinnedMeshRenderer : public Renderer {
 public:
  void Submit(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  void Pose();
  Bounds PosedBounds() const;

  std::shared_ptr<const Model> model;
  const Mesh* mesh = nullptr;
  const Skin* skin = nullptr;
  std::vector<Ref<Node>> joints;
  std::vector<Mat4> jointMatrices;
};

}  // namespace brakkovar
