#include "engine/sprites/SpriteLibrary.h"

#include <algorithm>
#include <future>
#include <map>

#include <stb_image.h>

#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/sprites/ShelfPacker.h"

namespace brakkovar {
namespace {

constexpr int kPageSide = 2048;
// A picture with more pixels is seldom on screen with its fellows, and is read only if it is wanted itself.
constexpr int kMostPixelsPacked = 200 * 200;
constexpr int kLongestSidePacked = 640;
constexpr std::size_t kDecoders = 4;
// Each picture's edge is repeated this far, so that neither filtering nor mipmaps mix in a neighbour.
constexpr int kGutter = 4;
constexpr int kSmallestMipmap = 2;

// Such as a backdrop, which is never drawn much smaller than it is and so needs no mipmaps.
bool IsHuge(const Picture& picture) {
  return picture.path.ends_with(".jpg") || std::max(picture.pixels.x, picture.pixels.y) > kLongestSidePacked;
}

bool IsLarge(const Picture& picture) {
  return IsHuge(picture) || picture.pixels.x * picture.pixels.y > kMostPixelsPacked;
}

void CopyWithGutter(const Image& source, Image& page, glm::ivec2 corner) {
  for (int y = -kGutter; y < source.height + kGutter; ++y) {
    const std::uint8_t* row = source.At(0, std::clamp(y, 0, source.height - 1));
    const int channels = source.Channels();
    std::copy_n(row, source.width * channels, page.At(corner.x, corner.y + y));
    for (int x = 1; x <= kGutter; ++x) {
      std::copy_n(row, channels, page.At(corner.x - x, corner.y + y));
      std::copy_n(row + (source.width - 1) * channels, channels,
                  page.At(corner.x + source.width - 1 + x, corner.y + y));
    }
  }
}

using Placements = std::vector<std::pair<const Picture*, glm::ivec2>>;

// No two pictures share a pixel of the page, so several can be read at once.
void DecodeOnto(Image& page, const Placements& corners) {
  const auto decodeShare = [&](std::size_t first) {
    for (std::size_t i = first; i < corners.size(); i += kDecoders) {
      CopyWithGutter(Image::Load(corners[i].first->path), page, corners[i].second);
    }
  };
  std::vector<std::future<void>> shares;
  for (std::size_t i = 0; i < kDecoders; ++i)
    shares.push_back(std::async(std::launch::async, decodeShare, i));
  for (std::future<void>& share : shares) share.get();
}

class Library : public Object {
 public:
  Library() {
    for (const std::string& set : Assets::List("Sprites")) IndexSet(set);
    World::Get().SceneEnded.Subscribe(*this, [this] { loaded.clear(); });
  }

  bool Has(std::string_view name) const { return pictures.contains(name); }

  const Picture& Named(std::string_view name) {
    const auto found = pictures.find(name);
    if (found == pictures.end()) throw AssetError(fmt::format("there is no sprite \"{}\"", name));
    Picture& picture = found->second;
    if (picture.pixels.x == 0) {
      const std::string file = Assets::Locate(picture.path).value_or("");
      if (stbi_info(file.c_str(), &picture.pixels.x, &picture.pixels.y, nullptr) == 0) {
        throw AssetError(picture.path + ": not a picture");
      }
    }
    return picture;
  }

  const PictureOnTexture& Load(const Picture& picture) {
    if (!loaded.contains(&picture)) {
      if (IsLarge(picture)) {
        const Sampling sampling{.mipmaps = !IsHuge(picture), .smallestMipmap = kSmallestMipmap};
        loaded[&picture] = {std::make_shared<Texture>(Image::Load(picture.path), sampling)};
      } else {
        PackSet(picture.set);
      }
    }
    return loaded.at(&picture);
  }

 private:
  void IndexSet(const std::string& set) {
    const std::string folder = "Sprites/" + set + "/";
    const std::string settingsPath = folder + "sprites.json";
    const Value settings = Assets::Exists(settingsPath) ? Assets::ReadValue(settingsPath) : Value::Members{};
    for (const std::string& file : Assets::List(folder)) {
      if (!file.ends_with(".png") && !file.ends_with(".jpg")) continue;
      Picture picture{file.substr(0, file.rfind('.')), set, folder + file};
      if (const Value* own = settings.Find(picture.name)) {
        Reading(settingsPath + ": " + picture.name, [&] {
          const FieldSource source{*own};
          Fields fields(source);
          fields.Bind("density", picture.density);
          fields.Bind("border", picture.border);
          fields.RejectUnknown();
        });
      }
      if (!pictures.emplace(picture.name, picture).second) Log::Error("{}: the name is taken", picture.path);
    }
  }

  void PackSet(const std::string& set) {
    std::vector<const Picture*> waiting;
    for (const auto& [name, picture] : pictures) {
      if (picture.set == set && !IsLarge(Named(name))) waiting.push_back(&picture);
    }
    std::ranges::stable_sort(waiting, std::greater{},
                             [](const Picture* picture) { return picture->pixels.y; });
    while (!waiting.empty()) FillPage(waiting);
  }

  // Takes as many pictures from `waiting` as fit on one page, which is then only as tall as they need.
  void FillPage(std::vector<const Picture*>& waiting) {
    ShelfPacker packer(kPageSide);
    Placements corners;
    std::erase_if(waiting, [&](const Picture* picture) {
      const glm::ivec2 cell = (picture->pixels + 3 * kGutter - 1) / kGutter * kGutter;
      const auto place = packer.Place(cell);
      if (place) corners.emplace_back(picture, *place + kGutter);
      return place.has_value();
    });

    Image page(kPageSide, packer.UsedHeight());
    DecodeOnto(page, corners);
    const Vec2 side(page.width, page.height);
    const auto texture = std::make_shared<Texture>(
        std::move(page), Sampling{.mipmaps = true, .smallestMipmap = kSmallestMipmap});
    for (const auto& [picture, corner] : corners) {
      const Vec2 start = Vec2(corner) / side;
      const Vec2 extent = Vec2(picture->pixels) / side;
      loaded[picture] = {texture, {start.x, start.y, extent.x, extent.y}};
    }
  }

  std::map<std::string, Picture, std::less<>> pictures;
  std::map<const Picture*, PictureOnTexture> loaded;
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
