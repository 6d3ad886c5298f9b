/*
 * Drives karts and traffic along a test track and checks steering, bumps, shadows, spawning,
 * showcase poses and the camera against exact offsets and speeds. A test starts a race, then moves
 * cars by index, distance and sideways offset: index 0 is the player, Put leaves a car driving and
 * Park leaves it standing. Table tests write their level once and call StartRace again for each
 * case, so no case inherits the positions or counters of the last. Simulated time passes only
 * through the Run helpers, so positions must be set before them and results read after.
 */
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

// Looks the car up anew on each call and takes the first placed row, so a level must list its
// traffic car first and the streamer must have placed it already.
CarMove& Traffic() {
  return *CreatePropManager::Instance()->PlacedItems().at(0).selfTrans->GetComponent<CarMove>();
}

TEST_F(Cars, SteeringStopsAtTheEdgeAndCannotUndoABump) {
  StartRace({.opponents = ""});
  Put(0, 0, 0);
  Car(0).isTurnLeft = true;
  RunSeconds(3);
  EXPECT_NEAR(Car(0).xOffset, 18, 0.6);

  // The left turn is still held here, yet the bump wins. The expected shift is eight steps at 35
  // units a second, the four frames spanning two steps each.
  const float before = Car(0).xOffset;
  Car(0).ChangeOffsetTo(5, true);
  RunFrames(4);
  EXPECT_NEAR(Car(0).xOffset, before - 8 * 35 * Time::kStep, 0.01);
}

// The front car stands still, so the speed it gains can come only from the bump: it gets 20, while
// an unshielded rear car drops to about 12. The crash counts only when the player is the rear car,
// but is heard whenever the player is involved.
TEST_F(Cars, ARearBumpPassesSpeedForwardAndPushesBothAside) {
  struct Case {
    const char* name;
    std::size_t rear;
    std::size_t front;
    bool isShielded;  // the rear car
    bool isCounted;
    bool isHeard;
  };
  WriteLevel({.opponents = "201|301"});
  for (const Case test : {Case{"into an opponent", 0, 1, false, true, true},
                          Case{"shielded into an opponent", 0, 1, true, true, true},
                          Case{"into the player", 1, 0, false, false, true},
                          Case{"between opponents", 1, 2, false, false, false}}) {
    SCOPED_TRACE(test.name);
    StartRace();
    // Clears the road first, lining all three cars up at the edge, because only two of them take
    // part in a case.
    for (std::size_t car = 0; car < 3; ++car) Park(car, 300 + 20 * static_cast<float>(car), 18);
    Park(test.front, 130, 0);
    // Eight units behind and one aside: the small offset gives the push a direction. The rear car
    // goes from 1 to about 3 and the front car from 0 to about -2, or -3.3 when the rear car is
    // shielded.
    Put(test.rear, 122, 1);
    if (test.isShielded) Props(test.rear).StartShield(5);
    // Silences what came before, so that the count below holds this bump alone.
    AudioManger::Instance().StopAll();
    ASSERT_TRUE(RunUntil([&] { return Car(test.front).speed > 0; }, 1));
    EXPECT_EQ(Car(test.front).speed, 20);
    EXPECT_NEAR(Car(test.rear).speed, test.isShielded ? Car(test.rear).maxSpeed : 12, 1);
    EXPECT_EQ(State().CrashCount(), test.isCounted ? 1 : 0);
    EXPECT_EQ(AudioManger::Instance().GetPlayingAudioNumber("CarCrash"), test.isHeard ? 1 : 0);
    RunSeconds(0.3);
    EXPECT_NEAR(Car(test.rear).xOffset, 3, 0.7);
    EXPECT_NEAR(Car(test.front).xOffset, test.isShielded ? -3.3 : -2, 0.7);
  }
}

TEST_F(Cars, CarsSideBySideArePushedApartAndKeepTheirSpeed) {
  struct Case {
    float playerOffset;
    float opponentOffset;
    bool isShielded;  // the player
    float playerAfter;
    float opponentAfter;
  };
  WriteLevel({.opponents = "201"});
  // Each car is pushed about 2 outwards, from 1.5 to 3.5, and a shielded player throws the
  // opponent about 3.3, from -1.5 to -4.8. With equal offsets there is no side to push to, so both
  // stay.
  for (const Case test : {Case{1.5F, -1.5F, false, 3.5F, -3.5F}, Case{-1.5F, 1.5F, false, -3.5F, 3.5F},
                          Case{1.5F, -1.5F, true, 3.5F, -4.8F}, Case{0, 0, false, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << test.playerOffset << " beside " << test.opponentOffset);
    StartRace();
    Put(0, 100, test.playerOffset);
    Put(1, 100, test.opponentOffset);
    if (test.isShielded) Props(0).StartShield(5);
    RunSeconds(0.3);
    EXPECT_NEAR(Car(0).xOffset, test.playerAfter, 0.6);
    EXPECT_NEAR(Car(1).xOffset, test.opponentAfter, 0.6);
    EXPECT_EQ(Car(0).speed, Car(0).maxSpeed);
    EXPECT_EQ(State().CrashCount(), 0);
  }
}

TEST_F(Cars, TrafficIsKnockedAwayOnlyAtFullSpeedOrByAnInvincibleCar) {
  struct Case {
    std::size_t car;
    float speedShare;
    bool isShielded;
    bool knocksAway;
    float speedShareAfter;
  };
  WriteLevel({.opponents = "201", .items = "NormalCar1^0*0*140^"});
  // Full speed knocks the traffic away and leaves the car at 0.8 of its maximum. At 0.8 an
  // unshielded car fails to do so and falls to about 0.39, while a shielded one succeeds and ends
  // at 0.8.
  for (const Case test : {Case{0, 1, false, true, 0.8F}, Case{0, 0.8F, true, true, 0.8F},
                          Case{0, 0.8F, false, false, 0.39F}, Case{1, 1, false, true, 0.8F}}) {
    SCOPED_TRACE(testing::Message() << "car " << test.car << " at " << test.speedShare);
    StartRace();
    Park(0, 20, 18);
    Park(1, 40, -18);
    CarMove& traffic = Traffic();
    const float trafficSpeed = traffic.speed;
    CarMove& car = Car(test.car);
    // The distance is measured from where the traffic is now, since it drives by itself. The speed
    // must be set after Park, which leaves the car standing.
    Park(test.car, traffic.moveLen - 6, 0);
    car.speed = car.maxSpeed * test.speedShare;
    if (test.isShielded) car.propCon->StartShield(5);
    // Ends on either outcome: a traffic car that is knocked away stops running, and one that is
    // merely bumped gets faster.
    ASSERT_TRUE(RunUntil([&] { return !traffic.isRunning || traffic.speed > trafficSpeed; }, 3));
    // Only the player is paid.
    const bool isPaid = test.knocksAway && test.car == 0;
    EXPECT_EQ(State().CrashCarCount(), isPaid ? 1 : 0);
    EXPECT_EQ(State().CurCoin() > 0, isPaid);
    EXPECT_NEAR(car.speed / car.maxSpeed, test.speedShareAfter, 0.05);
    RunSeconds(2.1);
    EXPECT_EQ(traffic.GetNode().IsActive(), !test.knocksAway);
  }
}

TEST_F(Cars, AReusedTrafficCarShowsNothingOfItsLastLife) {
  StartRace({.opponents = "", .items = "NormalCar1^0*0*140^|NormalCar1^10*0*1500^"});
  CarMove& traffic = Traffic();
  // Spoils speed, offset and attitude, so that a value left over from the first life would show in
  // the second.
  traffic.speed = 90;
  traffic.ChangeOffsetTo(-15, true);
  RunFrames(1);
  traffic.ExplodeCar();
  // At 500 the first row lies 360 behind and is given back, while the second is still 1000 ahead,
  // beyond the streamer's reach of 900. At 700 it is 800 ahead and gets placed.
  Park(0, 500, 0);
  RunSeconds(0.3);
  Park(0, 700, 0);
  RunSeconds(3);

  // The same address proves that the car was reused; a new one would pass the checks below without
  // testing anything.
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

  // No frame runs before the check, so a stun has to remove the marks at once.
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
  // Set after Park, and slow enough to leave the opponent time to turn. A bump would have passed
  // speed to the standing player, so a speed of 0 shows that it turned beforehand.
  Car(1).speed = 15;
  ASSERT_TRUE(RunUntil([] { return Car(1).isChangeXOffset; }, 2));
  EXPECT_EQ(Car(0).speed, 0) << "it turned only when it had bumped";
}

TEST_F(Cars, TheGroupSpawnerStartsAPackOnTheRoad) {
  Prefab::Define("Items/Rival", R"({"base": "Race/Opponent"})");
  // The line break ends the level's own row and begins a second one with id 7, which carGroupID
  // picks. The coin at 5000 stays out of the streamer's reach.
  StartRace({.opponents = "", .items = "CoinSmall^0*0*5000^\r\n7,Rival^6*0*200^|Rival^-6*0*220^"});
  Node& pack = Build(R"({"components": {"CreateOpponetCarManager": {"carGroupID": 7}}})");
  RunSeconds(1);
  ASSERT_EQ(pack.ChildCount(), 2);
  // This car starts at 220, so passing 221 within the second shows that it drives.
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
  // A call while the kart is hidden must not use up a turn; if it did, the next pose would be
  // "chuchang" again instead of "Show2".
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
  // The orbit starts 12.1 units in front of the car and ends 12.1 behind it, with the race paused
  // until it is over.
  EXPECT_THAT(camera.Position(), IsNear(Vec3(0, 10, car.Position().z + 12.1), 0.1));
  RunSeconds(3.7);
  EXPECT_TRUE(State().IsPause());
  ASSERT_TRUE(RunUntil([] { return !State().IsPause(); }, 0.2));
  EXPECT_THAT(camera.Position() - car.Position(), IsNear(Vec3(0, 6.55, -12.1), 0.1));

  RunSeconds(4);
  for (int frame = 0; frame < 300; ++frame) {
    const Vec3 before = camera.Position();
    RunFrames(1);
    // In every frame the camera must cover the same distance as the car, so a jerk in any one of
    // the 300 fails here.
    ASSERT_NEAR(glm::distance(before, camera.Position()), Car(0).speed * kFrameSeconds, 0.05);
  }
}

}  // namespace
}  // namespace brakkovar
