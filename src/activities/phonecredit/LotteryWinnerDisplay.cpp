/*
 * Keeps a row of texts moving left at Speed units a second. OnEnable lines them up from
 * FirstTextX, and OnFrame sends a text that has passed the left end back to TextHideX through
 * Enter, which also gives it a new winner.
 */
#include "activities/phonecredit/LotteryWinnerDisplay.h"

#include "engine/core/Time.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(LotteryWinnerDisplay);

void LotteryWinnerDisplay::Describe(Fields& fields) {
  BRAK_FIELDS(fields, TextList, TextLength, FirstTextX, TextHideX, Speed);
}

void LotteryWinnerDisplay::OnEnable() {
  float x = FirstTextX;
  for (const auto& text : TextList) {
    Enter(*text, x);
    x += TextLength;
  }
}

void LotteryWinnerDisplay::OnFrame() {
  // The loop is as long as the row, which keeps the spacing: three texts 320 apart turn back at
  // 600 - 960 = -360.
  const float leftEnd = TextHideX - TextLength * static_cast<float>(TextList.size());
  for (const auto& text : TextList) {
    Node& node = text->GetNode();
    if (node.LocalPosition().x <= leftEnd) Enter(*text, TextHideX);
    node.SetLocalPosition(node.LocalPosition() - kRight * Speed * Time::Delta());
  }
}

void LotteryWinnerDisplay::Enter(GlyphonTextMesh& text, float x) {
  Vec3 place = text.GetNode().LocalPosition();
  place.x = x;
  text.GetNode().SetLocalPosition(place);
  text.SetText(GetRandomWinner());
}

}  // namespace brakkovar
