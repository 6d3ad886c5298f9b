/*
 * Gives each dialog its buttons, its transitions and its place in depth. The stack calls Adopt
 * first, which records the layer and order the dialog was created with, and then Init. From then
 * on SinkBelow and Surface move it down and back, always measured from those recorded values
 * rather than from where it happens to lie.
 */
#include "ui/dialogs/UIBoxBase.h"

#include <utility>

#include "data/services/GlobalConst.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/ScrollArea.h"
#include "ui/dialogs/UIBoxTween.h"
#include "ui/input/EventLayer.h"
#include "ui/input/PublicSceneObject.h"
#include "ui/layout/UIResAdjust.h"

namespace brakkovar {

void UIBoxBase::Describe(Fields& fields) {
  BRAK_FIELDS(fields, alignX, alignY);
}

void UIBoxBase::Init() {
  BoxAllButtonList = GetNode().GetComponentsInChildren<Button>();
  std::erase_if(BoxAllButtonList, [](const Ref<Button>& button) { return !button->IsHittable(); });
  PublicSceneObject::Instance().RegisterBoxAllButton(BoxAllButtonList, MaskOf(GetNode().Layer()));
}

void UIBoxBase::Show() {
  GetNode().SetActive(true);
  if (const auto transition = GetComponent<UIBoxTween>()) transition->ShowUIBoxTween();
}

void UIBoxBase::Hide() {
  if (const auto transition = GetComponent<UIBoxTween>()) transition->HideUIBoxTween();
}

void UIBoxBase::SetCenterPosition(Ref<Button> item) {
  if (!item) return;
  if (const auto area = item->GetNode().GetComponentInParents<ScrollArea>()) area->Reveal(*item);
}

Vec3 UIBoxBase::ShowPosV2() const {
  return UIResAdjust::Adjust(GlobalConst::ShowPos, alignX, alignY);
}

void UIBoxBase::Adopt(UISceneModuleType ownType) {
  type = ownType;
  gate = GetNode().AddComponent<InputGate>();
  ownLayer = GetNode().Layer();
  ownOrder = GetNode().SortingOrder();
  // Comes last, so that whatever OnAdopted makes reachable already has its type and gate.
  OnAdopted();
}

void UIBoxBase::SetResponsive(bool responsive) {
  gate->isOpen = responsive;
}

void UIBoxBase::SinkBelow(int tier) {
  constexpr int kFirstTierOverHeroes = 3;
  // This comes before the early return below, so heroes are moved even if the dialog itself
  // already lies under the tier.
  if (tier < kFirstTierOverHeroes) {
    GetNode().ForEachInTree([this](Node& node) {
      if (node.Layer() == kDialogHeroLayer) sunkHeroes.emplace_back(node);
    });
    for (const Ref<Node>& hero : sunkHeroes) hero->SetLayer(kScreenHeroLayer);
  }
  if (ownLayer < TierLayer(tier)) return;
  GetNode().SetLayer(TierLayer(tier));
  // Within the layer it now shares with the backdrop, one order less puts the dialog just beneath
  // it.
  GetNode().SetSortingOrder(TierBackdropOrder(tier) - 1);
}

void UIBoxBase::Surface() {
  // The exchange empties the list, so each hero is put back once; one that has gone in the
  // meantime is skipped.
  for (const Ref<Node>& hero : std::exchange(sunkHeroes, {})) {
    if (hero) hero->SetLayer(kDialogHeroLayer);
  }
  GetNode().SetLayer(ownLayer);
  GetNode().SetSortingOrder(ownOrder);
}

}  // namespace brakkovar
