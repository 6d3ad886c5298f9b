/*
 * Checks how text is wrapped and how it is turned into quads. A node is built from a line of JSON,
 * a setter or ApplyWordEffect is called, and the result is read back as the wrapped string, the
 * extent or the vertices, four to a glyph quad. One test also draws into an offscreen window and
 * reads colours from the picture. Some changes reach the vertices with the next frame, so the
 * tests of those run a frame before they look again.
 */
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/sprites/Label.h"
#include "support/Testing.h"
#include "ui/text/GlyphonTextMesh.h"
#include "ui/text/TextLayer.h"

namespace brakkovar {
namespace {

// The fields are pasted between the braces of the component, so they must be JSON members without
// braces of their own. The doubled braces are how fmt writes a single one.
GlyphonTextMesh& TextWith(std::string_view fields) {
  return *Build(fmt::format(R"({{"components": {{"GlyphonTextMesh": {{{}}}}}}})", fields))
              .GetComponent<GlyphonTextMesh>();
}

Bounds BoundsOf(std::span<const QuadVertex> vertices) {
  Bounds bounds;
  for (const QuadVertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

// A Chinese character or a tilde takes two units, a Latin letter or a comma one. So four Chinese
// characters and "ab" just fill 10, while "【a" takes 3 of 4 and the closing bracket no longer
// fits. A character wider than the whole line gets a line to itself, and a width of 0 turns
// wrapping off. WarpWord counts a tag as plain letters: "<b>a" fills 4.
TEST(TextLayer, WrapsByWidthUnits) {
  const std::tuple<std::string, int, std::string> cases[] = {{"abcdefghijk", 10, "abcdefghij\nk"},
                                                             {"一二三四五六", 10, "一二三四五\n六"},
                                                             {"一二三四ab", 10, "一二三四ab"},
                                                             {"a一二", 3, "a一\n二"},
                                                             {"【a】", 4, "【a\n】"},
                                                             {"~~,,,,", 4, "~~\n,,,,"},
                                                             {"一a二", 1, "一\na\n二"},
                                                             {"abc", 0, "abc"},
                                                             {"<b>ab", 4, "<b>a\nb"}};
  for (const auto& [text, width, wrapped] : cases) EXPECT_EQ(TextLayer::WarpWord(text, width), wrapped);

  // Here a tag takes no width, and a closing tag stays on the line of the text it closes. A "<"
  // that is never closed takes none either, but the letters after it do: a, b and c fill the 3
  // units.
  EXPECT_EQ(TextLayer::WarpRichWord("<color=red>abc</color>d", 3), "<color=red>abc</color>\nd");
  EXPECT_EQ(TextLayer::WarpRichWord("a<bcd", 3), "a<bc\nd");
}

// The break already in the text is dropped before wrapping, so "a", "bcd" becomes "abc", "d" at
// width 3.
TEST(TextLayer, WrapsAndSortsItsLabel) {
  Node& node = Build(
      R"({"components": {"Label": {"text": "a\nbcd"}, "TextLayer": {"lineWidth": 3, "orderInLayer": 7}}})");
  node.GetComponent<TextLayer>()->ApplyWordEffect();
  EXPECT_EQ(node.GetComponent<Label>()->text, "abc\nd");
  EXPECT_EQ(node.GetComponent<Label>()->SortingOrder(), 7);
}

TEST(GlyphonTextMesh, TheFontSizeChangesTheDetailButNotTheSize) {
  auto& text = TextWith(R"("text": "Wide", "size": 20)");
  const Vec2 extent = text.Extent();
  // The width of the first glyph within the font's texture; vertex 0 is on its right and vertex 1
  // on its left. It reads the vertices anew at each call, to see the state after a change.
  const auto glyphTexels = [&] { return text.Vertices()[0].uv.x - text.Vertices()[1].uv.x; };
  const float texels = glyphTexels();

  text.SetFontSize(60);
  EXPECT_THAT(text.Extent(), IsNear(extent, 0.1F));
  // Going from size 20 to 60 makes the glyph three times as wide in the texture, while the extent
  // above stays as it was.
  EXPECT_NEAR(glyphTexels() / texels, 3, 0.3);
}

TEST(GlyphonTextMesh, AFillRunsAcrossTheLettersWhateverTheAnchorUnlessMaterialsAreLeftAlone) {
  Screen::SetSize(800, 480);
  Window::Open("Text", Window::Kind::Offscreen);
  Graphics::Start();
  Build(R"({"at": [0, 0, -10], "components": {"Camera": {"projection": "Orthographic", "layers": [0]}}})");
  Image stripes(2, 1);
  // A red pixel on the left and a blue one on the right.
  stripes.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
  const auto fill = std::make_shared<Material>("Sprite");
  fill->fillTexture = std::make_shared<Texture>(stripes);

  // The colours of the two strokes of "II".
  const auto strokes = [&](std::string_view fields) {
    auto& text = TextWith(fmt::format(R"("text": "II", "size": 150, {})", fields));
    // Stretches one copy of the stripes over the whole text: at a width of 50 the scale is 0.02,
    // so the first letter falls on red and the second on blue.
    fill->textureScale = Vec2(1 / text.Extent().x);
    text.SetCustomFillMaterial(fill);
    const Image picture = Graphics::Screenshot();
    std::vector<Vec3> colors;
    // The first vertex of each letter's quad.
    for (const std::size_t first : {0, 4}) {
      const Vec3 middle = BoundsOf(text.Vertices().subspan(first, 4)).Center();
      // The node is at the origin, which the camera shows at the middle of the 800 x 480 picture,
      // one unit to a pixel. Rows count downwards, hence the minus for y.
      const std::uint8_t* pixel =
          picture.At(400 + static_cast<int>(middle.x), 240 - static_cast<int>(middle.y));
      colors.push_back(Vec3(pixel[0], pixel[1], pixel[2]) / 255.0F);
    }
    // Otherwise this text would still be in the picture taken for the next case.
    text.GetNode().DestroyNow();
    return colors;
  };
  const auto redThenBlue = testing::ElementsAre(IsNear(Vec3(1, 0, 0), 0.1F), IsNear(Vec3(0, 0, 1), 0.1F));
  EXPECT_THAT(strokes(R"("textAnchor": "MiddleLeft")"), redThenBlue);
  EXPECT_THAT(strokes(R"("textAnchor": "LowerRight")"), redThenBlue);
  EXPECT_THAT(strokes(R"("dontOverrideMaterials": true)"), testing::Each(IsNear(kOne, 0.1F)));
}

// The 24 vertices are six quads of the one letter: the shadow at 0, four outline copies from 4 and
// the face itself from 20.
TEST(GlyphonTextMesh, PassesAreOffsetCopiesThatAreRecolouredInPlace) {
  auto& text = TextWith(R"("text": "A", "enableShadow": true, "enableOutline": true)");
  ASSERT_EQ(text.GetVertexCount(), 24);
  const auto vertices = text.Vertices();
  EXPECT_THAT(vertices[0].position - vertices[20].position, IsNear(Vec3(0, -1.6F, 0), 0.001F));
  EXPECT_THAT(vertices[8].position - vertices[20].position, IsNear(Vec3(0, 0.48F, 0), 0.001F));

  const Color red{1, 0, 0, 1};
  const Color blue{0, 0, 1, 1};
  text.SetFontColorTop(red);
  text.SetOutlineColor(blue);
  // The span was taken before the colours changed, so finding them here shows that the vertices
  // were rewritten in place. The shadow keeps its black, and of the face only the upper vertices
  // turn red.
  EXPECT_EQ(vertices[3].color, kBlack);
  EXPECT_EQ(vertices[19].color, blue);
  EXPECT_EQ(vertices[21].color, kWhite);
  EXPECT_EQ(vertices[22].color, red);

  text.SetEnableShadow(false);
  text.SetHighQualityOutline(true);
  text.SetText("AB");
  // The count is still that of the old mesh; the next frame builds the new one. Two letters, each
  // with eight outline copies and a face but no shadow, make 2 x 9 x 4 = 72.
  EXPECT_EQ(text.GetVertexCount(), 24);
  RunFrames(1);
  EXPECT_EQ(text.GetVertexCount(), 72);
}

TEST(GlyphonTextMesh, AnchorsPutTheRightPointOnTheNode) {
  // Two lines of capitals 40 apart: the ink's centre, in half widths and half line distances from the node.
  const std::pair<std::string_view, Vec2> cases[] = {
      {"UpperLeft", {1, -1}}, {"UpperCenter", {0, -1}}, {"UpperRight", {-1, -1}},
      {"MiddleLeft", {1, 0}}, {"MiddleCenter", {0, 0}}, {"MiddleRight", {-1, 0}},
      {"LowerLeft", {1, 1}},  {"LowerCenter", {0, 1}},  {"LowerRight", {-1, 1}}};
  for (const auto& [anchor, centre] : cases) {
    // The JSON holds an escaped backslash, so the component receives a backslash and an "n" and
    // has to make the line break itself. The break keeps a quad of its own: 7 x 4 = 28 vertices,
    // of which the middle four belong to neither line.
    auto& text = TextWith(fmt::format(R"("text": "HIH\\nHIH", "size": 40, "textAnchor": "{}")", anchor));
    ASSERT_EQ(text.GetVertexCount(), 28);
    const Vec2 first = BoundsOf(text.Vertices().first(12)).Center();
    const Vec2 second = BoundsOf(text.Vertices().last(12)).Center();
    EXPECT_THAT(first - second, IsNear(Vec2(0, 40), 0.01F));
    // For an upper anchor the lines are centred near 0 and -40, which gives a mean of -20: the
    // node is level with the middle of the first line, not with its top.
    EXPECT_THAT((first + second) / 2.0F, IsNear(centre * Vec2(text.Extent().x / 2, 20), 1.0F)) << anchor;
  }
}

TEST(GlyphonTextMesh, WrapsShrinksAndReportsAMissingGlyph) {
  auto& wrapped = TextWith(R"("lineOfNum": 10)");
  wrapped.SetText("一二\n三四五六");
  // SetText wraps at once, and as in TextLayer the break that came with the text is dropped first.
  EXPECT_EQ(wrapped.Text(), "一二三四五\n六");
  EXPECT_NEAR(TextWith(R"("text": "Far too long for its room", "maxWidth": 100)").Extent().x, 95, 5);

  const LogCapture log;
  // Not a raw string, as the compiler has to turn the escape into the character. The missing glyph
  // leaves the height of the line alone and is reported once, by its code point.
  EXPECT_FLOAT_EQ(TextWith("\"text\": \"a\U0010FFFDb\"").Extent().y, 32);
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("U+10FFFD")));
}

TEST(GlyphonTextMesh, FollowsTheResolutionAndTheFontsTexture) {
  auto& text = TextWith(R"("text": "H")");
  // The text is still used after the end of the scene is raised below.
  text.GetNode().KeepAcrossScenes();
  const auto pixelsWide = [&] { return text.Vertices()[0].uv.x - text.Vertices()[1].uv.x; };
  const float before = pixelsWide();
  Screen::SetSize(3840, 2160);
  RunFrames(1);
  EXPECT_GT(pixelsWide(), 2 * before);

  World::Get().SceneEnded.Raise();
  RunFrames(1);
  // The glyph now starts at the very corner of the texture, so it was the first to be placed there
  // again.
  EXPECT_EQ(text.Vertices()[2].uv, Vec2(0));
}

}  // namespace
}  // namespace brakkovar
