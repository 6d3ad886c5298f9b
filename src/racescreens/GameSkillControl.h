// The 3, 2, 1, go that starts every race.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class Sprite;

class GameSkillControl : public Dialog<GameSkillControl> {
 public:
  void Show() override;
  void Back() override {}

  void Describe(Fields& fields) override;

 private:
  Routine IEDelayHide();
  void ShowPicture(const std::string& name);
  void ChangeColorA();
  void CompleteEvent();

  Ref<Sprite> CountDownSprite;
  float Duration = 4;  // in steps, the last of which is "go"
  float ColorA = 1;
};

}  // namespace brakkovar
