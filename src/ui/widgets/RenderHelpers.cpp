/*
 * Components that alter how nodes are drawn. One adds a fixed amount to the sorting orders
 * throughout a tree when it is called; the other two put their material on the renderer of their
 * own node whenever they are enabled. The amount and the materials are the fields handed to
 * Describe.
 */
#include "ui/widgets/RenderHelpers.h"

#include "engine/sprites/Label.h"
#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"
#include "ui/text/TextLayer.h"

namespace brakkovar {
namespace {

template <class Shown>
void Shift(const Node& node, int orders) {
  if (const auto shown = node.GetComponent<Shown>()) shown->SetSortingOrder(shown->SortingOrder() + orders);
}

}  // namespace

BRAK_COMPONENT(ChangeSortLayer);
BRAK_COMPONENT(ChangeToGrayMaterial);
BRAK_COMPONENT(SpritexAdditionalMaterial);

void ChangeSortLayer::Describe(Fields& fields) {
  BRAK_FIELDS(fields, AddSortOrder);
}

// The shift is relative, so a second call on the same tree moves it by AddSortOrder again.
void ChangeSortLayer::ChangeSort(Node& tran) const {
  tran.ForEachInTree([this](const Node& node) {
    Shift<Sprite>(node, AddSortOrder);
    Shift<Label>(node, AddSortOrder);
    Shift<GlyphonTextMesh>(node, AddSortOrder);
    // ApplySortingOrder takes no argument, so the layer's own field must hold the new order first.
    if (const auto layer = node.GetComponent<TextLayer>()) {
      layer->orderInLayer += AddSortOrder;
      layer->ApplySortingOrder();
    }
  });
}

void ChangeToGrayMaterial::Describe(Fields& fields) {
  BRAK_FIELDS(fields, grayMaterial);
}

void ChangeToGrayMaterial::OnEnable() {
  const auto renderer = GetComponent<Renderer>();
  if (renderer && grayMaterial) renderer->SetSharedMaterial(grayMaterial);
}

void SpritexAdditionalMaterial::Describe(Fields& fields) {
  BRAK_FIELDS(fields, AdditionalMaterial);
}

void SpritexAdditionalMaterial::OnEnable() {
  GetComponent<Renderer>()->SetSharedMaterial(AdditionalMaterial);
}

}  // namespace brakkovar
