// Tells the player that the endless mode is still locked, or that it has just opened.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;

BRAK_ENUM(LockTipType, LockTip, UnlockTip);

class LockTipControllor : public Dialog<LockTipControllor> {
 public:
  void Show() override;
  void Hide() override;
  void Back() override;

  // For before the dialog is shown.
  void InitData(LockTipType tip);

  void Describe(Fields& fields) override;

 private:
  // Calls `arrived` once it is there.
  void SlideTo(Vec3 position, std::function<void()> arrived);

  Ref<GlyphonTextMesh> tipText;
};

}  // namespace brakkovar
