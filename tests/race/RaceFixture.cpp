/*
 * Sets up and steers a race for the tests. The level and item tables are replaced first, then the
 * scene is loaded, one frame runs and the race is let go; only after that are there cars to move.
 * Cars are set down by distance along the road and sideways offset, and nodes on the track are
 * looked up by name.
 */
#include "race/RaceFixture.h"

#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {

void RaceTest::WriteLevel(const TestLevel& level) {
  OverrideAsset("Road/Coast1.json", "{}");
  OverrideAsset("Environment/Coast.json", "{}");
  OverrideAsset(
      "Data/GameLevelData.csv",
      fmt::format(
          "Id,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,RoadPointID\r\n"
          "1,1|2,{},{},{},{},Coast,Coast1,1\r\n",
          level.useTime, level.laps, level.opponents, level.mode));
  OverrideAsset("Data/ItemGroupData.csv",
                fmt::format("Id,Content\r\n1,{}\r\n2,CoinSmall^18*0*50000^\r\n5000,CoinBig^-18*0*10^\r\n",
                            level.items));
}

void RaceTest::StartRace() {
  World::Get().LoadSceneNow("TestTrack");
  RunFrames(1);
  GameController::Instance()->StartGo();
}

void RaceTest::StartRace(const TestLevel& level) {
  WriteLevel(level);
  StartRace();
}

// The car's own figures and its node are set from the same two values, so they agree. Physics
// hears of the move last, once the node is in place.
void RaceTest::Put(std::size_t index, float moveLen, float xOffset) {
  CarMove& car = Car(index);
  car.moveLen = moveLen;
  car.xOffset = xOffset;
  car.speed = car.maxSpeed;
  RoadPathManager::Instance()->Place(car.GetNode(), moveLen, xOffset);
  Physics::Teleported(car.GetNode());
}

void RaceTest::Park(std::size_t index, float moveLen, float xOffset) {
  Put(index, moveLen, xOffset);
  // Put leaves the car at top speed, so the zeroes have to come after it.
  Car(index).speed = 0;
  Car(index).acceleration = 0;
}

std::vector<Ref<Node>> RaceTest::OnRoad(std::string_view name) {
  std::vector<Ref<Node>> nodes;
  World::Get().Scene().ForEachInTree([&](Node& node) {
    if (node.Name() == name && node.IsActiveInScene()) nodes.emplace_back(node);
  });
  return nodes;
}

}  // namespace brakkovar
