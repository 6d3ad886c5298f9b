// The base of every component that shows something. It is drawn by each camera that sees its node's layer.
//
// Opaque meshes come first. All else goes by sorting order; ties go in tree order under an orthographic
// camera, and from far to near under a perspective one.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class DrawList;
class Mesh;

class Renderer : public Component {
 public:
  using MaterialList = std::vector<std::shared_ptr<Material>>;

  // The materials as they are: a change shows on everything else that uses them.
  const MaterialList& SharedMaterials() const { return materials; }
  std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  void SetSharedMaterials(MaterialList value);
  // Makes it the only material; null leaves none.
  void SetSharedMaterial(std::shared_ptr<Material> value);

  // The materials, copied on first use so that a change shows on this renderer alone.
  const MaterialList& OwnMaterials();
  std::shared_ptr<Material> OwnMaterial();

  // The renderer's own order if it has one, or else its node's.
  int SortingOrder() const { return sortingOrder ? *sortingOrder : GetNode().SortingOrder(); }
  void SetSortingOrder(int value) { sortingOrder = value; }

  // Called once for each camera that draws the renderer, and only in frames that are drawn. The tree must not
  // change in it.
  virtual void Submit(DrawList& list) = 0;

  void Describe(Fields& fields) override;

 protected:
  // Adds each part of the mesh at this node, with the material of the same index or else the last one.
  // A mesh that is small in the picture is drawn in a coarser form, and a mere speck not at all.
  void SubmitParts(DrawList& list, const Mesh& mesh, std::span<const Mat4> joints = {},
                   const Color& tint = kWhite) const;

 private:
  MaterialList materials;
  bool ownsMaterials = false;
  std::optional<int> sortingOrder;
};

// Cuts off all that is drawn on its node and below it at a rectangle. Clips inside clips intersect.
class Clipper : public Component {
 public:
  // In the node's own space.
  virtual Rect ClipRect() const = 0;
};

}  // namespace brakkovar
