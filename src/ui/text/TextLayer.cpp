/*
 * Wraps text by walking its decoded characters and starting a new line before one that would
 * exceed the width. WarpWord and WarpRichWord differ only in whether tags count. ApplyWordEffect
 * puts the result back into the label.
 */
#include "ui/text/TextLayer.h"

#include "engine/sprites/Label.h"

namespace brakkovar {
namespace {

constexpr std::u32string_view kWideMarks = U"，。；？~！：‘“”’【】（）";

int WidthOf(char32_t character) {
  const bool isIdeograph = character >= 0x4E00 && character <= 0x9FA5;
  const bool isSurrogatePair = character > 0xFFFF;
  return isIdeograph || isSurrogatePair || kWideMarks.find(character) != std::u32string_view::npos ? 2 : 1;
}

enum class Tags { AreText, TakeNoWidth };

std::string Wrap(std::string_view original, int lineWidth, Tags tags) {
  if (lineWidth <= 0) return std::string(original);
  const std::u32string text = DecodeUtf8(original);
  std::u32string wrapped;
  int used = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (tags == Tags::TakeNoWidth && text[i] == '<') {
      const std::size_t close = text.find('>', i);
      // A '<' that is never closed is copied alone, without width, and the text after it counts as
      // usual.
      const std::size_t last = close != std::u32string::npos ? close : i;
      wrapped.append(text, i, last - i + 1);
      i = last;
      continue;
    }
    // At width 3, 标题a becomes 标 and 题a: 2 + 2 is too much, but 2 + 1 just fits. The check on used
    // prevents an empty line before a character that is too wide by itself.
    if (used > 0 && used + WidthOf(text[i]) > lineWidth) {
      wrapped += '\n';
      used = 0;
    }
    wrapped += text[i];
    used += WidthOf(text[i]);
  }
  return EncodeUtf8(wrapped);
}

}  // namespace

BRAK_COMPONENT(TextLayer);

void TextLayer::Describe(Fields& fields) {
  BRAK_FIELDS(fields, orderInLayer, lineWidth, IsRichText);
}

std::string TextLayer::WarpWord(std::string_view originalWord, int lineWidth) {
  return Wrap(originalWord, lineWidth, Tags::AreText);
}

std::string TextLayer::WarpRichWord(std::string_view originalWord, int lineWidth) {
  return Wrap(originalWord, lineWidth, Tags::TakeNoWidth);
}

std::string TextLayer::WithoutLineBreaks(std::string text) {
  std::erase(text, '\n');
  return text;
}

void TextLayer::ApplyWordEffect() {
  const auto label = GetComponent<Label>();
  if (!label) return;
  ApplySortingOrder();
  // Removing the old breaks first lets this run again on text that it has already wrapped; Wrap
  // would count a break as one unit and not start afresh.
  label->text = (IsRichText ? WarpRichWord : WarpWord)(WithoutLineBreaks(label->text), lineWidth);
}

void TextLayer::ApplySortingOrder() {
  if (const auto label = GetComponent<Label>()) label->SetSortingOrder(orderInLayer);
}

}  // namespace brakkovar
