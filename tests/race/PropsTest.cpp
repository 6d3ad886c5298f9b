/*
 * Checks the props: which states protect a car from which strikes, which timers stop in a pause,
 * how effects replace one another and whether weapons reach their targets and clean up after
 * themselves. SetUp writes one level and the tests restart it, mostly through StartQuietRace,
 * which moves the opponents aside. The large tables pair a function that starts an effect with one
 * that observes it, so a new prop is usually just a new row. Results are read from PropControl,
 * the race counters, the noting hud and the objects found on the road.
 */
#include <array>
#include <vector>

#include "data/tables/ModelData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Pool.h"
#include "engine/scene/World.h"
#include "race/RaceFixture.h"
#include "race/control/TimeManager.h"
#include "race/effects/CarParticleControl.h"
#include "race/items/ItemBase.h"
#include "race/props/BananaBehaviour.h"

namespace brakkovar {
namespace {

using Sound = AudioManger::SoundName;
using testing::IsEmpty;
using testing::SizeIs;

class PropsTest : public RaceTest {
 protected:
  // A fresh race with the opponents out of the way at the sides.
  static void StartQuietRace() {
    // Uses the level written in SetUp. Cars 1 to 4 then stand at 70, 80, 90 and 100, the odd ones
    // at -18 and the even ones at 18, which leaves the middle lane to the player.
    StartRace();
    for (std::size_t car = 1; car <= 4; ++car)
      Park(car, 60 + 10 * static_cast<float>(car), car % 2 == 0 ? 18 : -18);
  }
  void SetUp() override { WriteLevel({}); }
};

// Runs all eleven states against all ten strikes, each pair in a fresh race so that no effect
// carries over.
TEST_F(PropsTest, WhatProtectsACar) {
  // Struck means that the hit counts and takes effect, Ignored that nothing changes, and Absorbed
  // that the shield breaks in place of the hit.
  enum Outcome { Struck, Ignored, Absorbed };
  struct Case {
    const char* state;
    void (*enter)(PropControl&);
    Outcome hard;
    Outcome soft;
  };
  // Protection stops hard strikes but not soft ones. With both a shield and protection, a hard
  // strike therefore leaves the shield whole while a soft one breaks it. The robot and the
  // speed-up ignore both kinds, so a shield beneath them is never spent.
  const Case cases[] = {
      {"plain", [](PropControl&) {}, Struck, Struck},
      {"speed-up", [](PropControl& car) { car.StartSpeedUp(5); }, Ignored, Ignored},
      {"robot", [](PropControl& car) { car.StartShapeShift(5); }, Ignored, Ignored},
      {"protected", [](PropControl& car) { car.StartInvincible(); }, Ignored, Struck},
      {"shield", [](PropControl& car) { car.StartShield(5); }, Absorbed, Absorbed},
      {"shield and protected", [](PropControl& car) { car.StartShield(5), car.StartInvincible(); }, Ignored,
       Absorbed},
      {"shield and robot", [](PropControl& car) { car.StartShield(5), car.StartShapeShift(5); }, Ignored,
       Ignored},
      {"shield and speed-up", [](PropControl& car) { car.StartShield(5), car.StartSpeedUp(5); }, Ignored,
       Ignored},
      {"mushroom", [](PropControl& car) { car.StartMushroom(5); }, Struck, Struck},
      {"speed-add", [](PropControl& car) { car.StartSpeedAdd(5); }, Struck, Struck},
      {"magnet", [](PropControl& car) { car.StartMagnet(5); }, Struck, Struck},
  };
  // A hard strike stops the car and leaves it protected for a while; a soft one does neither. An
  // empty sound or tip means that none is expected.
  struct Hit {
    const char* name;
    void (PropControl::*strike)();
    bool isHard;
    std::optional<Sound> sound;  // what the player hears when it takes effect
    std::optional<PropType> tip;
  };
  const Hit hits[] = {
      {"missile", &PropControl::MissileHit, true, Sound::Bomb, PropType::Missile},
      {"fly bomb", &PropControl::FlyBombHit, true, {}, PropType::FlyBmob},
      {"shell", &PropControl::TurtleShellHit, true, Sound::ShellHit, {}},
      {"mine", &PropControl::MineHit, true, Sound::Bomb, PropType::Mine},
      {"mushroom", &PropControl::MushroomHit, true, {}, PropType::Mushroom},
      {"gloves", &PropControl::GlovesHit, true, Sound::Bang, PropType::Gloves},
      {"peel", &PropControl::SlipHit, true, Sound::BananaSlip, PropType::BananaPeel},
      {"lightning", &PropControl::LightingHit, true, Sound::Lighting, PropType::Lighting},
      {"ring", &PropControl::FireBallHit, false, {}, PropType::FireBall},
      {"cuttlefish", &PropControl::CuttleFishHit, false, Sound::CuttleFish, PropType::CuttleFish},
  };
  // Collects the sounds in the fixed order of this list, so the result can be compared as a whole
  // and an unexpected extra sound fails too.
  const auto heard = [] {
    std::vector<std::string> sounds;
    for (const Sound sound : {Sound::Bomb, Sound::ShellHit, Sound::Bang, Sound::BananaSlip, Sound::Lighting,
                              Sound::CuttleFish, Sound::ShieldBroken}) {
      if (AudioManger::Instance().GetPlayingAudioNumber(EnumName(sound)) > 0)
        sounds.push_back(EnumName(sound));
    }
    return sounds;
  };

  for (const Case& test : cases) {
    for (const Hit& hit : hits) {
      SCOPED_TRACE(fmt::format("{} struck by a {}", test.state, hit.name));
      StartRace();
      test.enter(Props(0));
      // Noted after the state is entered and before the strike, because the state itself may bring
      // a shield or protection.
      const bool hadShield = Props(0).isShield;
      const bool wasProtected = Props(0).isInvincible;
      const int cooldownsEnded = hud.shieldCooldownsEnded;
      hud.beHitTips.clear();
      AudioManger::Instance().StopAll();

      (Props(0).*hit.strike)();
      const Outcome outcome = hit.isHard ? test.hard : test.soft;
      const bool isStruck = outcome == Struck;
      EXPECT_EQ(State().BeHitCount(), isStruck ? 1 : 0);
      // Only a hard strike that lands takes the car out of its run.
      EXPECT_EQ(Car(0).isRunning, !isStruck || !hit.isHard);
      EXPECT_EQ(Props(0).isShield, hadShield && outcome != Absorbed);
      EXPECT_EQ(hud.shieldCooldownsEnded - cooldownsEnded, outcome == Absorbed ? 1 : 0);
      // Protection remains if it was there before, and a hard strike that lands grants it anew.
      EXPECT_EQ(Props(0).isInvincible, wasProtected || (isStruck && hit.isHard));
      std::vector<std::string> sounds;
      if (isStruck && hit.sound) sounds.emplace_back(EnumName(*hit.sound));
      if (outcome == Absorbed) sounds.emplace_back("ShieldBroken");
      EXPECT_EQ(heard(), sounds);
      EXPECT_EQ(hud.beHitTips, isStruck && hit.tip ? std::vector{*hit.tip} : std::vector<PropType>());

      // Nothing stops the strike of another car's speed-up.
      const bool hasShield = Props(0).isShield;
      // Tried on whatever the first strike left behind: the player is stunned in every state, and
      // a shield that is still up is not spent on it.
      Props(1).StartSpeedUp(1);
      EXPECT_TRUE(Car(0).isLighting);
      EXPECT_EQ(Props(0).isShield, hasShield);
    }
  }
}

// Effects that hold are still there after ten paused seconds, although they are set to last far
// less. The others run out meanwhile, because their time does not stop with the race.
TEST_F(PropsTest, WhichTimersHoldDuringAPause) {
  struct Case {
    const char* name;
    // The ink row needs the fixture's hud and captures this, which a plain function pointer could
    // not hold.
    std::function<void()> start;
    std::function<bool()> isRunning;
    bool holds;
  };
  const Case cases[] = {
      {"speed-up", [] { Props(0).StartSpeedUp(1); }, [] { return Props(0).isSpeedUp; }, true},
      {"speed-add", [] { Props(0).StartSpeedAdd(1); }, [] { return Props(0).isSpeedAdd; }, true},
      {"shield", [] { Props(0).StartShield(1); }, [] { return Props(0).isShield; }, true},
      {"magnet", [] { Props(0).StartMagnet(1); }, [] { return !OnRoad("MagnetCheck").empty(); }, true},
      {"mushroom", [] { Props(0).StartMushroom(1); }, [] { return !OnRoad("MushroomBehaviour").empty(); },
       true},
      {"robot", [] { Props(0).StartShapeShift(1); }, [] { return Props(0).isShapeShift; }, true},
      {"ring", [] { Props(0).StartFireBall(1); }, [] { return Props(0).isFireBall; }, true},
      {"gloves", [] { Props(0).StartGloves(); }, [] { return Props(0).isGlove; }, true},
      {"protection", [] { Props(0).StartInvincible(); }, [] { return Props(0).isInvincible; }, true},
      {"ink", [] { Props(0).CuttleFishHit(); }, [this] { return hud.isInked; }, true},
      {"peel's grace", [] { Props(0).StartBananaPeel(); },
       [] { return !OnRoad("BananaPeelBehaviour").at(0)->GetComponent<BananaBehaviour>()->isPlayerCanHit; },
       true},
      {"missile", [] { Props(0).StartMissile(1); }, [] { return !OnRoad("MissileBehaviour").empty(); }, true},
      {"mine", [] { Props(0).StartMine(); }, [] { return !OnRoad("MineBehaviour").empty(); }, true},
      {"shell", [] { Props(0).StartGreenTurtleShell(); },
       [] { return !OnRoad("GreenTurtleShellBehaviour").empty(); }, false},
      {"fly bomb", [] { Props(0).StartFlyBomb(3); }, [] { return !OnRoad("FlyBombBehaviour").empty(); },
       false},
      {"flip", [] { Car(0).CarExplode(); }, [] { return Car(0).isCarExplode; }, false},
      {"spin", [] { Car(0).CarSlip(); }, [] { return Car(0).isSliping; }, false},
      {"stun", [] { Car(0).CarVertigo(1); }, [] { return Car(0).isLighting; }, false},
      {"opponent's delay", [] { Props(1).GetProp(25); }, [] { return Props(1).curHavePropId != 0; }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    StartQuietRace();
    test.start();
    EXPECT_TRUE(test.isRunning());
    // Pausing without running a frame first keeps the race time at exactly 0, which is checked
    // below.
    GameController::Instance()->PauseGame();
    const float moveLen = Car(0).moveLen;
    const float clock = TimeManager::Instance()->RealTotaleTime();
    RunSeconds(10);
    // An effect that should hold but ended, and one that should end but held, both fail here. The
    // distance, the race time and the clock have to stand still in either case.
    EXPECT_EQ(test.isRunning(), test.holds);
    EXPECT_EQ(Car(0).moveLen, moveLen);
    EXPECT_EQ(Race().playerUseTime, 0);
    EXPECT_EQ(TimeManager::Instance()->RealTotaleTime(), clock);
    GameController::Instance()->ResumeGame();
    RunSeconds(10);
    // The second ten seconds show that a held effect was only suspended and still ends once the
    // race goes on.
    EXPECT_FALSE(test.isRunning());
  }
}

// What runs on plain time, and whether a salvo waits for the pause to end before its next gap.
TEST_F(PropsTest, WhatGoesOnDuringAPause) {
  // The pause comes directly after the start. A row then gives the seconds spent paused and the
  // seconds driven afterwards, and the check runs at that point.
  struct Case {
    const char* name;
    void (*start)();
    double paused;
    double resumed;  // afterwards
    bool (*isAsExpected)();
  };
  // The two lightning rows look at 0.6 and 1.1 paused seconds, while the flash is up and after it
  // has gone and struck. In the salvo rows two shots of three are out, so the third is still
  // waiting; the fly bombs need 0.7 driven seconds for their second.
  const Case cases[] = {
      {"the robot unfolds", [] { Props(0).StartShapeShift(20); }, 0.9, 0,
       [] { return Props(0).carParticleControl->IsPlaying(CarParticleType::ShapeSpeedUp); }},
      {"the robot's closing attack",
       [] {
         // The robot's time is so short that after three frames the pause falls into its closing
         // attack.
         Props(0).StartShapeShift(0.05F);
         RunFrames(3);
       },
       2, 0, [] { return !Props(0).isShapeShift; }},
      {"the recovery before the protection's race time", [] { Props(0).StartInvincible(); }, 0.9, 2.7,
       [] { return !Props(0).isInvincible; }},
      {"the first half of the lightning", [] { Props(1).StartLighting(); }, 0.6, 0,
       [] { return !OnRoad("LightningFlash").empty(); }},
      {"the second half of the lightning", [] { Props(1).StartLighting(); }, 1.1, 0,
       [] { return OnRoad("LightningFlash").empty() && State().BeHitCount() == 1; }},
      {"a missile salvo", [] { Props(0).StartMissile(3); }, 2, 0,
       [] { return OnRoad("MissileBehaviour").size() == 2; }},
      {"a fly-bomb salvo", [] { Props(0).StartFlyBomb(3); }, 2, 0.7,
       [] { return OnRoad("FlyBombBehaviour").size() == 2; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    StartQuietRace();
    test.start();
    GameController::Instance()->PauseGame();
    RunSeconds(test.paused);
    GameController::Instance()->ResumeGame();
    RunSeconds(test.resumed);
    EXPECT_TRUE(test.isAsExpected());
  }
}

// A painted material stands in for any tint: the blink shows the kart as its vertex colours have it.
TEST_F(PropsTest, TheProtectionBlinksTheDriverBodyAndWheelsUntinted) {
  StartQuietRace();
  const std::string model = ModelData::Instance().GetPrefabName(Car(0).carId);
  const Node& kart = *Props(0).carTrans;
  // Samples the driver, the body and two of the wheels. The shadow is kept apart because it must
  // not take part in the blink.
  const Ref<Renderer> parts[] = {kart.Find(model)->Child(0).GetComponent<Renderer>(),
                                 kart.Find(model + "che")->GetComponent<Renderer>(),
                                 kart.Find(model + "che/lunFL")->GetComponent<Renderer>(),
                                 kart.Find(model + "che/lunBR")->GetComponent<Renderer>()};
  const Ref<Renderer> shadow = kart.Find(model + "che/KartShadow")->GetComponent<Renderer>();
  // Differs from white in every colour channel, so a part that kept its tint is noticed.
  constexpr Color kTint{0.5F, 0.6F, 0.7F, 1};
  for (const Ref<Renderer>& part : {parts[0], parts[1], parts[2], parts[3], shadow}) {
    for (const auto& material : part->OwnMaterials()) material->color = kTint;
  }
  using Channels = std::array<float, 4>;
  const auto channels = [](const Color& colour) { return Channels{colour.r, colour.g, colour.b, colour.a}; };
  // Asks the renderers again on each call, because the protection changes which materials they
  // show.
  const auto colours = [&] {
    std::vector<Channels> seen;
    for (const Ref<Renderer>& part : parts) {
      for (const auto& material : part->SharedMaterials()) seen.push_back(channels(material->color));
    }
    return seen;
  };

  Props(0).StartInvincible();
  RunSeconds(0.9);  // the recovery, and a third of the first fade
  for (const Channels& colour : colours()) {
    // Puts the measured alpha into the expected value, so only red, green and blue have to be
    // white; the next check shows that the fade has begun.
    EXPECT_EQ((Channels{1, 1, 1, colour[3]}), colour);
    EXPECT_LT(colour[3], 0.8);
  }
  RunSeconds(3);
  // By now the protection is over. The parts have to be fully opaque and white, while the shadow
  // still has the tint it was given.
  for (const Channels& colour : colours()) EXPECT_EQ(channels(kWhite), colour);
  EXPECT_EQ(channels(kTint), channels(shadow->SharedMaterial()->color));
}

TEST_F(PropsTest, ARefillSetsTheTimeAndASpeedUpTakesOverASpeedAdd) {
  StartQuietRace();
  const float top = Car(0).origMaxSpeed;
  Props(0).StartSpeedAdd(10);
  EXPECT_EQ(Car(0).speed, top * 1.5F);
  Props(0).StartSpeedUp(2);
  // The factor applies to the original top speed: 2.5 times, not 2.5 on top of the 1.5 already
  // running.
  EXPECT_EQ(Car(0).speed, top * 2.5F);
  EXPECT_TRUE(hud.isPropLocked);

  RunSeconds(1);
  // One second of the first speed-up is left. A refill sets the time to 2 instead of adding to 3,
  // so the effect is still on after 1.8 seconds and over after 2.2.
  Props(0).StartSpeedUp(2);
  RunSeconds(1.8);
  EXPECT_TRUE(Props(0).isSpeedUp);
  RunSeconds(0.4);
  // The speed-add had ten seconds to run, so being back at the original maximum shows that the
  // speed-up ended it rather than covering it.
  EXPECT_EQ(Car(0).maxSpeed, top);
  EXPECT_EQ(State().SpeeedUpCount(), 2);
  EXPECT_FALSE(hud.isPropLocked);
  EXPECT_FALSE(Props(0).carParticleControl->IsPlaying(CarParticleType::SpeedUp));
}

TEST_F(PropsTest, TheRobotEndsTheMushroomAndPutsTheWeaponsAway) {
  StartQuietRace();
  Props(0).StartMushroom(5);
  Props(0).StartGloves();
  Props(0).StartFireBall(5);
  RunFrames(2);
  Props(0).StartShapeShift(1);
  RunSeconds(0.5);
  // The mushroom changes the size of the car, so a scale of one shows that this was undone as well
  // as the flag.
  EXPECT_EQ(Car(0).GetNode().LocalScale(), kOne);
  EXPECT_FALSE(Props(0).isMushroom || Props(0).isGlove || Props(0).isFireBall);
  EXPECT_THAT(OnRoad("GlovesBehaviour"), IsEmpty());
  // The flag is down, but one MushroomBehaviour is expected on the road while the robot drives.
  EXPECT_THAT(OnRoad("MushroomBehaviour"), SizeIs(1));
  EXPECT_FALSE(Props(0).carTrans->IsActive());

  // Covers the robot's remaining half second and its closing attack, after which the kart has to
  // be visible again.
  RunSeconds(2.5);
  EXPECT_TRUE(Props(0).carTrans->IsActive());
  EXPECT_FALSE(Props(0).shapeShiftTrans->IsActive() || hud.isPropLocked);
}

TEST_F(PropsTest, EachWeaponReachesTheCarItIsMeantFor) {
  // Places the player relative to the opponent that fires. A negative distance puts the player
  // behind it, as for the lightning and the cuttlefish; 0 puts the two side by side, as for the
  // ring, the gloves and the mushroom.
  struct Case {
    PropType prop;
    float ahead;  // of the opponent that fires
    float aside;
  };
  const Case cases[] = {{PropType::GreenTurtleShell, 100, 0},
                        {PropType::RedTurtleShell, 100, 6},
                        {PropType::Missile, 120, -15},
                        {PropType::Mine, 55, 10},
                        {PropType::FlyBmob, 130, 0},
                        {PropType::FireBall, 0, 6},
                        {PropType::Gloves, 0, -6},
                        {PropType::Mushroom, 0, 5},
                        {PropType::Lighting, -80, 0},
                        {PropType::CuttleFish, -20, 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(EnumName(test.prop));
    StartQuietRace();
    // Brings the firing car back from the side of the road into the middle lane.
    Park(1, 300, 0);
    Park(0, 300 + test.ahead, test.aside);
    Props(1).UsePropByType(test.prop);
    RunSeconds(1.9);
    EXPECT_EQ(State().BeHitCount(), 1);
    // A hard strike leaves its victim protected, so this shows that the opponent was not hit by
    // its own weapon.
    EXPECT_FALSE(Props(1).isInvincible);
  }
}

TEST_F(PropsTest, APeelSparesItsOwnerOnlyAtFirst) {
  StartQuietRace();
  Put(0, 300, 0);
  Props(0).StartBananaPeel();
  // Long enough for the owner's grace to end while the player drives away from the peel.
  RunSeconds(3.2);
  EXPECT_EQ(State().BeHitCount(), 0);
  // Goes back to 20 units before the peel, so that the player runs over it without the grace.
  Put(0, 280, 0);
  RunSeconds(1);
  EXPECT_EQ(State().BeHitCount(), 1);
  EXPECT_THAT(OnRoad("BananaPeelBehaviour"), IsEmpty());
}

TEST_F(PropsTest, NothingIsLeftHangingWhenACarIsEliminated) {
  StartQuietRace();
  Props(0).StartMissile(1);
  Props(1).StartLighting();
  RunSeconds(0.6);
  ASSERT_THAT(OnRoad("LightningFlash"), SizeIs(1));
  // Takes out the car whose lightning is still flashing, so the flash has to end without its
  // owner.
  Car(1).GetNode().SetActive(false);
  // Starts more effects with one car gone from the race; none of them may wait for it or fail on
  // it.
  Props(0).StartMissile(1);
  Props(0).StartSpeedUp(0.1F);
  Props(0).StartCuttleFish();
  Park(0, 0, 0);
  RunSeconds(5);
  EXPECT_THAT(OnRoad("LightningFlash"), IsEmpty());
  EXPECT_THAT(OnRoad("MissileBehaviour"), IsEmpty());
}

TEST_F(PropsTest, AShellFromALeaderThatIsHeldBackStillFliesAway) {
  StartQuietRace();
  Put(1, 400, 0);
  // With the player stunned, the leader is slowed down before it fires, so the shell starts from a
  // slow car.
  Car(0).CarVertigo(5);
  RunSeconds(1);
  Props(1).StartGreenTurtleShell();
  RunSeconds(10);
  // The shell has ten seconds to leave the road, and it must do so without turning back towards
  // the player behind.
  EXPECT_THAT(OnRoad("GreenTurtleShellBehaviour"), IsEmpty());
  EXPECT_EQ(State().BeHitCount(), 0) << "it came back";
}

}  // namespace
}  // namespace brakkovar
