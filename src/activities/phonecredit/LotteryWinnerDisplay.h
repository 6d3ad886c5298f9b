// A ticker of winners' names, which run to the left and come in again on the right.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;

class LotteryWinnerDisplay : public Component {
 public:
  // The game knows of no winners, and makes none up.
  static std::string GetRandomWinner() { return {}; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnFrame() override;
  static void Enter(GlyphonTextMesh& text, float x);

  std::vector<Ref<GlyphonTextMesh>> TextList;
  float TextLength = 320;  // from one text to the next
  float FirstTextX = 450;
  float TextHideX = 600;  // where a text comes in again
  float Speed = 50;
};

}  // namespace brakkovar
