/*
 * Draws a string as one quad per placed glyph, all in one colour. Width and Submit each lay the
 * text out afresh, so a change of text, font or style needs no notice.
 */
#include "engine/sprites/Label.h"

#include "engine/sprites/Quads.h"

namespace brakkovar {

BRAK_COMPONENT(Label);

void Label::Describe(Fields& fields) {
  Renderer::Describe(fields);
  BRAK_FIELDS(fields, text, color, font);
  // The names bind by position and become the field names, so their order must follow the members
  // of TextStyle.
  auto& [size, spacing, lineSpacing, anchor, alignment, maxWidth] = style;
  BRAK_FIELDS(fields, size, spacing, lineSpacing, anchor, alignment, maxWidth);
}

TextLayout Label::Layout() const {
  return TextLayout::Of(DecodeUtf8(text), *font, style, LayoutPixelsPerUnit());
}

void Label::Submit(DrawList& list) {
  std::vector<QuadVertex> vertices;
  for (const PlacedGlyph& glyph : Layout().glyphs) AppendQuad(vertices, glyph.area, glyph.uv, color, color);
  AddQuadsOnPixels(list, GetNode(), vertices, font->GetTexture(), SharedMaterial().get());
}

}  // namespace brakkovar
