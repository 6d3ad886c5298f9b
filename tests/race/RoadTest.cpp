/*
 * Checks the geometry of the road path and the authoring tools that resample, snap, centre and
 * fill it. Small helpers build a road from JSON or from a list of positions, and the tests compare
 * the results with figures that can be worked out by hand.
 */
#include <set>

#include "data/tables/RoadData.h"
#include "engine/scene/Prefab.h"
#include "race/RaceFixture.h"
#include "race/authoring/GroupTools.h"
#include "race/authoring/RoadPoint.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

RoadPathManager& BuildRoad(int pathId, std::string_view model = "Coast1") {
  return *Build(
              fmt::format(
                  R"({{"components": {{"RoadPathManager": {{"pathId": {}, "pathModelName": "{}", "sceneName": "Coast"}}}}}})",
                  pathId, model))
              .GetComponent<RoadPathManager>();
}

// The children must exist before GetPointList runs, because the tests go on to reach them through
// pointTranList. The line is left open.
RoadPoint& BuildPoints(std::initializer_list<Vec3> positions) {
  Node& points = Node::Create("Points");
  for (const Vec3& position : positions) points.CreateChild("Point").SetPosition(position);
  auto& road = points.AddComponent<RoadPoint>();
  road.isLoop = false;
  road.GetPointList();
  return road;
}

TEST(Road, IsAClosedLoopThatWrapsAndCountsOffsetsToTheLeft) {
  const RoadPathManager& road = BuildRoad(1);
  // A hundred samples for each table point and for one span more, plus a last point: ten table
  // points would make 1101.
  EXPECT_EQ(road.smoothPointList.size(), 100 * (RoadData::Instance().GetPointList(1).size() + 1) + 1);
  const Vec3 start = road.GetPointByLen(0, 0);
  // A negative length gives the start and does not count back from the end, while whole laps come
  // round to it.
  for (const float len : {-40.0F, road.pathLen, 2 * road.pathLen})
    EXPECT_THAT(road.GetPointByLen(len, 0), IsNear(start, 0.01));
  EXPECT_THAT(road.GetPointByLen(2.5F * road.pathLen, 7),
              IsNear(road.GetPointByLen(road.pathLen / 2, 7), 0.01));
  // Unlike a length, a share above 1 does not wrap: 1.7 gives the start, not the point at 0.7.
  EXPECT_THAT(road.GetPointByPercent(1.7F), IsNear(start, 0.01));
  EXPECT_THAT(road.GetPointByLen(30, 5), IsNear(start + Vec3(-5, 0, 30), 0.05));
}

TEST(Road, WhatIsMissingIsNamedInTheLog) {
  const LogCapture log;
  // A missing model costs only a log entry and the path keeps its length. A road without points
  // answers with zero.
  EXPECT_GT(BuildRoad(1, "Nowhere").pathLen, 0);
  EXPECT_EQ(BuildRoad(77).GetPointByLen(10, 0), kZero);
  EXPECT_THAT(log.errors, testing::AllOf(testing::Contains(HasSubstr("Road/Nowhere")),
                                         testing::Contains(HasSubstr("road 77"))));
}

TEST(Authoring, ResamplingPutsAPointJustPastEachDistance) {
  RoadPoint& road = BuildPoints({});
  // The points lie 0.5 apart, from 0 to 35. Index 20 is at exactly 10 and is passed over for index
  // 21 at 10.5; 20.5 and 30.5 follow in the same way.
  for (int i = 0; i <= 70; ++i) road.smoothPath.emplace_back(0, 0, 0.5 * i);
  road.GetSamplePoint();
  std::vector<std::string> names;
  for (const Ref<Node>& point : road.pointTranList) names.push_back(point->Name());
  EXPECT_THAT(names, ElementsAre("Point0", "Point21", "Point41", "Point61"));
}

TEST(Authoring, PointsSnapToTheNearestSurfaceAndCentreBetweenTheSides) {
  // The first point is 2 from the floor and 5 from the roof, so it drops to 0. The second is 1
  // below the roof and rises to 7. The third lies far beyond both surfaces and keeps its height.
  RoadPoint& road = BuildPoints({{0, 2, 0}, {1, 6, 10}, {0, 2, 500}});
  road.roadModel = Build(R"({"children": [
      {"name": "Floor", "rotation": [90, 0, 0], "components": {"MeshRenderer": {"quad": [40, 40]}}},
      {"name": "Roof", "at": [0, 7], "rotation": [90, 0, 0], "components": {"MeshRenderer": {"quad": [40, 40]}}}]})");
  road.AdjustPointVetical();
  EXPECT_NEAR(road.pointTranList[0]->Position().y, 0, 0.1);
  EXPECT_NEAR(road.pointTranList[1]->Position().y, 7, 0.1);
  EXPECT_EQ(road.pointTranList[2]->Position().y, 2);

  RoadPoint& lane = BuildPoints({{0, 0, 0}, {0, 0, 10}});
  lane.roadModel = Build(R"({"children": [
      {"name": "Left", "at": [-16, 0], "rotation": [0, 90, 0], "components": {"MeshRenderer": {"quad": [40, 40]}}},
      {"name": "Right", "at": [28, 0], "rotation": [0, 90, 0], "components": {"MeshRenderer": {"quad": [40, 40]}}}]})");
  lane.AdjustPointHorizontal();
  // The middle between -16 and 28 is 6. The first point stays where it was, though the same sides
  // stand beside it.
  EXPECT_THAT(lane.pointTranList[1]->Position(), IsNear(Vec3(6, 0, 10), 0.1));
  EXPECT_EQ(lane.pointTranList[0]->Position(), kZero);
}

TEST(Authoring, ATrafficBlockKeepsToItsLimits) {
  Instantiate("Race/ItemPool");
  auto& block = Node::Create("Block").AddComponent<GroupCar>();
  block.carCount = 7;
  block.colCount = 4;
  std::set<std::string> models;
  // The filling is random, so it is repeated, and the model names are gathered over all the
  // attempts.
  for (int attempt = 0; attempt < 40; ++attempt) {
    block.CreateRandItem();
    ASSERT_LE(block.GetNode().ChildCount(), 7);
    std::multiset<float> rows;
    for (const Ref<Node>& car : block.itemList) {
      models.insert(car->Name());
      // Counts the cars that share this one's exact z so far. Three at most means that a row of
      // four columns keeps one free.
      ASSERT_LE(rows.count(*rows.insert(car->LocalPosition().z)), 3U);
    }
  }
  EXPECT_EQ(models.size(), 9U);
}

}  // namespace
}  // namespace brakkovar
