/*
 * Checks the camera's conversions between world and screen against known sizes and against its own
 * matrices, for both projections.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

TEST(Camera, AnOrthographicOneShowsAtLeastItsViewSizeAtEveryShape) {
  const auto camera =
      Build(R"({"components": {"Camera": {"projection": "Orthographic"}}})").GetComponent<Camera>();
  // The view is at least 800 by 480, and the side with room to spare grows. At 1024 by 768 the
  // width stays 800 and the height becomes 800 * 768 / 1024 = 600; the widest screen keeps 480 and
  // gains width.
  const std::pair<glm::ivec2, Vec2> cases[] = {
      {{1600, 960}, {800, 480}}, {{1024, 768}, {800, 600}}, {{2400, 1080}, {1066.67F, 480}}};
  for (const auto& [screen, visible] : cases) {
    Screen::SetSize(screen.x, screen.y);
    EXPECT_THAT(camera->VisibleSize(), IsNear(visible, 0.01F));
    EXPECT_THAT(camera->ScreenToWorldPoint(kZero), IsNear(Vec3(-visible / 2.0F, 0), 0.01F));
  }
}

TEST(Camera, ScreenPointsAgreeWithWhatIsDrawn) {
  for (const std::string projection : {"Perspective", "Orthographic"}) {
    const auto camera =
        Build(R"({"at": [3, 8, -20], "rotation": [15, 20, 0], "components": {"Camera": {"projection": ")" +
              projection + R"("}}})")
            .GetComponent<Camera>();
    const Vec3 world(12, 1, 30);
    const Vec3 screen = camera->WorldToScreenPoint(world);
    const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(world, 1);
    // Dividing by w gives -1 to 1, which is moved to 0 to 1 and then scaled to pixels. The z of
    // the screen point has to carry the depth, or the way back to the world below could not work.
    EXPECT_THAT(Vec2(screen), IsNear((Vec2(clip) / clip.w + 1.0F) / 2.0F * Screen::Size(), 0.01F));
    EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(world, 1e-3F));
    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_THAT(Normalized(world - ray.origin), IsNear(ray.direction, 1e-4F));
  }
}

}  // namespace
}  // namespace brakkovar
