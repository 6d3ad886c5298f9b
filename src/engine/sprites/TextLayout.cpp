/*
 * Turns a text into placed glyphs in two passes. SetLines first runs each line from x = 0 in the
 * font's pixels and measures it; Of then shifts every line by alignment and anchor and scales it
 * to units. A text that is too wide is laid out again at a smaller size.
 */
#include "engine/sprites/TextLayout.h"

#include <algorithm>
#include <cmath>

#include <utf8cpp/utf8.h>

#include "engine/platform/Screen.h"
#include "engine/sprites/Font.h"

namespace brakkovar {
namespace {

// Larger glyphs are magnified: a few of them would fill the font's texture.
constexpr float kLargestRaster = 192;

struct Line {
  std::size_t first;
  std::size_t end;
  float width;
};

// Sets the glyphs of each line from x = 0 on the baseline y = 0, in the font's pixels.
std::vector<Line> SetLines(std::u32string_view text, const Font& font, float pixelSize, float spacing,
                           std::vector<PlacedGlyph>& glyphs) {
  std::vector<Line> lines{{0, 0, 0}};
  for (const char32_t character : text) {
    PlacedGlyph& placed = glyphs.emplace_back();
    const std::optional<Glyph> glyph = character == '\n' ? std::nullopt : font.Find(character, pixelSize);
    if (!glyph) {
      if (character != '\n') Log::Error("the font has no glyph for U+{:04X}", std::uint32_t{character});
      // The empty glyph of the break belongs to no line, as both bounds lie after it: "ab\nc"
      // gives four glyphs and the lines [0, 2) and [3, 4).
      lines.push_back({glyphs.size(), glyphs.size(), 0});
      continue;
    }
    Line& line = lines.back();
    placed = {glyph->box, glyph->uv};
    placed.area.x += line.width;
    line.width += glyph->advance * spacing;
    line.end = glyphs.size();
  }
  return lines;
}

}  // namespace

TextLayout TextLayout::Of(std::u32string_view text, Font& font, const TextStyle& style, float pixelsPerUnit) {
  const float pixelSize = std::clamp(style.size * pixelsPerUnit, 1.0F, kLargestRaster);
  // The raster is at least 1 pixel, so this division holds even for a size of 0.
  const float unitsPerPixel = style.size / pixelSize;
  font.Request(text, pixelSize);

  TextLayout layout{.size = style.size};
  const std::vector<Line> lines = SetLines(text, font, pixelSize, style.spacing, layout.glyphs);
  const float blockWidth = std::ranges::max(lines, {}, &Line::width).width;
  const float lineHeight = pixelSize * style.lineSpacing;
  const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1);
  layout.extent = Vec2(blockWidth, blockHeight + pixelSize) * unitsPerPixel;
  if (style.maxWidth > 0 && layout.extent.x > style.maxWidth) {
    TextStyle smaller = style;
    // Rounded down to whole raster pixels: 32 pixels for 16 units, 200 wide with a limit of 150,
    // become 24 pixels or 12 units. Clearing the limit ends the recursion after one step.
    smaller.size = std::floor(pixelSize * style.maxWidth / layout.extent.x) * unitsPerPixel;
    smaller.maxWidth = 0;
    return Of(text, font, smaller, pixelsPerUnit);
  }

  // Half the capital height puts the middle of a line, not its baseline, on the anchor: the first
  // line's at 1, the last one's at 0.
  const float firstBaseline = blockHeight * (1 - style.anchor.y) - pixelSize * font.CapHeight() / 2;
  float baseline = firstBaseline;
  for (const Line& line : lines) {
    // In a block 100 wide, a line of 60 with alignment and anchor at 0.5 starts at 20 - 50 = -30,
    // centred on the origin.
    const float start = (blockWidth - line.width) * style.alignment - blockWidth * style.anchor.x;
    for (std::size_t i = line.first; i < line.end; ++i) {
      Rect& area = layout.glyphs[i].area;
      layout.glyphs[i].unanchored = Vec2(area.x, area.y + baseline - firstBaseline) * unitsPerPixel;
      area = {std::round(area.x + start) * unitsPerPixel, std::round(area.y + baseline) * unitsPerPixel,
              area.width * unitsPerPixel, area.height * unitsPerPixel};
    }
    baseline -= lineHeight;
  }
  return layout;
}

float LayoutPixelsPerUnit() {
  // The smaller ratio lets the whole layout fit: 1600 x 1200 pixels give min(2, 2.5) = 2.
  const Vec2 pixels = Screen::Size() / kLayoutSize;
  return std::min(pixels.x, pixels.y);
}

std::u32string DecodeUtf8(std::string_view text) {
  return utf8::utf8to32(utf8::replace_invalid(text, '?'));
}

std::string EncodeUtf8(std::u32string_view text) {
  return utf8::utf32to8(text);
}

}  // namespace brakkovar
