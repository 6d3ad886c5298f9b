/*
 * Keeps one text in step between `text` and the label while the player types. Typed characters and
 * Backspace both pass through SetText, which holds the filter and the length limit. Edits happen
 * in OnFrame; OnLateFrame then places the caret by the width of the label's new text.
 */
#include "engine/sprites/TextInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/sprites/Label.h"

namespace brakkovar {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretGap = 2;

}  // namespace

BRAK_COMPONENT(TextInput);

void TextInput::Describe(Fields& fields) {
  Button::Describe(fields);
  BRAK_FIELDS(fields, label, caret, placeholder, maxLength, allowed);
}

void TextInput::SetText(std::string_view value) {
  std::u32string characters = DecodeUtf8(value);
  const std::u32string permitted = DecodeUtf8(allowed);
  const float pixelSize = label->style.size * LayoutPixelsPerUnit();
  // Find is asked about the same size that was requested here, so both use one `pixelSize`.
  label->font->Request(characters, pixelSize);
  std::erase_if(characters, [&](char32_t character) {
    // Dropping what lies below the space also drops '\n', so the text stays on one line.
    return character < ' ' || !label->font->Find(character, pixelSize) ||
           (!permitted.empty() && permitted.find(character) == std::u32string::npos);
  });
  // Cut by characters, not bytes, so no UTF-8 sequence is split.
  label->text = text = EncodeUtf8(characters.substr(0, static_cast<std::size_t>(maxLength)));
}

void TextInput::OnFrame() {
  if (!IsPressed() && std::ranges::any_of(Input::Pointers(), &Pointer::pressed)) isTyping = false;
  if (!isTyping) return;
  if (Input::WasPressed(Key::Backspace) && !text.empty()) {
    std::u32string characters = DecodeUtf8(text);
    characters.pop_back();
    SetText(EncodeUtf8(characters));
  }
  if (!Input::TypedText().empty()) SetText(text + Input::TypedText());
}

void TextInput::OnLateFrame() {
  if (placeholder) placeholder->SetActive(text.empty() && !isTyping);
  caret->SetActive(isTyping && std::fmod(Time::Now(), kBlinkSeconds) < kBlinkSeconds / 2);
  caret->SetLocalPosition(label->GetNode().LocalPosition() + kRight * (label->Width() + kCaretGap));
}

}  // namespace brakkovar
