/*
 * Submits a mesh to the draw list when it is within range and in view. Describe takes the mesh and
 * its materials from a model's shape, or makes a quad with a default material when no model is
 * given.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Model.h"

namespace brakkovar {
namespace {

std::shared_ptr<const Mesh> MakeQuad(Vec2 size) {
  const Vec2 half = size / 2.0F;
  return std::make_shared<Mesh>(MeshData{
      .positions = {{-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0}},
      .normals = std::vector(4, -kForward),
      .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
      .indices = {0, 1, 2, 0, 2, 3}});
}

}  // namespace

BRAK_COMPONENT(MeshRenderer);

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->LocalBounds().Transformed(GetNode().WorldMatrix()) : Bounds();
}

void MeshRenderer::Submit(DrawList& list) {
  if (!mesh || SharedMaterials().empty()) return;
  const Bounds bounds = WorldBounds();
  if (range) {
    const float distance = glm::distance(list.GetCamera().GetNode().Position(), bounds.Center());
    // The near end counts and the far end does not: with ranges 0 to 20 and 20 to 50, a distance
    // of 20 shows only the second.
    if (distance < range->x || distance >= range->y) return;
  }
  // The first material decides, and a sky is submitted even when its bounds are out of view.
  const bool isSky = SharedMaterials().front()->shader->role == Shader::Role::Sky;
  if (isSky || list.IsInView(bounds)) SubmitParts(list, *mesh, {}, color);
}

void MeshRenderer::Describe(Fields& fields) {
  std::shared_ptr<const Model> model;
  int index = 0;
  std::optional<Vec2> quad;
  BRAK_FIELDS(fields, model, quad, color, range);
  fields.Bind("mesh", index);
  if (model) {
    const Model::Shape& shape = model->ShapeAt(index);
    // Points at the mesh but shares ownership of the whole model, since the model owns the mesh
    // and would otherwise take it along when it goes.
    mesh = {model, shape.mesh.get()};
    SetSharedMaterials(shape.materials);
  } else if (quad) {
    mesh = MakeQuad(*quad);
    SetSharedMaterials({std::make_shared<Material>()});
  }
  Renderer::Describe(fields);
}

}  // namespace brakkovar
