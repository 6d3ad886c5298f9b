#include "engine/sprites/Font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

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

// A glyph as it was rasterised, in pixels, from the pen on the baseline.
struct Rasterised {
  Image image;        // with its margin
  glm::ivec2 corner;  // the image's bottom left
  float advance;

  int Top() const { return corner.y + image.height - kMargin; }
};

}  // namespace

// The first face is kept open. The others are opened for the characters of a request that it lacks, and
// closed once those are on the page: a fallback face may hold a whole script for the few signs wanted of it,
// and a face takes memory for as much of its file as it has read.
struct Font::Faces {
  using OpenFace = std::unique_ptr<FT_FaceRec, FT_Error (*)(FT_Face)>;

  explicit Faces(const Value& files) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw AssetError("the font rasteriser does not start");
    library.reset(opened);
    for (const Value& file : files.AsList()) this->files.push_back(file.AsText());
    if (this->files.empty()) throw AssetError("there is no face");
    first = Open(this->files.front());
    for (const std::string& file : FallbackFiles()) Open(file);
  }

  OpenFace Open(const std::string& file) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), file.c_str(), 0, &face) != 0) throw AssetError(file + " is no font");
    return {face, FT_Done_Face};
  }

  std::span<const std::string> FallbackFiles() const { return std::span(files).subspan(1); }

  // Nothing when no face has the character. The fallback faces stay open until Rest.
  std::optional<Rasterised> Rasterise(const GlyphKey& key) {
    if (auto glyph = Rasterise(first.get(), key)) return glyph;
    if (absent.contains(key.first)) return std::nullopt;
    if (fallbacks.empty()) {
      for (const std::string& file : FallbackFiles()) fallbacks.push_back(Open(file));
    }
    for (const OpenFace& face : fallbacks) {
      if (auto glyph = Rasterise(face.get(), key)) return glyph;
    }
    absent.insert(key.first);
    return std::nullopt;
  }

  void Rest() { fallbacks.clear(); }

  // Light hinting fits a glyph to the pixel rows and leaves its width alone.
  static std::optional<Rasterised> Rasterise(FT_Face face, const GlyphKey& key) {
    const FT_UInt index = FT_Get_Char_Index(face, key.first);
    if (index == 0 || FT_Set_Char_Size(face, 0, key.second, 0, 0) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
      return std::nullopt;
    }
    constexpr float kFixedPointOne = 65536;
    const FT_GlyphSlot slot = face->glyph;
    Image image = WithMargin(slot->bitmap);
    const glm::ivec2 corner(slot->bitmap_left - kMargin, slot->bitmap_top + kMargin - image.height);
    return Rasterised{std::move(image), corner, static_cast<float>(slot->linearHoriAdvance) / kFixedPointOne};
  }

  std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library{nullptr, FT_Done_FreeType};
  OpenFace first{nullptr, FT_Done_Face};
  std::vector<OpenFace> fallbacks;
  std::vector<std::string> files;
  std::set<char32_t> absent;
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

Font::Font(std::string_view path) : page(std::make_unique<Page>()) {
  const Value description = Assets::ReadValue(fmt::format("{}.json", path));
  Reading(path, [&] {
    faces = std::make_unique<Faces>(description.At("faces"));
    constexpr float kMeasuringSize = 200;
    const std::optional<Rasterised> capital = faces->Rasterise(KeyOf('H', kMeasuringSize));
    if (!capital) throw AssetError("no face has capital letters");
    faces->capHeight = static_cast<float>(capital->Top()) / kMeasuringSize;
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
  if (!addAll()) {
    // The texture stays, since this frame's drawing may already refer to it.
    page->packer = ShelfPacker(kPageSize);
    page->glyphs.clear();
    addAll();
    TextureRebuilt.Raise();
  }
  faces->Rest();
}

// False when the page has no room for the glyph.
bool Font::Add(char32_t character, float pixelSize) {
  const GlyphKey key = KeyOf(character, pixelSize);
  if (page->glyphs.contains(key)) return true;
  std::optional<Rasterised> glyph = faces->Rasterise(key);
  if (!glyph) return true;

  const glm::ivec2 extent(glyph->image.width, glyph->image.height);
  const auto corner = page->packer.Place(extent);
  if (!corner) return false;
  page->texture.Update(corner->x, corner->y, std::move(glyph->image));

  const Vec4 box(glyph->corner, extent);
  const Vec4 uv = Vec4(*corner, extent) / Vec4(kPageSize, kPageSize);
  page->glyphs[key] = {{box.x, box.y, box.z, box.w}, {uv.x, uv.y, uv.z, uv.w}, glyph->advance};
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
