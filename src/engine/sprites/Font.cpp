#include "engine/sprites/Font.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <freetype/freetype.h>

#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/sprites/ShelfPacker.h"

namespace brakkovar {
namespace {

// Some times the rows that the busiest scene fills.
constexpr glm::ivec2 kPageSize(2048, 1024);
constexpr float kSubpixels = 64;  // FreeType counts in these
constexpr int kMargin = 1;        // clear pixels around a glyph, for its edge to fade into

using GlyphKey = std::pair<char32_t, long>;

GlyphKey KeyOf(char32_t character, float pixelSize) {
  return {character, std::lround(pixelSize * kSubpixels)};
}

Image WithMargin(const FT_Bitmap& bitmap) {
  const int rows = static_cast<int>(bitmap.rows);
  Image image(static_cast<int>(bitmap.width) + 2 * kMargin, rows + 2 * kMargin, Image::Format::Alpha);
  for (int y = 0; y < rows; ++y) {
    std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width, image.At(kMargin, y + kMargin));
  }
  return image;
}

}  // namespace

struct Font::Faces {
  Faces() {
    if (FT_Init_FreeType(&library) != 0) throw AssetError("the font rasteriser does not start");
  }
  ~Faces() { FT_Done_FreeType(library); }

  void Open(const std::string& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw AssetError(file + " is no font");
    list.push_back(face);
  }

  // Light hinting fits a glyph to the pixel rows and leaves its width alone.
  FT_GlyphSlot Rasterise(const GlyphKey& key) const {
    for (FT_Face face : list) {
      const FT_UInt index = FT_Get_Char_Index(face, key.first);
      if (index != 0 && FT_Set_Char_Size(face, 0, key.second, 0, 0) == 0 &&
          FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0) {
        return face->glyph;
      }
    }
    return nullptr;
  }

  FT_Library library = nullptr;
  std::vector<FT_Face> list;
  float capHeight = 0;
};

struct Font::Page {
  Texture texture{kPageSize.x, kPageSize.y, Image::Format::Alpha};
  ShelfPacker packer{kPageSize};
  std::map<GlyphKey, Glyph> glyphs;
};

Font& Font::Load(std::string_view path) {
  auto& fonts = Forever<std::map<std::string, Font, std::less<>>>();
  const auto found = fonts.find(path);
  return (found != fonts.end() ? found : fonts.emplace(path, path).first)->second;
}

Font::Font(std::string_view path) : faces(std::make_unique<Faces>()), page(std::make_unique<Page>()) {
  const Value description = Assets::ReadValue(fmt::format("{}.json", path));
  Reading(path, [&] {
    for (const Value& file : description.At("faces").AsList()) faces->Open(file.AsText());
    constexpr float kMeasuringSize = 200;
    const FT_GlyphSlot capital = faces->Rasterise(KeyOf('H', kMeasuringSize));
    if (capital == nullptr) throw AssetError("no face has capital letters");
    faces->capHeight = static_cast<float>(capital->bitmap_top) / kMeasuringSize;
  });
  World::Get().SceneEnded.Subscribe(*this, [this] {
    // A new texture too: without a window the old one still holds every patch that it was ever given.
    page = std::make_unique<Page>();
    TextureRebuilt.Raise();
  });
}

Font::~Font() = default;

void Font::Request(std::u32string_view characters, float pixelSize) {
  const auto addAll = [&] {
    return std::ranges::all_of(characters, [&](char32_t character) { return Add(character, pixelSize); });
  };
  if (addAll()) return;
  // The texture stays, since this frame's drawing may already refer to it.
  page->packer = ShelfPacker(kPageSize);
  page->glyphs.clear();
  addAll();
  TextureRebuilt.Raise();
}

// False when the page has no room for the glyph.
bool Font::Add(char32_t character, float pixelSize) {
  const GlyphKey key = KeyOf(character, pixelSize);
  if (page->glyphs.contains(key)) return true;
  const FT_GlyphSlot slot = faces->Rasterise(key);
  if (slot == nullptr) return true;

  Image image = WithMargin(slot->bitmap);
  const glm::ivec2 extent(image.width, image.height);
  const auto corner = page->packer.Place(extent);
  if (!corner) return false;
  page->texture.Update(corner->x, corner->y, std::move(image));

  constexpr float kFixedPointOne = 65536;
  const Vec4 box(slot->bitmap_left - kMargin, slot->bitmap_top + kMargin - extent.y, extent);
  const Vec4 uv = Vec4(*corner, extent) / Vec4(kPageSize, kPageSize);
  page->glyphs[key] = {{box.x, box.y, box.z, box.w},
                       {uv.x, uv.y, uv.z, uv.w},
                       static_cast<float>(slot->linearHoriAdvance) / kFixedPointOne};
  return true;
}

std::optional<Glyph> Font::Find(char32_t character, float pixelSize) const {
  const auto found = page->glyphs.find(KeyOf(character, pixelSize));
  return found != page->glyphs.end() ? std::optional(found->second) : std::nullopt;
}

float Font::CapHeight() const {
  return faces->capHeight;
}

const Texture& Font::GetTexture() const {
  return page->texture;
}

void ReadField(const FieldSource& source, Font*& field) {
  field = &Font::Load(source.value.AsText());
}

}  // namespace brakkovar
