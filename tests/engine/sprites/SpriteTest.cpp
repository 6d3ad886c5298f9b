/*
 * Checks what sprites draw, how pictures share and leave textures, and how the font fills its own
 * texture. Shapes are compared through the corner columns that reach a draw list, so no pixels are
 * read. Lifetimes are watched through weak pointers, which do not keep a texture alive themselves,
 * while frames or seconds are run between loads. The order of loads matters there, since asking
 * for a picture again extends its stay.
 */
#include <fstream>
#include <set>

#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/sprites/Font.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteLibrary.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The distinct x of the corners that an image with these shorthands draws.
std::vector<float> ColumnsOf(std::string_view shorthands) {
  // The camera has to be given to the list before anything is added. The set sorts the rounded
  // positions and merges those that several corners share.
  const auto camera = Build(R"({"base": "UI/Camera"})").GetComponent<Camera>();
  DrawList list;
  list.Begin(*camera);
  list.Add(*Build(fmt::format(R"({{"base": "UI/Image", {}}})", shorthands)).GetComponent<Sprite>(), {});
  list.Sort();
  std::set<float> columns;
  for (const DrawList::Item* item : list.Sorted()) {
    for (const auto& vertex : list.VerticesOf(*item)) columns.insert(std::round(vertex.position.x));
  }
  return {columns.begin(), columns.end()};
}

TEST(Sprite, SlicesTilesFitsAndClips) {
  // The panel's borders are 36 wide, hence -200 + 36 = -164. At a height of 36 two of them do not
  // fit, so they shrink to 18, also along x: -182. A clip is x, y, width and height in shares of
  // the image: 0.25 of 400 starts it at -100, and what reaches past 1 is ignored. Tiles of 32 fill
  // 80 as 32, 32 and 16. The last three cases draw nothing: a clip that only touches the edge, no
  // width, and a place out of the camera's view.
  const std::pair<std::string_view, std::vector<float>> cases[] = {
      {R"("sprite": "star_on", "pivot": [0, 0])", {0, 32}},
      {R"("sprite": "panel", "size": [400, 200])", {-200, -164, 164, 200}},
      {R"("sprite": "panel", "size": [400, 36])", {-200, -182, 182, 200}},
      {R"("sprite": "panel", "size": [400, 200], "clip": [0.25, 0, 2, 1])", {-100, 164, 200}},
      {R"("sprite": "star_on", "size": [80, 32], "sizing": "Tile")", {-40, -8, 24, 40}},
      {R"("sprite": "star_on", "size": [200, 64], "sizing": "Fit")", {-32, 32}},
      {R"("sprite": "star_on", "clip": [0, -1, 1, 1])", {}},
      {R"("sprite": "panel", "size": [0, 50])", {}},
      {R"("sprite": "star_on", "at": [2000, 0])", {}},
  };
  for (const auto& [shorthands, columns] : cases) EXPECT_EQ(ColumnsOf(shorthands), columns) << shorthands;
}

TEST(Sprite, AMissingOrBrokenPictureIsAnErrorThatNamesIt) {
  OverrideAsset("Sprites/test/torn.png", "not a picture");
  const auto sprite = Build(R"({"base": "UI/Image", "sprite": "tick"})").GetComponent<Sprite>();
  const LogCapture log;
  sprite->SetSprite("nothing");
  sprite->SetSprite("torn");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("\"nothing\""), HasSubstr("Sprites/test/torn.png")));
  // A failed change is logged and leaves the old picture in place, whereas building a node with a
  // missing picture throws.
  EXPECT_EQ(sprite->SpriteName(), "tick");
  EXPECT_THROW(Build(R"({"base": "UI/Image", "sprite": "nothing"})"), AssetError);
}

// Whatever their folders, so that a screen that borrows from several still draws from one page.
TEST(SpriteLibrary, PicturesShareAPageInTheOrderWantedWithoutTouching) {
  const auto load = [](std::string_view name) { return SpriteLibrary::Load(SpriteLibrary::Named(name)); };
  EXPECT_EQ(load("coin_icon").texture, load("plate").texture);
  std::vector<PictureOnTexture> packed;
  for (const std::string folder : {"Sprites/kit", "Sprites/items"}) {
    for (const std::string& file : Assets::List(folder)) {
      if (file.ends_with(".png")) packed.push_back(load(file.substr(0, file.find('.'))));
    }
  }
  // A picture whose uv spans the full width has a texture to itself and tells nothing about
  // packing.
  std::erase_if(packed, [](const PictureOnTexture& alone) { return alone.uv.width == 1; });
  EXPECT_GT(packed.size(), 1);
  for (const auto& [texture, a] : packed) {
    EXPECT_LT(std::max(a.x + a.width, a.y + a.height), 1);
    // Edges that merely meet count as touching, since both sides compare with <=. The picture
    // itself is among those counted, so 1 means that it has no neighbour in contact.
    const auto touching = std::ranges::count_if(packed, [&](const PictureOnTexture& other) {
      const Rect& b = other.uv;
      return other.texture == texture && a.x <= b.x + b.width && b.x <= a.x + a.width &&
             a.y <= b.y + b.height && b.y <= a.y + a.height;
    });
    EXPECT_EQ(touching, 1);
  }
}

// As the loading page's does once the page has gone, or a backdrop's once its scene has.
TEST(SpriteLibrary, ALargePictureGoesWhenItHasGoneUndrawnAndTheRestWithTheScene) {
  const auto load = [](std::string_view name) { return SpriteLibrary::Load(SpriteLibrary::Named(name)); };
  // Held weakly, so that only the library and the scene decide how long the texture lives.
  std::weak_ptr large = load("bg_backdrop").texture;
  RunSeconds(2);
  EXPECT_EQ(load("bg_backdrop").texture, large.lock());
  RunSeconds(2);
  load("coin_icon");
  // Two seconds after it was last asked for, the picture is still there; after six it is gone.
  EXPECT_FALSE(large.expired());
  RunSeconds(4);
  load("coin_icon");
  EXPECT_TRUE(large.expired());

  large = load("bg_backdrop").texture;
  const std::weak_ptr carried = load("bg_loading").texture;
  const std::weak_ptr small = load("coin_icon").texture;
  RunFrames(1);
  World::Get().Clear();
  // Clearing the scene drops the small picture at once. Large ones get a short grace: bg_loading
  // is asked for a frame later and keeps its texture, while bg_backdrop is not and goes.
  EXPECT_TRUE(small.expired());
  RunFrames(1);
  EXPECT_EQ(load("bg_loading").texture, carried.lock());
  RunFrames(1);
  load("coin_icon");
  EXPECT_TRUE(large.expired());
  EXPECT_FALSE(carried.expired());
}

TEST(Font, StartsAfreshWhenItsTextureIsFull) {
  Font& font = Font::Load();
  int rebuilds = 0;
  const Object listener;
  font.TextureRebuilt.Subscribe(listener, [&] { ++rebuilds; });
  font.Request(U"A", 20);
  // Large glyphs fill the texture quickly. The upper bound ends the loop if no rebuild ever comes,
  // and ideograph is left at the glyph whose request caused it, which must be found afterwards
  // while the older 'A' is gone.
  char32_t ideograph = 0x4E00;
  while (rebuilds == 0 && ideograph < 0x5000) font.Request(std::u32string{++ideograph}, 190);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_TRUE(font.Find(ideograph, 190));
  EXPECT_FALSE(font.Find('A', 20));
}

TEST(Font, TakesWhatItsFaceLacksFromAFallbackThatItDoesNotKeepOpen) {
  Font& font = Font::Load();
  const std::string fallback = Assets::ReadValue("Fonts/Display.json").At("faces").AsList().at(1).AsText();
  // Linux lists the files mapped into the process here, so a fallback face that was kept open
  // would show up by its path.
  const auto isMapped = [&] {
    std::ifstream maps("/proc/self/maps");
    return std::string(std::istreambuf_iterator<char>(maps), {}).find(fallback) != std::string::npos;
  };
  // The second round asks for glyphs already dealt with, the one that no face has included, and
  // must give the same answers without opening the fallback for good.
  for (int ask = 0; ask < 2; ++ask) {
    font.Request(U"A\uFF01\U0010FFFD", 24);
    const auto sign = font.Find(0xFF01, 24);
    ASSERT_TRUE(sign);
    EXPECT_GT(sign->advance, 20);
    EXPECT_FALSE(font.Find(0x10FFFD, 24));
    EXPECT_FALSE(isMapped());
  }
}

}  // namespace
}  // namespace brakkovar
