/*
 * Checks the layout components by building a parent from inline JSON, letting it place its
 * children and comparing their local positions. No Stage is booted; each test calls the component
 * directly or runs frames.
 */
#include "engine/platform/Screen.h"
#include "support/Testing.h"
#include "ui/layout/Grid.h"
#include "ui/layout/TitleTextGenerator.h"
#include "ui/layout/UIResAdjust.h"

namespace brakkovar {
namespace {

using Places = std::vector<glm::ivec2>;

// Its children are named in the reverse of their order.
Node& ParentOf(int children, std::string_view component, std::string_view fields) {
  // Doubled braces come out as single ones, so `fields` lands as it is inside {"components":
  // {"Grid": {...}}}.
  Node& node = Build(fmt::format(R"({{"components": {{"{}": {{{}}}}}}})", component, fields));
  for (int i = children; i > 0; --i) node.CreateChild(std::to_string(i));
  return node;
}

// Rounding hides the small errors of sines and cosines, and the conversion to ivec2 drops z.
Places PlacesIn(const Node& parent) {
  Places places;
  for (const Ref<Node>& child : parent.Children()) places.emplace_back(glm::round(child->LocalPosition()));
  return places;
}

TEST(Grid, Arrangements) {
  // Three cases worth tracing: sorting by name reverses the row, since the first child has the
  // highest name. Circle sets four children a quarter turn apart, 10 units from {5, 0}. Page fills
  // two columns and two rows, so the fifth child opens the second page at x = 2 * 200 = 400.
  const std::pair<std::string_view, Places> cases[] = {
      {R"("IsMiddleInOrder": true)", {{-200, 0}, {0, 0}, {200, 0}}},
      {R"("arrangement": "Vertical", "IsInOrder": false)", {{0, 0}, {0, 200}}},
      {R"("sortedByName": true)", {{400, 0}, {200, 0}, {0, 0}}},
      {R"("arrangement": "Grid", "GridWidthNum": 2)", {{0, 0}, {200, 0}, {0, -200}}},
      {R"("arrangement": "Grid")", {{0, 0}, {0, 0}}},
      {R"("arrangement": "Circle", "centerPos": [5, 0])", {{15, 0}, {5, 10}, {-5, 0}, {5, -10}}},
      {R"("arrangement": "Page", "EachPageItemNum": 4, "EachPageItemWidthNum": 2)",
       {{0, 0}, {200, 0}, {0, -200}, {200, -200}, {400, 0}}}};
  for (const auto& [fields, places] : cases) {
    Node& node = ParentOf(static_cast<int>(places.size()), "Grid", fields);
    node.GetComponent<Grid>()->ApplySortEffect();
    EXPECT_EQ(PlacesIn(node), places) << fields;
    // Only the Page case has five children: at four to a page they need 2 pages. The other
    // arrangements leave the count at -1.
    EXPECT_EQ(node.GetComponent<Grid>()->PageCount, places.size() == 5 ? 2 : -1);
  }
}

TEST(Move, TheFrontTileJumpsToTheBackInEveryDirection) {
  const std::pair<std::string_view, glm::ivec2> cases[] = {
      {"Left", {150, 0}}, {"Right", {-150, 0}}, {"Up", {0, -150}}, {"Down", {0, 150}}};
  for (const auto& [direction, jump] : cases) {
    const Node& strip =
        ParentOf(3, "Move", fmt::format(R"("direction": "{}", "speed": 100, "width": 50)", direction));
    // 1.1 seconds at speed 100 make 110 units, which passes two widths of 50. So two tiles have
    // jumped, each by the length of the strip, 3 * 50 = 150.
    RunSeconds(1.1);
    EXPECT_EQ(PlacesIn(strip), (Places{jump, jump, {0, 0}})) << direction;
  }
}

TEST(TitleTextGenerator, CentresItsTilesAndDropsThoseLeftOver) {
  Node& node = ParentOf(0, "TitleTextGenerator", R"("sTitleText": "标题A", "bApplyNow": true)");
  const auto title = node.GetComponent<TitleTextGenerator>();
  title->RebuildText();
  title->sTitleText = "AB";
  // The first rebuild has used up bApplyNow, so this one changes nothing and the three tiles of
  // the first text remain, 90 units apart.
  title->RebuildText();
  EXPECT_EQ(PlacesIn(node), (Places{{-90, 0}, {0, 0}, {90, 0}}));
  title->bApplyNow = true;
  title->RebuildText();
  EXPECT_EQ(PlacesIn(node), (Places{{-45, 0}, {45, 0}}));
}

TEST(UIResAdjust, OnlyTheLongerSideHasAMargin) {
  // The shifts fit a layout of 800 by 480 units. At 1280 by 720 the height of 480 gives a width of
  // 853.33, and half of the surplus is 26.67. At 1024 by 768 the width of 800 gives a height of
  // 600, and half of the surplus is 60. 1000 by 600 has the layout's own ratio.
  const std::pair<glm::ivec2, Vec3> cases[] = {
      {{1280, 720}, {26.67F, 0, 0}}, {{1000, 600}, kZero}, {{1024, 768}, {0, -60, 0}}};
  for (const auto& [screen, shift] : cases) {
    Screen::SetSize(screen.x, screen.y);
    UIResAdjust::CalculateAdjust();
    EXPECT_THAT(Build(R"({"base": "UI/Group", "alignX": 1, "alignY": -1})").LocalPosition(),
                IsNear(shift, 0.01F));
  }
}

}  // namespace
}  // namespace brakkovar
