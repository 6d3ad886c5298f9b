// Counts 3, 2, 1 after a pause, so that the player has the road in view again before the race goes on.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;

class GameResumeControllor : public Dialog<GameResumeControllor> {
 public:
  void Show() override;
  void Back() override {}

  void Describe(Fields& fields) override;

 private:
  void CountDown();
  Routine CountDownIE();
  void CountDownIECall();

  Ref<GlyphonTextMesh> textCountDown;
};

}  // namespace brakkovar
