/*
 * Edits the text of the input on a click: a key with a label appends it, and one without drops the
 * last character, leaving an empty text alone.
 */
#include "activities/phonecredit/NumberKey.h"

#include "engine/sprites/TextInput.h"
#include "ui/Sounds.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(NumberKey);

void NumberKey::Describe(Fields& fields) {
  BRAK_FIELDS(fields, input, label);
  BRAK_ACTIONS(fields, KeyOnClick);
}

void NumberKey::KeyOnClick() {
  PlayClickSound();
  std::string digits = input->Text();
  if (label) {
    digits += label->Text();
  } else if (!digits.empty()) {
    digits.pop_back();
  }
  input->SetText(digits);
}

}  // namespace brakkovar
