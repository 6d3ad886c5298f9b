/*
 * Looks up the real button afresh on each call and moves the copy onto it, so nothing has to be
 * registered when a dialog appears late.
 */
#include "ui/guide/ButtonCopy.h"

#include "engine/sprites/Button.h"
#include "engine/sprites/Sprite.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/UIBoxBase.h"

namespace brakkovar {

BRAK_COMPONENT(ButtonCopy);

void ButtonCopy::Describe(Fields& fields) {
  BRAK_FIELDS(fields, dialog, action, takesSize);
}

// Of several buttons with the action, one that is shown is the better guess.
Ref<Button> ButtonCopy::Original() const {
  const Ref<UIBoxBase> owner = Dialogs().DialogOf(dialog);
  if (!owner) return {};
  Ref<Button> original;
  for (const Ref<Button>& button : owner->GetNode().GetComponentsInChildren<Button>()) {
    // The first live match is kept. While no live one has been found, a later match replaces an
    // earlier one.
    if (button->Calls(action) && (!original || !original->IsLive())) original = button;
  }
  return original;
}

void ButtonCopy::Follow() {
  const Ref<Button> original = Original();
  if (!original) return;
  // Only x and y follow the original; z is held at 0.
  GetNode().SetPosition(Vec3(Vec2(original->GetNode().Position()), 0));
  const auto look = original->GetComponent<Sprite>();
  if (takesSize && look) GetComponent<Sprite>()->SetSize(look->Size());
}

}  // namespace brakkovar
