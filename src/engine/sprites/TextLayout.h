// Sets a text in a font: where each glyph goes around the origin, on the screen's real pixels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace brakkovar {

class Font;

struct TextStyle {
  float size = 16;
  float spacing = 1;      // a factor on every advance
  float lineSpacing = 1;  // a factor on the size, from one line to the next
  // The point of the block that lies on the origin. x runs from its left edge to its right; y from the middle
  // of its last line to the middle of its first.
  Vec2 anchor{0.5F};
  float alignment = 0;  // of each line in the block, from left to right
  float maxWidth = 0;   // a wider text is set smaller; 0 for no limit
};

struct PlacedGlyph {
  Rect area;
  Rect uv;
  Vec2 unanchored{0};  // where the area would start without alignment and anchor, from the first baseline
};

struct TextLayout {
  // A character that the font lacks is a logged error, and breaks the line as '\n' does.
  static TextLayout Of(std::u32string_view text, Font& font, const TextStyle& style, float pixelsPerUnit);

  std::vector<PlacedGlyph> glyphs;  // one for each character; an empty one for a line break
  float size = 0;                   // as it was set, after any shrinking
  Vec2 extent{0};
};

// What every screen is laid out for, and the pixels that one of its units takes on the screen as it is now.
inline constexpr Vec2 kLayoutSize{800, 480};
float LayoutPixelsPerUnit();

// What is not valid UTF-8 reads as '?'.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace brakkovar
