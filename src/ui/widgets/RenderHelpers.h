// Small components that change how a node is drawn.
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace brakkovar {

// An authoring tool: shifts the sorting order of every sprite and text of a tree.
class ChangeSortLayer : public Component {
 public:
  void ChangeSort(Node& tran) const;
  void Describe(Fields& fields) override;

 private:
  int AddSortOrder = 0;
};

class ChangeToGrayMaterial : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  std::shared_ptr<Material> grayMaterial;
};

class SpritexAdditionalMaterial : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  std::shared_ptr<Material> AdditionalMaterial;
};

}  // namespace brakkovar
