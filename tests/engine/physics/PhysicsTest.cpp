/*
 * Moves boxes of 2 by 2 by 4 and spheres of radius 0.1 through small scenes and checks which
 * contacts are reported, what rays and spheres find, and how a body takes an explosion. Toucher
 * carries most of it: it moves its node by its velocity in OnStep and logs the names of what it
 * meets in OnTriggerEnter. Time passes only inside RunSeconds and RunFrames, so nodes are placed
 * and turned before those calls, while the queries are asked with no step in between.
 */
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Toucher : public Component {
 public:
  Vec3 velocity = kZero;
  std::vector<std::string> touched;
  std::function<void(Collider&)> onTouch;

 private:
  void OnStep() override { GetNode().SetPosition(GetNode().Position() + velocity * Time::kStep); }
  void OnTriggerEnter(Collider& other) override {
    // The name is copied before onTouch runs, because that callback may destroy the node it is
    // given.
    touched.push_back(other.GetNode().Name());
    if (onTouch) onTouch(other);
  }
};

Toucher& Place(const std::string& name, Vec3 position, std::string_view components) {
  // The caller passes the inside of a JSON object; the doubled braces come out as single ones
  // around it.
  Node& node = Build(fmt::format(R"({{"components": {{{}}}}})", components));
  node.SetName(name);
  node.SetPosition(position);
  return node.AddComponent<Toucher>();
}

Toucher& Car(const std::string& name, Vec3 position, Vec3 velocity = kZero) {
  Toucher& car = Place(name, position, R"("BoxCollider": {"size": [2, 2, 4]}, "RigidBody": {})");
  car.velocity = velocity;
  return car;
}

Toucher& Coin(const std::string& name, Vec3 position) {
  return Place(name, position, R"("SphereCollider": {"radius": 0.1})");
}

TEST(Contacts, NothingIsSkippedAt600UnitsASecondAndTheNearestComesFirst) {
  const Vec3 start{900, 20, -700};
  const Quat heading = FromEuler({0, 37, 0});
  const auto onRoad = [&](float side, float ahead) { return start + heading * Vec3(side, 0, ahead); };
  // The car's box reaches 1 to each side, so a coin at 1.05 overlaps it by 0.05 and one at 1.15
  // misses it by 0.05. "far" is made before "near", so the order of creation cannot give the
  // expected order.
  const Toucher& far = Coin("far", onRoad(-1.05F, 57));
  Coin("near", onRoad(1.05F, 53));
  Coin("beside", onRoad(1.15F, 75));
  const Toucher& car = Car("car", start, heading * Vec3(0, 0, 600));
  car.GetNode().SetRotation(heading);
  Car("oncoming", onRoad(0, 310), heading * Vec3(0, 0, -600)).GetNode().SetRotation(heading);

  // In 0.3 seconds the two cars close 360 units, more than the 310 between them, and end up past
  // each other. Looking only at where a step ends could miss that meeting.
  RunSeconds(0.3);
  EXPECT_THAT(car.touched, ElementsAre("near", "far", "oncoming"));
  EXPECT_THAT(far.touched, ElementsAre("car"));
}

TEST(Contacts, CarsInConvoyNeverTouch) {
  // Two half lengths of 2 leave a gap of 0.1. Sweeping one car while the other stands still would
  // close it, so what counts is their motion relative to each other, which is zero.
  const Toucher& leader = Car("leader", {0, 0, 4.1F}, {0, 0, 600});
  Car("follower", kZero, {0, 0, 600});
  RunSeconds(1);
  EXPECT_THAT(leader.touched, IsEmpty());
}

TEST(Contacts, ATouchIsReportedOnceUntilThePairPartsOrOneIsEnabledAnew) {
  // Car and coin overlap while their centres are within 2.1. The first run goes from -5 to 5 and
  // parts them again; the second comes back to 0 and stops inside the coin, so switching the coin
  // off and on there must give a third report.
  Toucher& car = Car("car", {0, 0, -5}, {0, 0, 5});
  const Toucher& coin = Coin("coin", kZero);
  RunSeconds(2);
  EXPECT_THAT(car.touched, SizeIs(1));
  car.velocity *= -1;
  RunSeconds(1);
  EXPECT_THAT(car.touched, SizeIs(2));
  coin.GetNode().SetActive(false);
  coin.GetNode().SetActive(true);
  RunSeconds(1);
  EXPECT_THAT(car.touched, SizeIs(3));
}

TEST(Contacts, AJumpIsNotSwept) {
  Coin("coin", kZero);
  Toucher& car = Car("car", {0, 0, -50});
  Node& node = car.GetNode();
  RunFrames(1);
  // All three jumps pass over the coin at the origin. This one, 55 units in one frame, goes
  // unannounced; the two of 10 units are announced by Teleported and by switching the node off and
  // on.
  node.SetPosition({0, 0, 5});
  RunFrames(1);
  node.SetPosition({0, 0, -5});
  Physics::Teleported(node);
  RunFrames(1);
  node.SetActive(false);
  node.SetActive(true);
  node.SetPosition({0, 0, 5});
  RunFrames(1);
  EXPECT_THAT(car.touched, IsEmpty());
}

TEST(Contacts, NeedABodyOnOneSideAndFollowScale) {
  const Toucher& coin = Coin("coin", {2.5F, 0, 0});
  // The two coins lie in the same place, but neither has a body, so neither hears of the other.
  Coin("other coin", {2.5F, 0, 0});
  const Toucher& car = Car("car", kZero);
  const Toucher& magnet = Coin("magnet", kZero);
  magnet.GetNode().SetParent(car.GetNode());
  RunFrames(1);
  EXPECT_THAT(coin.touched, IsEmpty());
  EXPECT_THAT(car.touched, IsEmpty());

  // The radius grows from 0.1 to 3 and reaches the coins at 2.5. The magnet counts as having a
  // body through its parent, yet the coin is told of the magnet and not of the car.
  magnet.GetNode().SetLocalScale(30);
  RunFrames(1);
  EXPECT_THAT(coin.touched, ElementsAre("magnet"));
  EXPECT_THAT(car.touched, IsEmpty());
}

TEST(Contacts, WhatTheFirstCarTakesTheSecondDoesNotGet) {
  Coin("coin", kZero);
  // The second car is made first and trails by 3 units, 0.005 seconds at this speed, so both may
  // reach the coin within one step. The earlier impact has to be handed out first, and a contact
  // whose collider a callback has destroyed has to be dropped.
  Toucher& second = Car("second", {1.05F, 0, -28}, {0, 0, 600});
  Toucher& first = Car("first", {-1.05F, 0, -25}, {0, 0, 600});
  first.onTouch = second.onTouch = [](Collider& coin) { coin.GetNode().DestroyNow(); };
  RunSeconds(0.2);
  EXPECT_THAT(first.touched, ElementsAre("coin"));
  EXPECT_THAT(second.touched, IsEmpty());
}

TEST(Queries, ARayFindsTheNearestOnItsLayersButNotWhatItStartsIn) {
  constexpr int kCarLayer = 8;
  Car("own", kZero).GetNode().SetLayer(kCarLayer);
  Node& ahead = Car("ahead", {0, 0, 9}).GetNode();
  ahead.SetLayer(kCarLayer);
  // Turned by a quarter, the box is 2 deep along z instead of 4, so its near face is at 9 - 1 = 8.
  ahead.SetRotation(FromEuler({0, 90, 0}));
  Coin("coin", {0, 0, 5});

  EXPECT_THAT(Physics::Raycast(kZero, kForward).value().point, IsNear(Vec3(0, 0, 4.9F), 0.01));
  // The direction is three units long, yet the limit of 10 and the distance of 8 are in plain
  // units and not in lengths of the direction.
  const RayHit hit = Physics::Raycast(kZero, kForward * 3.0F, 10, MaskOf(kCarLayer)).value();
  EXPECT_EQ(hit.collider->GetNode().Name(), "ahead");
  EXPECT_NEAR(hit.distance, 8, 0.01);
  EXPECT_FALSE(Physics::Raycast(kZero, kForward, 7.9F, MaskOf(kCarLayer)));
  EXPECT_FALSE(Physics::Raycast(kZero, kRight));
}

TEST(Queries, ASphereMeasuresToTheShapeAndNotToItsBounds) {
  Car("car", kZero);
  // The nearest point of the box is (1, 0, 2), which is 3 and 4 away along the axes and so 5 in
  // all. A box drawn round the sphere would still overlap the car at radius 4.9.
  EXPECT_THAT(Physics::OverlapSphere({4, 0, 6}, 5.1F), SizeIs(1));
  EXPECT_THAT(Physics::OverlapSphere({4, 0, 6}, 4.9F), IsEmpty());
  EXPECT_THAT(Physics::OverlapSphere(kZero, 0.1F), SizeIs(1));
  EXPECT_THAT(Physics::OverlapSphere(kZero, 9, MaskOf(3)), IsEmpty());
}

TEST(Queries, AHullCoversTheGutterThatItsTrianglesLeaveOpen) {
  auto& gutter = Node::Create("Gutter").AddComponent<MeshCollider>();
  gutter.GetNode().SetLocalScale(2);
  for (const bool convex : {false, true}) {
    gutter.SetMesh({{0, 0, -9}, {0, 0, 9}, {-4, 4, 0}, {4, 4, 0}}, {0, 1, 2, 0, 1, 3}, convex);
    // At scale 2 the sides follow y = |x| in the plane z = 0, up to y = 8. At x = 2 a ray from
    // above therefore lands at 2 on the open triangles and at 8 on the hull's lid; from below both
    // give 2.
    EXPECT_NEAR(Physics::Raycast({2, 100, 0}, -kUp).value().point.y, convex ? 8 : 2, 0.01);
    EXPECT_NEAR(Physics::Raycast({2, -100, 0}, kUp).value().point.y, 2, 0.01);
    // The centre is 6 / sqrt(2) = 4.24 from both sides, so a radius of 4 touches no triangle but
    // lies in the filled hull.
    EXPECT_EQ(Physics::OverlapSphere({0, 6, 0}, 4).size(), convex ? 1 : 0);
    EXPECT_THAT(Physics::OverlapSphere({0, 6, 0}, 4.5F), SizeIs(1));
  }
}

TEST(RigidBody, AnExplosionThrowsAFreeBodyUpTumblingAndLeavesAKinematicOne) {
  Node& car = Car("car", kZero).GetNode();
  RigidBody& body = *car.GetComponent<RigidBody>();
  body.AddExplosionVelocity(30, kForward, 2, 3);
  EXPECT_EQ(body.Velocity(), kZero);

  body.SetIsKinematic(false);
  body.SetUseGravity(true);
  // This centre is 7 from the box's end at z = 2, well outside the radius of 2.
  body.AddExplosionVelocity(30, {0, 0, 9}, 2, 3);
  EXPECT_EQ(body.Velocity(), kZero);
  body.AddExplosionVelocity(30, kForward, 2, 3);
  body.AddVelocity(kForward * 70.0F);
  RunSeconds(0.5);
  // The push of 30 points away from a centre lowered by 3: along (0, 3, -1), which gives 28.5 up
  // and 9.5 back. After half a second z is (70 - 9.5) / 2 = 30.3, and y is 14.2 less about 1.2 of
  // fall.
  EXPECT_THAT(car.Position(), IsNear(Vec3(0, 13, 30.3F), 0.1));
  EXPECT_LT(car.Up().y, 0);

  body.SetIsKinematic(true);
  EXPECT_EQ(body.Velocity(), kZero);
}

}  // namespace
}  // namespace brakkovar
