/*
 * Answers what the interface shows at this moment by asking the live scene, and keeps no state of
 * its own. Lookups by name go through the responding buttons, so a button that would ignore a tap
 * is not found.
 */
#include "driver/OnScreen.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/sprites/UICamera.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/UIBoxBase.h"
#include "ui/flow/LoadingPage.h"
#include "ui/input/PublicSceneObject.h"

namespace brakkovar {

bool IsLoading() {
  // A missing stack or page counts as loading, so callers may ask before either exists.
  return !DialogStack::Current() || !LoadingPage::Instance() || LoadingPage::Instance()->IsShown();
}

std::string CurrentDialog() {
  return IsLoading() ? "LoadingPage" : EnumName(Dialogs().CurBoxType());
}

std::vector<Ref<Button>> RespondingButtons() {
  std::vector<Ref<Button>> buttons = World::Get().Scene().GetComponentsInChildren<Button>();
  std::erase_if(buttons, [](const Ref<Button>& button) { return !button->Responds(); });
  return buttons;
}

std::vector<Ref<Button>> TappableButtons() {
  std::vector<Ref<Button>> buttons = RespondingButtons();
  std::erase_if(buttons, [](const Ref<Button>& button) {
    const Vec2 point = ScreenPointOf(*button);
    // The first test drops points off the screen, the second a button that does not cover its own
    // centre.
    return point != glm::clamp(point, Vec2(0), Screen::Size()) || !button->Covers(button->Centre());
  });
  return buttons;
}

// From the button's dialog down.
std::string ShortPath(const Button& button) {
  const std::string path = button.GetNode().Path();
  const auto dialog = button.GetNode().GetComponentInParents<UIBoxBase>();
  // For Root/Shop/Buy with the dialog Shop, the parent's path Root and its slash are cut, which
  // leaves Shop/Buy.
  return dialog ? path.substr(dialog->GetNode().Parent()->Path().size() + 1) : path;
}

Ref<Button> FindButton(const std::string& name) {
  for (const Ref<Button>& button : RespondingButtons()) {
    // The slash makes the name match whole parts of the path: "Buy" finds Shop/Buy but not
    // Shop/ReBuy.
    if (button->GetNode().Path().ends_with("/" + name) || button->Calls(name)) return button;
  }
  return {};
}

Vec2 ScreenPointOf(const Button& button) {
  return UICamera::CastingAt(button.GetNode().Layer())->WorldToScreenPoint(button.Centre());
}

Ref<Button> FocusedButton() {
  return PublicSceneObject::Instance().focusPoint.CurFocusItem();
}

}  // namespace brakkovar
