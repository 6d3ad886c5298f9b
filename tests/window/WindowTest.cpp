// A real window on an X server: input comes from another process, and the picture is read off the display.
#include <cstdlib>
#include <filesystem>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Label.h"
#include "engine/sprites/ScrollArea.h"
#include "support/Testing.h"
#include "window/Desktop.h"

namespace brakkovar {
namespace {

// Blurs in two passes: the first writes a blurred copy at a quarter of the width and height, the
// second draws the source to the destination with that copy at hand as _BlurTex.
class EdgeBlur : public ImageEffect {
 public:
  bool AltersImage() const override { return true; }

  void OnRenderImage(const RenderTarget& source, const RenderTarget& destination) override {
    material.SetFloat("_CenterX", 0.3F);
    material.SetFloat("_CenterY", 0.5F);
    material.SetFloat("_SampleDist", 0.15F);
    material.SetFloat("_SampleStrength", 2);
    // Has to live until the second pass has read it. For 1280 x 720 it is 320 x 180.
    const TemporaryTarget small(source.Width() / 4, source.Height() / 4);
    Blit(source, small, material, 0);
    material.SetTexture("_BlurTex", small);
    Blit(source, destination, material, 1);
  }

 private:
  Material material{"Quorvane/ImageEffect/Unlit/RadialBlur"};
};
BRAK_COMPONENT(EdgeBlur);

// Pixels of the 1280 x 720 picture, from its top left.
constexpr Rect kHero{330, 180, 260, 260};
constexpr Rect kSparks{100, 100, 200, 300};
constexpr Rect kList{770, 190, 400, 310};
constexpr Rect kAboveList{770, 60, 400, 110};

// Compares red, green and blue but not alpha. Both pictures must be of the same size. The far
// edges of the area count too, so a width of 639 from 0 covers 640 columns and a height of 0
// covers one row.
int ChangedPixels(const Image& before, const Image& after, Rect area) {
  int changed = 0;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      const bool same = std::equal(before.At(x, y), before.At(x, y) + 3, after.At(x, y));
      if (!same && area.Contains(Vec2(x, y))) ++changed;
    }
  }
  return changed;
}

class RealWindow : public testing::Test {
 protected:
  RealWindow() {
    // Must come before the window opens, as SDL picks its video driver when it starts.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Window::Open(kTitle, Window::Kind::OnScreen);
    Graphics::Start();
    World::Get().LoadSceneNow("Showcase");
    for (int i = 0; i < 8; ++i) {
      Node& row = Instantiate("ShowcaseRow", Named("Rows"));
      row.SetLocalPosition({0, 75 - 70 * i, 0});
      row.GetComponentInChildren<Label>()->text = fmt::format("Circuit {}", i + 1);
    }
    // Keys sent later go to the window that has the focus.
    Do("windowfocus --sync %1");
  }

  static Node& Named(std::string_view name) { return *World::Get().Find(name); }

  // Waits until the window exists, then acts on it; xdotool puts the ID it found in place of %1. A
  // failed assertion leaves this function but not the test that called it.
  static void Do(std::string_view actions) {
    ASSERT_EQ(std::system(fmt::format("xdotool search --sync --name {} {}", kTitle, actions).c_str()), 0);
  }

  // Asks before each frame and once more at the end, with no frame in between. So a condition that
  // holds for a single frame, such as a key press, is not missed.
  bool Eventually(const std::function<bool()>& done) {
    constexpr int kPatienceInFrames = 300;
    for (int frame = 0; frame < kPatienceInFrames && !done(); ++frame) loop.RunFrame();
    return done();
  }

  Image Look() {
    // Gives changes a few frames to reach the display before it is read.
    for (int frame = 0; frame < 5; ++frame) loop.RunFrame();
    return CaptureWindow(kTitle);
  }

  static constexpr const char* kTitle = "Showcase";
  WindowLoop loop;
};

TEST_F(RealWindow, ShowsTheSceneAndTakesAPlayersInput) {
  const Image first = Look();
  // Switched on after the first picture, so that the sparks make a difference in the second.
  World::Get().Scene().Find("Sparks")->SetActive(true);
  // Drags the list up by 145 pixels. The button stays down until the second picture is taken.
  Do("mousemove --window %1 970 450 mousedown 1 mousemove --window %1 970 305");
  ASSERT_TRUE(Eventually([] { return Named("View").GetComponent<ScrollArea>()->Value() > 0.1; }));
  const Image second = Look();
  Do("mouseup 1");
  // Leaves the picture next to the test's own executable, wherever the test was started from.
  second.SavePng(std::filesystem::read_symlink("/proc/self/exe").replace_filename("showcase.png"));

  EXPECT_GT(ChangedPixels(first, second, kHero), 500) << "the driver moves";
  EXPECT_GT(ChangedPixels(first, second, kSparks), 500) << "the sparks fly";
  EXPECT_GT(ChangedPixels(first, second, kList), 500) << "the list scrolls";
  EXPECT_EQ(ChangedPixels(first, second, kAboveList), 0) << "the mask holds the rows in";

  Do("key Left");
  EXPECT_TRUE(Eventually([] { return Input::WasPressed(Key::Left); }));
  Do("key 7");
  EXPECT_TRUE(Eventually([] { return Input::TypedText() == "7"; }));

  // In a square window the picture is 640 x 360, with a black bar of 140 above and below.
  Do("windowsize --sync %1 640 640");
  ASSERT_TRUE(Eventually([] { return Screen::Size() == Vec2(640, 360); }));
  const Image square = Look();
  const Image black(square.width, square.height);
  // Rows 0 to 139 and 500 to 639 must be black throughout, while row 140, the first of the
  // picture, must have no black pixel.
  EXPECT_EQ(ChangedPixels(square, black, {0, 0, 639, 139}) + ChangedPixels(square, black, {0, 500, 639, 139}),
            0);
  EXPECT_EQ(ChangedPixels(square, black, {0, 140, 639, 0}), 640);

  Named("Leave").GetComponent<Button>()->Clicked.Subscribe(Named("Dialog"),
                                                           [] { World::Get().LoadScene("Empty"); });
  // The scene must be defined before the click asks for it.
  Prefab::Define("Scenes/Empty", "{}");
  // The window is now square: less the bar of 140, the click is at (485, 294) in a picture of half
  // size, which is (970, 588) at 1280 x 720.
  Do("mousemove --window %1 485 434 click 1");
  EXPECT_TRUE(Eventually([] { return World::Get().Scene().Name() == "Empty"; }));
  Look();
}

}  // namespace
}  // namespace brakkovar
