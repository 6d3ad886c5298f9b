/*
 * Recomputes sizes and positions from the current text each late frame, so a changed text needs no
 * notice to the layout.
 */
#include "ui/layout/TextFitting.h"

#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

// A sprite takes precedence over a text on the same node; a node with neither counts as 0 wide.
float WidthOf(const Node& node) {
  const auto sprite = node.GetComponent<Sprite>();
  const auto text = node.GetComponent<GlyphonTextMesh>();
  return node.LocalScale().x * (sprite ? sprite->DrawnSize().x : text ? text->Extent().x : 0);
}

}  // namespace

BRAK_COMPONENT(FitAroundText);
BRAK_COMPONENT(AutoRow);

void FitAroundText::Describe(Fields& fields) {
  BRAK_FIELDS(fields, text, padding, minSize);
}

void FitAroundText::Apply() {
  // Each axis is limited separately: extent (30, 12), padding (5, 4) and minimum (50, 10) give
  // (50, 20).
  GetComponent<Sprite>()->SetSize(glm::max(minSize, text->Extent() + 2.0F * padding));
}

void AutoRow::Describe(Fields& fields) {
  BRAK_FIELDS(fields, gap, pivot);
}

void AutoRow::OnLateFrame() {
  std::vector<Ref<Node>> items = GetNode().Children();
  std::erase_if(items, [](const Ref<Node>& item) { return !item->IsActive(); });

  // Starts at minus one gap because every item adds one. Widths 20 and 30 with gap 4 make 54; at
  // pivot 0.5 the row starts at -27, with centres at -17 and 12.
  float length = -gap;
  for (const Ref<Node>& item : items) length += WidthOf(*item) + gap;
  float left = -length * pivot;
  for (const Ref<Node>& item : items) {
    item->SetLocalPosition({left + WidthOf(*item) / 2, item->LocalPosition().y, 0});
    left += WidthOf(*item) + gap;
  }
}

}  // namespace brakkovar
