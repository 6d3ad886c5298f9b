// The two statements of the player's phone credit.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;

// What has been won and not yet paid out.
class HuaFeiManager : public Dialog<HuaFeiManager> {
 public:
  void Show() override;
  void CloseBtnOnClick() { CloseOnClick(); }

  void Describe(Fields& fields) override;

 private:
  Ref<Node> HuaFeiHint;
  Ref<Node> NoHuaFeiHint;
  Ref<GlyphonTextMesh> PhoneNumberText;
  Ref<GlyphonTextMesh> HuaFeiAmountText;
};

// What has been paid out in all.
class HistoricRecordManager : public Dialog<HistoricRecordManager> {
 public:
  void Show() override;
  void CloseBtnOnClick() { CloseOnClick(); }

  void Describe(Fields& fields) override;

 private:
  Ref<GlyphonTextMesh> HuaFeiAmountText;
};

}  // namespace brakkovar
