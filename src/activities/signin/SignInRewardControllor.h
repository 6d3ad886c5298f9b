// Grants and shows the rewards of a sign-in. Only its button closes it, and the sign-in dialog with it.
#pragma once

#include <vector>

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;

class SignInRewardControllor : public Dialog<SignInRewardControllor> {
 public:
  void Init() override;
  void Hide() override;
  void Back() override {}

  void InitData(int day);
  void GetOnClick();

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<Node>> Contents;  // cells, each with an "IconImage" and a "CountText"
  Ref<GlyphonTextMesh> textRewardHint;
};

}  // namespace brakkovar
