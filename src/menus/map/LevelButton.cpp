/*
 * Links buttons into a two-way chain and moves the focus along it. At an end of the chain, or
 * beside a neighbour that doesn't respond, Nudge returns false and leaves the focus alone.
 */
#include "menus/map/LevelButton.h"

#include "ui/input/PublicSceneObject.h"

namespace brakkovar {

BRAK_COMPONENT(LevelButton);

void LevelButton::ComeAfter(LevelButton& earlier) {
  previous = earlier;
  earlier.next = this;
}

bool LevelButton::Nudge(int direction) {
  const Ref<LevelButton> neighbour = direction < 0 ? previous : next;
  if (!neighbour || !neighbour->Responds()) return false;
  PublicSceneObject::Instance().focusPoint.SetCurrentFocusItem(*neighbour);
  return true;
}

}  // namespace brakkovar
