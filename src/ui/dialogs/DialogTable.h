// The one table of dialog types: what takes input while a type is current, what lies behind it, and where and
// when each scene creates it.
#pragma once

#include <optional>
#include <vector>

#include "data/enums/SceneType.h"
#include "data/enums/UISceneModuleType.h"
#include "ui/input/EventLayer.h"

namespace brakkovar {

enum class MaskType { BlackBG, ImageBG, Both };
enum class Canvas { UI, First, Second, Third };

struct DialogKind {
  struct Backdrop {
    MaskType sprite;
    int tier;  // 0 fades the backdrop out
    bool mirrored = false;
  };

  struct Placement {
    int step = 0;  // of the scene's creation, from 1; 0 where the scene has no such dialog
    Canvas canvas = Canvas::UI;
  };

  const Placement& In(SceneType scene) const { return scene == SceneType::UIScene ? menu : race; }

  UISceneModuleType type;
  std::optional<EventLayer> input;   // none: it stays as it was
  std::optional<Backdrop> backdrop;  // likewise
  Placement menu;
  Placement race;
};

// Null for a value that names no dialog.
const DialogKind* FindDialogKind(UISceneModuleType type);
// In the order of their creation.
std::vector<DialogKind> DialogKindsOf(SceneType scene);

}  // namespace brakkovar
