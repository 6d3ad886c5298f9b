#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "race/RaceFixture.h"
#include "race/anim/AnimatorManager.h"
#include "race/camera/CarCameraFollow.h"
#include "race/cars/CreateOpponetCarManager.h"
#include "race/items/CreatePropManager.h"

namespace brakkovar {
namespace {

using Cars = RaceTest;

CarMove& Traffic() {
  return *CreatePropManager::Instance()->PlacedItems().at(0).selfTrans->GetComponent<CarMove>();
}

TEST_F(Cars, SteeringStopsAtTheEdgeAndCannotUndoABump) {
  StartRace({.opponents = ""});
  Put(0, 0, 0);
  Car(0).isTurnLeft = true;
  RunSeconds(3);
  EXPECT_NEAR(Car(0).xOffset, 18, 0.6);

  const float before = Car(0).xOffset;
  Car(0).ChangeOffsetTo(5, true);
  RunFrames(4);
  EXPECT_NEAR(Car(0).xOffset, before - 8 * 35 * Time::kStep, 0.01);
}

TEST_F(Cars, ARearBumpPassesSpeedForwardAndPushesBothAside) {
  WriteLevel({.opponents = "201"});
  for (const bool isShielded : {false, true}) {
    StartRace();
    Park(1, 130, 0);
    Put(0, 100, 1);
    if (isShielded) Props(0).StartShield(5);
    ASSERT_TRUE(RunUntil([] { return State().CrashCount() == 1; }, 1));
    EXPECT_EQ(Car(1).speed, 20);
    EXPECT_NEAR(Car(0).speed, isShielded ? Car(0).maxSpeed : 12, 1);
    RunSeconds(0.3);
    EXPECT_NEAR(Car(0).xOffset, 3, 0.7);
    EXPECT_NEAR(Car(1).xOffset, isShielded ? -3.3 : -2, 0.7);
  }
}

TEST_F(Cars, CarsSideBySideArePushedApartAndKeepTheirSpeed) {
  StartRace({.opponents = "201"});
  Put(0, 100, 1.5F);
  Put(1, 100, -1.5F);
  RunSeconds(0.3);
  EXPECT_NEAR(Car(0).xOffset - Car(1).xOffset, 7, 1.2);
  EXPECT_EQ(Car(0).speed, Car(0).maxSpeed);
  EXPECT_EQ(State().CrashCount(), 0);
}

TEST_F(Cars, TrafficIsKnockedAwayOnlyAtFullSpeedOrByAnInvincibleCar) {
  struct Case {
    float speedShare;
    bool isShielded;
    bool knocksAway;
    float speedShareAfter;
  };
  WriteLevel({.opponents = "", .items = "NormalCar1^0*0*140^"});
  for (const Case test :
       {Case{1, false, true, 0.8F}, Case{0.8F, true, true, 0.8F}, Case{0.8F, false, false, 0.39F}}) {
    StartRace();
    Park(0, 100, 0);
    Car(0).speed = Car(0).maxSpeed * test.speedShare;
    if (test.isShielded) Props(0).StartShield(5);
    ASSERT_TRUE(RunUntil([] { return State().CrashCount() + State().CrashCarCount() > 0; }, 3));
    EXPECT_EQ(State().CrashCarCount(), test.knocksAway ? 1 : 0);
    EXPECT_EQ(State().CurCoin() > 0, test.knocksAway);
    EXPECT_NEAR(Car(0).speed / Car(0).maxSpeed, test.speedShareAfter, 0.05);
    const Node& traffic = Traffic().GetNode();
    RunSeconds(2.1);
    EXPECT_EQ(traffic.IsActive(), !test.knocksAway);
  }
}

TEST_F(Cars, AReusedTrafficCarShowsNothingOfItsLastLife) {
  StartRace({.opponents = "", .items = "NormalCar1^0*0*140^|NormalCar1^10*0*1500^"});
  CarMove& traffic = Traffic();
  traffic.speed = 90;
  traffic.ChangeOffsetTo(-15, true);
  RunFrames(1);
  traffic.ExplodeCar();
  Park(0, 500, 0);
  RunSeconds(0.3);
  Park(0, 700, 0);
  RunSeconds(3);

  ASSERT_EQ(&Traffic(), &traffic);
  EXPECT_TRUE(traffic.isRunning && traffic.GetNode().IsActive());
  EXPECT_EQ(traffic.xOffset, 10);
  EXPECT_EQ(traffic.speed, traffic.maxSpeed);
  EXPECT_GT(traffic.GetNode().Up().y, 0.95);
}

TEST_F(Cars, ShadowsAndTyreMarksStayOnTheRoad) {
  PlayerData::Instance().SetSelectedModel(501);  // her drift effects start at the hubs
  StartRace({.opponents = ""});
  Put(0, 20, -10);
  Car(0).isTurnLeft = true;
  RunSeconds(0.9);
  ASSERT_EQ(OnRoad("Mark").size(), 4);
  for (const Ref<Node>& mark : OnRoad("Mark"))
    EXPECT_NEAR(mark->Position().y, Car(0).GetNode().Position().y, 0.2);

  Car(0).CarVertigo(0.1F);
  EXPECT_TRUE(OnRoad("Mark").empty());

  const Ref<Renderer> shadow = OnRoad("KartShadow").at(0)->GetComponent<Renderer>();
  Car(0).CarExplode();
  RunSeconds(0.1);
  EXPECT_FALSE(shadow->IsEnabled());
  RunSeconds(0.5);
  EXPECT_TRUE(shadow->IsEnabled());
}

TEST_F(Cars, AnOpponentSteersRoundACarInItsLane) {
  StartRace({.opponents = "201"});
  Park(0, 130, 0);
  Park(1, 100, 0);
  Car(1).speed = 15;
  ASSERT_TRUE(RunUntil([] { return Car(1).isChangeXOffset; }, 2));
  EXPECT_EQ(Car(0).speed, 0) << "it turned only when it had bumped";
}

TEST_F(Cars, TheGroupSpawnerStartsAPackOnTheRoad) {
  Prefab::Define("Items/Rival", R"({"base": "Race/Opponent"})");
  StartRace({.opponents = "", .items = "CoinSmall^0*0*5000^\r\n7,Rival^6*0*200^|Rival^-6*0*220^"});
  Node& pack = Build(R"({"components": {"CreateOpponetCarManager": {"carGroupID": 7}}})");
  RunSeconds(1);
  ASSERT_EQ(pack.ChildCount(), 2);
  EXPECT_GT(pack.Child(1).GetComponent<CarMove>()->moveLen, 221);
  EXPECT_EQ(pack.Child(1).GetComponent<CarMove>()->xOffset, -6);
}

TEST_F(Cars, TheShowcasePosesTakeTurnsOnlyWhileTheDriverIsShown) {
  StartRace({.opponents = ""});
  AnimatorManager& driver = *Car(0).animManager;
  const auto show = [&] {
    driver.Show();
    RunFrames(1);
    return std::string(driver.GetComponent<Animator>()->StateName());
  };
  EXPECT_EQ(show(), "chuchang");
  Props(0).carTrans->SetActive(false);
  show();
  Props(0).carTrans->SetActive(true);
  EXPECT_EQ(show(), "Show2");
  EXPECT_EQ(show(), "chuchang");
}

TEST_F(Cars, TheCameraOrbitsFromTheFrontToTheBackThenFollowsEvenly) {
  WriteLevel({.opponents = ""});
  World::Get().LoadSceneNow("TestTrack");
  RunFrames(1);
  const Node& camera = CarCameraFollow::Instance()->GetNode();
  const Node& car = Car(0).GetNode();

  GameController::Instance()->StartFromLoading();
  EXPECT_THAT(camera.Position(), IsNear(Vec3(0, 10, car.Position().z + 12.1), 0.1));
  RunSeconds(3.7);
  EXPECT_TRUE(State().IsPause());
  ASSERT_TRUE(RunUntil([] { return !State().IsPause(); }, 0.2));
  EXPECT_THAT(camera.Position() - car.Position(), IsNear(Vec3(0, 6.55, -12.1), 0.1));

  RunSeconds(4);
  for (int frame = 0; frame < 300; ++frame) {
    const Vec3 before = camera.Position();
    RunFrames(1);
    ASSERT_NEAR(glm::distance(before, camera.Position()), Car(0).speed * kFrameSeconds, 0.05);
  }
}

}  // namespace
}  // namespace brakkovar
