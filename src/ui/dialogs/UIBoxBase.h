// What every screen and pop-up has: its transitions, its buttons and its link in the stack of open dialogs.
// Dialog classes derive from it through Dialog<Self>.
#pragma once

#include <vector>

#include "data/enums/UISceneModuleType.h"
#include "ui/dialogs/UIBase.h"

namespace brakkovar {

class Button;
class InputGate;

class UIBoxBase : public UIBase {
 public:
  // Collects the buttons and registers them for the remote.
  void Init() override;
  // Activates the dialog and plays its show transition.
  void Show() override;
  // Plays the hide transition, which ends by deactivating the dialog.
  void Hide() override;
  void Back() override {}

  // The remote has focused one of the dialog's buttons. A button in a scroll area is brought into view.
  virtual void SetCenterPosition(Ref<Button> item);

  UISceneModuleType Type() const { return type; }
  // The origin, moved towards the screen's edges by the alignment factors.
  Vec3 ShowPosV2() const;

  void Describe(Fields& fields) override;

  // The type that was current when this dialog was opened.
  UISceneModuleType preBoxType = UISceneModuleType::MainInterface;
  std::vector<Ref<Button>> BoxAllButtonList;

 private:
  friend class DialogStack;

  // Called by the stack that has created the dialog, before Init.
  void Adopt(UISceneModuleType ownType);
  virtual void OnAdopted() {}
  void SetResponsive(bool responsive);
  // Moves the dialog under the backdrop of that tier, unless it lies there anyway.
  void SinkBelow(int tier);
  void Surface();

  float alignX = 0;
  float alignY = 0;

  UISceneModuleType type = UISceneModuleType::MainInterface;
  Ref<InputGate> gate;
  int ownLayer = 0;
  int ownOrder = 0;
  std::vector<Ref<Node>> sunkHeroes;
};

}  // namespace brakkovar
