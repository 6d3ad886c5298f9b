/*
 * Checks how JSON prefabs become nodes and components, how mistakes in them are reported, and how
 * a pool hands nodes out again. The Dial component is the probe: prefabs set its fields by name
 * and the tests read them back from the built nodes. A definition has to be registered with
 * Prefab::Define or OverrideAsset before it is instantiated.
 */
#include "engine/scene/Pool.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Dial : public Component {
 public:
  // Fast follows Slow and so is 4, which lets a test tell a parsed name from a mere position in
  // the list.
  BRAK_NESTED_ENUM(Mode, Slow = 3, Fast);

  void Describe(Fields& fields) override {
    // The count is left out, so it changes through Count() and not through a prefab.
    BRAK_FIELDS(fields, caption, speed, mode, tint, marker, others, press);
    BRAK_ACTIONS(fields, Count);
  }
  void Count() { ++count; }

  std::string caption;
  float speed = 1;
  Mode mode = Mode::Slow;
  Color tint = kWhite;
  Ref<Node> marker;
  std::vector<Ref<Dial>> others;
  Action press;
  int count = 0;
};
BRAK_COMPONENT(Dial);

TEST(Prefab, BuildsOnABaseThroughShorthandsAndChildrenOfTheSameName) {
  Prefab::Define("Base", R"({"layer": 11, "exposes": {"text": "Label:Dial.caption", "labelAt": "Label:at"},
      "children": [{"name": "Label", "components": {"Dial": {"caption": "old", "speed": 2}}}]})");
  // Label has the same name as the base's child and is merged into it: speed stays 2 from the base
  // while mode and tint are added. The keys "text" and "labelAt" reach into Label through the
  // base's "exposes".
  Node& root = Build(R"({"base": "Base", "text": "new", "labelAt": [4, 5],
      "children": [{"name": "Label", "components": {"Dial": {"mode": "Fast", "tint": "#ff000080"}}},
                   {"name": "Extra", "active": false}]})");

  ASSERT_EQ(root.ChildCount(), 2);
  const Ref<Dial> label = root.Find("Label")->GetComponent<Dial>();
  EXPECT_EQ(label->caption, "new");
  EXPECT_EQ(label->speed, 2);
  EXPECT_EQ(static_cast<int>(label->mode), 4);
  // The last two hex digits are alpha: 0x80 is 128 of 255, about 0.502, hence the tolerance.
  EXPECT_THAT(label->tint, IsNear(Color(1, 0, 0, 0.5), 0.01));
  EXPECT_EQ(label->GetNode().Position(), Vec3(4, 5, 0));
  EXPECT_EQ(label->GetNode().Layer(), 11);
  EXPECT_FALSE(root.Find("Extra")->IsActiveInScene());
  // Building on the base must not write into its definition.
  EXPECT_EQ(Instantiate("Base").Find("Label")->GetComponent<Dial>()->caption, "old");
}

TEST(Prefab, BindsNamesToTheNearestNodeAndAction) {
  // Two nodes are called Dot. A has to find the one beside it under Row, and B its own child.
  Node& root = Build(R"({"components": {"Dial": {"others": ["A", "B"]}}, "children": [
      {"name": "Row", "children": [
        {"name": "A", "components": {"Dial": {"marker": "Dot", "press": "Count"}}}, {"name": "Dot"}]},
      {"name": "B", "components": {"Dial": {"marker": "Dot"}}, "children": [{"name": "Dot"}]}]})");

  const auto& others = root.GetComponent<Dial>()->others;
  EXPECT_EQ(others[0]->marker, root.Find("Row/Dot"));
  EXPECT_EQ(others[1]->marker, root.Find("B/Dot"));
  // Several Dials offer Count, and the press must reach the one on A itself.
  others[0]->press();
  EXPECT_EQ(others[0]->count, 1);
}

TEST(Prefab, AMistakeNamesItsFileNodeAndFieldAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("components": {"Dail": {}})", "Dail: no such component"},
      {R"("components": {"Dial": {"sped": 1}})", "sped: no such field"},
      {R"("components": {"Dial": {"speed": "high"}})", "speed: expected a number"},
      {R"("components": {"Dial": {"mode": "Medium"}})", "\"Medium\" is no"},
      {R"("components": {"Dial": {"marker": "Nobody"}})", "no node is named \"Nobody\""},
      {R"("components": {"Dial": {"press": "Nothing"}})", "the action \"Nothing\""},
      {R"("components": {"Mask": {"pivot": 0}})", "Mask: needs a size or a Sprite"},
      {R"("txet": "x")", "txet: no such key"},
      {R"("layer": 40)", "from 0 to 31"},
      {R"("base": "Missing")", "Missing.json: no such asset"},
  };
  int index = 0;
  for (const auto& [members, message] : cases) {
    // Each case gets an asset of its own, so the path in the message also proves which one failed.
    const std::string path = fmt::format("Broken{}", index++);
    // Doubled braces are literal ones for fmt; the single pair takes the broken members, which
    // land on the child Knob.
    OverrideAsset(path + ".json", fmt::format(R"({{"children": [{{"name": "Knob", {}}}]}})", members));
    EXPECT_THAT([&] { Instantiate(path); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr(path), HasSubstr("Knob"), HasSubstr(message))));
  }
  // A prefab that is its own base must end in an error instead of endless recursion.
  OverrideAsset("Loop.json", R"({"base": "Loop"})");
  EXPECT_THAT([] { Instantiate("Loop"); }, ThrowsMessage<AssetError>(HasSubstr("builds on itself")));
  OverrideAsset("Cut.json", R"({"children": [)");
  EXPECT_THAT([] { Instantiate("Cut"); }, ThrowsMessage<AssetError>(HasSubstr("Cut")));
  // Each failure came partway through building, so nodes made before it must be gone from the
  // scene again.
  EXPECT_EQ(World::Get().Scene().ChildCount(), 0);
}

TEST(Pool, ReusesWhatWasReturnedWithoutResettingIt) {
  Prefab::Define("Things/Coin", R"({"components": {"Dial": {}}})");
  Build(R"({"name": "ThingPool", "components": {"Pool": {"folder": "Things"}}})");
  Pool& pool = Pool::Named("ThingPool");

  const Ref<Node> first = pool.Spawn("Coin");
  first->GetComponent<Dial>()->Count();
  pool.Return(*first);
  // The second return must have no effect. If the node were stored twice, the two spawns below
  // would hand it out to two users.
  pool.Return(*first);
  EXPECT_FALSE(first->IsActive());

  EXPECT_EQ(pool.Spawn("Coin"), first);
  EXPECT_TRUE(first->IsActiveInScene());
  // The count of 1 from before the return survives, so users of a pool must reset state
  // themselves.
  EXPECT_EQ(first->GetComponent<Dial>()->count, 1);
  EXPECT_NE(pool.Spawn("Coin"), first);

  const LogCapture log;
  // A missing prefab gives an empty result and a logged error here, not an exception.
  EXPECT_FALSE(pool.Spawn("Nothing"));
  EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("Things/Nothing")));
}

}  // namespace
}  // namespace brakkovar
