/*
 * Indexes the pictures of all sprite sets by name, and puts each on a texture when it is first
 * drawn. Named fills in a picture's pixel size, and Load needs that size to choose between a
 * shared page and a texture of its own. Shared pages last until the scene ends; single textures go
 * once they have not been drawn for a while. Both texture maps are keyed by the address of a
 * Picture, which stays valid because the index is a map that never erases an entry.
 */
#include "engine/sprites/SpriteLibrary.h"

#include <algorithm>
#include <map>
#include <optional>

#include <stb_image.h>

#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/sprites/ShelfPacker.h"

namespace brakkovar {
namespace {

constexpr glm::ivec2 kPageSize(2048, 1024);
// A picture with more pixels would crowd a page, and gets a texture of its own.
constexpr int kMostPixelsPacked = 256 * 256;
// This limit catches long, thin pictures: 700 by 20 is only 14,000 pixels, yet stays off the
// pages.
constexpr int kLongestSidePacked = 640;
// Each picture's edge is repeated this far, so that neither filtering nor mipmaps mix in a neighbour.
constexpr int kGutter = 4;
constexpr int kSmallestMipmap = 2;
// A picture with a texture of its own that has not been drawn for this long is let go, such as the loading
// page's once the page has gone. One of a scene that has ended goes if it is not drawn in the next frame.
constexpr double kSecondsUnseen = 3;
constexpr std::int64_t kFramesAfterTheScene = 1;

// Such as a backdrop, which is never drawn much smaller than it is and so needs no mipmaps.
bool IsHuge(const Picture& picture) {
  return picture.path.ends_with(".jpg") || std::max(picture.pixels.x, picture.pixels.y) > kLongestSidePacked;
}

bool IsLarge(const Picture& picture) {
  return IsHuge(picture) || picture.pixels.x * picture.pixels.y > kMostPixelsPacked;
}

// A 10 by 6 picture comes back as 18 by 14, with the original starting at (4, 4).
Image WithGutter(const Image& source) {
  Image framed(source.width + 2 * kGutter, source.height + 2 * kGutter);
  for (int y = -kGutter; y < source.height + kGutter; ++y) {
    // Rows above and below the picture read its first or last row. They get side gutters too,
    // which fills the corners with the corner pixels.
    const std::uint8_t* row = source.At(0, std::clamp(y, 0, source.height - 1));
    const int channels = source.Channels();
    std::copy_n(row, source.width * channels, framed.At(kGutter, kGutter + y));
    for (int x = 1; x <= kGutter; ++x) {
      std::copy_n(row, channels, framed.At(kGutter - x, kGutter + y));
      std::copy_n(row + (source.width - 1) * channels, channels,
                  framed.At(kGutter + source.width - 1 + x, kGutter + y));
    }
  }
  return framed;
}

class Library : public Object {
 public:
  Library() {
    for (const std::string& set : Assets::List("Sprites")) IndexSet(set);
    World::Get().SceneEnded.Subscribe(*this, [this] {
      // The packed entries share ownership of the page textures, so clearing only the pages would
      // keep those alive. Single textures stay for now, so that one the next scene draws as well
      // need not be loaded again; the frame noted here lets LetGoOfUnseen sort them out.
      packed.clear();
      pages.clear();
      sceneEnded = Time::FrameCount();
    });
  }

  bool Has(std::string_view name) const { return pictures.contains(name); }

  const Picture& Named(std::string_view name) {
    const auto found = pictures.find(name);
    if (found == pictures.end()) throw AssetError(fmt::format("there is no sprite \"{}\"", name));
    Picture& picture = found->second;
    // A width of 0 marks a picture not yet measured. Only the file's header is read here, and only
    // until it succeeds.
    if (picture.pixels.x == 0) {
      const std::string file = Assets::Locate(picture.path).value_or("");
      if (stbi_info(file.c_str(), &picture.pixels.x, &picture.pixels.y, nullptr) == 0) {
        throw AssetError(picture.path + ": not a picture");
      }
    }
    return picture;
  }

  // The reference is for use at once: a later call may let a single texture's entry go, and the
  // end of the scene clears the packed ones.
  const PictureOnTexture& Load(const Picture& picture) {
    LetGoOfUnseen();
    if (IsLarge(picture)) {
      if (!alone.contains(&picture)) {
        const Sampling sampling{.mipmaps = !IsHuge(picture), .smallestMipmap = kSmallestMipmap};
        alone[&picture].shown = {std::make_shared<Texture>(Image::Load(picture.path), sampling)};
      }
      Alone& entry = alone.at(&picture);
      // Both stamps are set at every drawing, and on a new entry before the next sweep can look at
      // it.
      entry.lastDrawn = Time::RealNow();
      entry.lastFrame = Time::FrameCount();
      return entry.shown;
    }
    // The right side of the assignment runs first, so a picture that fails to load leaves no empty
    // entry behind.
    if (!packed.contains(&picture)) packed[&picture] = Pack(picture);
    return packed.at(&picture);
  }

 private:
  void IndexSet(const std::string& set) {
    const std::string folder = "Sprites/" + set + "/";
    const std::string settingsPath = folder + "sprites.json";
    const Value settings = Assets::Exists(settingsPath) ? Assets::ReadValue(settingsPath) : Value::Members{};
    for (const std::string& file : Assets::List(folder)) {
      if (!file.ends_with(".png") && !file.ends_with(".jpg")) continue;
      // The name leaves out the set and the extension, so it must be unique across all sets.
      Picture picture{file.substr(0, file.rfind('.')), folder + file};
      if (const Value* own = settings.Find(picture.name)) {
        Reading(settingsPath + ": " + picture.name, [&] {
          const FieldSource source{*own};
          Fields fields(source);
          fields.Bind("density", picture.density);
          fields.Bind("border", picture.border);
          fields.RejectUnknown();
        });
      }
      // The first picture of a name is kept; a later one is reported and left out.
      if (!pictures.emplace(picture.name, picture).second) Log::Error("{}: the name is taken", picture.path);
    }
  }

  // Onto the first page with room, so that pictures that are wanted together mostly share one.
  PictureOnTexture Pack(const Picture& picture) {
    Image framed = WithGutter(Image::Load(picture.path));
    const glm::ivec2 framedSize(framed.width, framed.height);
    // Rounds up to a multiple of the gutter, 18 to 20. Every corner on the page then lies on a
    // multiple of 4 and stays on a whole texel through two halvings.
    const glm::ivec2 cell = (framedSize + kGutter - 1) / kGutter * kGutter;
    std::optional<glm::ivec2> corner;
    auto page = std::ranges::find_if(pages, [&](Page& candidate) {
      // The search leaves its result in the corner. A page that refuses is unchanged, so trying it
      // costs no room.
      corner = candidate.packer.Place(cell);
      return corner.has_value();
    });
    if (page == pages.end()) {
      page = pages.emplace(pages.end());
      // An empty page has room for anything packed: the longest side is 640 + 8 = 648, below the
      // page's 1024.
      corner = page->packer.Place(cell);
    }
    page->texture->Update(corner->x, corner->y, std::move(framed));
    // The uv rectangle leaves the gutter out: a cell at x 0 starts at 4 / 2048.
    const Vec2 start = Vec2(*corner + kGutter) / Vec2(kPageSize);
    const Vec2 extent = Vec2(framedSize - 2 * kGutter) / Vec2(kPageSize);
    return {page->texture, {start.x, start.y, extent.x, extent.y}};
  }

  void LetGoOfUnseen() {
    const double now = Time::RealNow();
    // For a scene that ended in frame 100 this holds from frame 102 on. Pictures last drawn before
    // frame 100 then go, and those drawn in 100 or 101 fall under the time limit alone.
    const bool sceneIsOver = Time::FrameCount() > sceneEnded + kFramesAfterTheScene;
    std::erase_if(alone, [&](const auto& entry) {
      const Alone& unseen = entry.second;
      return now - unseen.lastDrawn > kSecondsUnseen || (sceneIsOver && unseen.lastFrame < sceneEnded);
    });
  }

  struct Page {
    std::shared_ptr<Texture> texture =
        std::make_shared<Texture>(kPageSize.x, kPageSize.y, Image::Format::Rgba,
                                  Sampling{.mipmaps = true, .smallestMipmap = kSmallestMipmap});
    ShelfPacker packer{kPageSize};
  };

  struct Alone {
    PictureOnTexture shown;
    double lastDrawn = 0;
    std::int64_t lastFrame = 0;
  };

  // The transparent comparison lets a string_view be looked up without making a string.
  std::map<std::string, Picture, std::less<>> pictures;
  std::vector<Page> pages;
  std::map<const Picture*, PictureOnTexture> packed;
  std::map<const Picture*, Alone> alone;
  // Before the first scene ends, no drawn frame is lower than this, so only the time limit
  // applies.
  std::int64_t sceneEnded = -1;
};

}  // namespace

bool SpriteLibrary::Has(std::string_view name) {
  return Forever<Library>().Has(name);
}

const Picture& SpriteLibrary::Named(std::string_view name) {
  return Forever<Library>().Named(name);
}

const PictureOnTexture& SpriteLibrary::Load(const Picture& picture) {
  return Forever<Library>().Load(picture);
}

}  // namespace brakkovar
