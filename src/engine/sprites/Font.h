// A typeface, with fallbacks for the characters it lacks. Glyphs are rasterised on request, at any size, into
// one texture; when that is full, or the scene ends, it starts afresh and all that was laid out is stale.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace brakkovar {

class Texture;
struct FieldSource;

// In pixels of the size it was requested at, from the pen on the baseline.
struct Glyph {
  Rect box;
  Rect uv;
  float advance = 0;
};

class Font : public Object {
 public:
  // "Fonts/Display" is the file Fonts/Display.json, which lists the face files. Throws AssetError.
  static Font& Load(std::string_view path = "Fonts/Display");

  explicit Font(std::string_view path);
  ~Font() override;

  // Puts the characters on the texture, so that all of them can be found at once.
  void Request(std::u32string_view characters, float pixelSize);
  // Nothing for a character that no face has or that was not requested.
  std::optional<Glyph> Find(char32_t character, float pixelSize) const;

  // The height of a capital letter, as a share of the size.
  float CapHeight() const;
  const Texture& GetTexture() const;

  Event<> TextureRebuilt;

 private:
  struct Faces;
  struct Page;

  bool Add(char32_t character, float pixelSize);

  std::unique_ptr<Faces> faces;
  std::unique_ptr<Page> page;
};

void ReadField(const FieldSource& source, Font*& field);

}  // namespace brakkovar
