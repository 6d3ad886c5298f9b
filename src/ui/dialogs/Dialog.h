// The pattern of a dialog class, written once. It has an Instance(), leaves the stack when it hides, and
// closes on the back key and on the action "CloseOnClick". docs/screens.md shows how to write one.
#pragma once

#include "engine/scene/SceneInstance.h"
#include "ui/Sounds.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/UIBoxBase.h"

namespace brakkovar {

template <class Self>
class Dialog : public UIBoxBase, public SceneInstance<Self> {
 public:
  void Hide() override {
    UIBoxBase::Hide();
    Dialogs().HideModule(Type());
  }

  void Back() override { Close(); }
  virtual void CloseOnClick() { Close(); }

  void Describe(Fields& fields) override {
    UIBoxBase::Describe(fields);
    BRAK_ACTIONS(fields, CloseOnClick);
  }

 private:
  void OnAdopted() final { this->PublishInstance(); }

  void Close() {
    PlayCloseSound();
    Hide();
  }
};

}  // namespace brakkovar
