// What a player would see of the dialogs and their buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/sprites/Button.h"

namespace brakkovar {

bool IsLoading();
// The name of the current dialog's type, or "LoadingPage".
std::string CurrentDialog();

std::vector<Ref<Button>> RespondingButtons();
// Those of them whose middle is on the screen and not scrolled out of sight.
std::vector<Ref<Button>> TappableButtons();
// A responding button, by the end of its path or by its action.
Ref<Button> FindButton(const std::string& name);
Ref<Button> FocusedButton();
std::string ShortPath(const Button& button);
Vec2 ScreenPointOf(const Button& button);

}  // namespace brakkovar
