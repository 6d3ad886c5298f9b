/*
 * Poses a mesh by the nodes of its skeleton and hands it to the draw list. Describe ties mesh,
 * skin and joints together; Submit then works out the joint matrices afresh for each camera that
 * sees the mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Model.h"

namespace brakkovar {

BRAK_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Submit(DrawList& list) {
  // A node scaled to nothing has no inverse, which Pose needs.
  const bool hasVanished = glm::determinant(GetNode().WorldMatrix()) == 0;
  if (mesh == nullptr || hasVanished || !list.IsInView(PosedBounds())) return;
  Pose();
  SubmitParts(list, *mesh, jointMatrices);
}

void SkinnedMeshRenderer::Pose() {
  const Mat4 toLocal = glm::inverse(GetNode().WorldMatrix());
  jointMatrices.resize(joints.size());
  for (std::size_t i = 0; i < joints.size(); ++i) {
    // Read from the right: from the bind pose into the joint's space, out to the world, and back
    // into the node's space, because SubmitParts passes the node's matrix as well.
    jointMatrices[i] = toLocal * joints[i]->WorldMatrix() * skin->inverseBinds[i];
  }
}

// Generous: no vertex strays further from the skeleton than the mesh is large.
Bounds SkinnedMeshRenderer::PosedBounds() const {
  Bounds skeleton;
  for (const Ref<Node>& joint : joints) skeleton.Include(joint->Position());
  // A size of (3, 4, 0) at scale 1 gives a margin of 5.
  const Vec3 margin(glm::length(mesh->LocalBounds().Size() * GetNode().Scale()));
  return {skeleton.min - margin, skeleton.max + margin};
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
  std::shared_ptr<const Model> source;
  int meshIndex = 0;
  int skinIndex = 0;
  fields.Bind("model", source);
  fields.Bind("mesh", meshIndex);
  fields.Bind("skin", skinIndex);
  BRAK_FIELDS(fields, joints);
  if (source) {
    model = source;
    mesh = model->ShapeAt(meshIndex).mesh.get();
    skin = &model->SkinAt(skinIndex);
    // Pose looks up inverseBinds by the joint's index.
    if (joints.size() != skin->joints.size()) throw AssetError("the joints do not fit the skin");
    SetSharedMaterials(model->ShapeAt(meshIndex).materials);
  }
  // Comes last, so that materials given in the fields replace the model's.
  Renderer::Describe(fields);
}

}  // namespace brakkovar
