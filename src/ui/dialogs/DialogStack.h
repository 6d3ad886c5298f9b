// What the dialog managers of both scenes do alike. They create a dialog for each type, and open and close
// them as a stack: an open dialog remembers the type below it, and the type on top has the input and the back
// key.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "data/enums/SceneType.h"
#include "data/enums/UISceneModuleType.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class UIBoxBase;
struct DialogKind;

class DialogStack : public Component {
 public:
  // The manager of the scene that is loaded; empty when it has none.
  static Ref<DialogStack> Current() { return current; }

  // The top bar is only shown, and never becomes current.
  void ShowModule(UISceneModuleType boxType);
  // For a dialog that is hiding itself: makes the type below it current again.
  void HideModule(UISceneModuleType boxType);
  void AndroidBackOnClick();

  UISceneModuleType CurBoxType() const { return curBoxType; }
  // Empty for a type that the scene does not have, or not yet.
  Ref<UIBoxBase> DialogOf(UISceneModuleType boxType) const;

  void Describe(Fields& fields) override;

 protected:
  // `bottom` is the type that is current while no dialog is open.
  DialogStack(SceneType scene, UISceneModuleType bottom) : scene(scene), curBoxType(bottom) {}

  void OnCreate() override { current = this; }
  void OnEnable() override;

  // Readies the input layers; in the app's first scene also the edition settings and the loading page.
  void PrepareScene();
  void CreateBackdrop();
  // Creates the dialog hidden, on its canvas, and calls its Init.
  void CreateDialog(const DialogKind& kind);
  // An inactive instance of an asset of the dialog pool.
  Node& CreateUIBox(std::string_view asset, Node& parent);

  Ref<Node> UICanvas;
  Ref<Node> FirstCanvas;
  Ref<Node> SecondCanvas;
  Ref<Node> ThirdCanvas;

 private:
  // The current dialog and those below it, from the top down.
  std::vector<Ref<UIBoxBase>> OpenDialogs() const;
  void ApplyCurrentType();

  static inline Ref<DialogStack> current;

  SceneType scene;
  UISceneModuleType curBoxType;
  std::map<UISceneModuleType, Ref<UIBoxBase>> dialogs;
};

// The dialog manager of whichever scene is loaded: Dialogs().ShowModule(UISceneModuleType::Shop).
inline DialogStack& Dialogs() {
  return *DialogStack::Current();
}

}  // namespace brakkovar
