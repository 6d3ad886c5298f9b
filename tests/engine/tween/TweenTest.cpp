/*
 * Checks tweens against values worked out by hand at set moments. A test starts tweens on nodes or
 * plain variables, lets time pass with RunSeconds or RunFrames, and reads the result. A tween
 * belongs to a node and runs on even if the returned handle is dropped; the handle serves to
 * extend, question or kill it. Where no ease is named, the expected values follow OutQuad.
 */
#include "engine/tween/Tween.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Tolerance for positions and shares, and also the time step with which the curves are scanned.
constexpr float kClose = 1e-3F;

TEST(Ease, CurvesPassThroughTheirKnownPointsWithoutJumps) {
  // Points that follow from the formulas: OutQuad at 0.5 is 1 - 0.5² = 0.75, and OutExpo at 0.2 is
  // 1 - 2^-2 = 0.75. The Back curves are caught at the peak of their swing, a tenth outside 0 to
  // 1, and OutBounce at its first landing and at the low point of the bounce after it.
  const struct {
    Ease ease;
    float time;
    float share;
  } points[] = {{Ease::OutQuad, 0.5F, 0.75F},    {Ease::InOutSine, 0.25F, 0.1464F},
                {Ease::OutCubic, 0.5F, 0.875F},  {Ease::OutExpo, 0.2F, 0.75F},
                {Ease::OutBack, 0.58F, 1.1F},    {Ease::InBack, 0.42F, -0.1F},
                {Ease::OutBounce, 1 / 2.75F, 1}, {Ease::OutBounce, 1.5F / 2.75F, 0.75F}};
  for (const auto& [ease, time, share] : points) {
    EXPECT_NEAR(Eased(ease, time), share, kClose) << EnumName(ease);
  }

  for (const Ease ease : EnumValues<Ease>()) {
    // A change of at most 0.01 per step of 0.001 rules out jumps, also where the pieces of a curve
    // meet. The last step reaches 1 or a hair beyond.
    for (float time = 0; time < 1; time += kClose) {
      ASSERT_NEAR(Eased(ease, time), Eased(ease, time + kClose), 0.01) << EnumName(ease) << " at " << time;
    }
  }
}

TEST(Tween, StartsFromWhereTheNodeIsAfterItsDelayAndCompletesOnTime) {
  Node& node = Node::Create("Row");
  int completions = 0;
  Tween::LocalMoveTo(node, {200, 0, 0}, 0.4F).Delay(0.3F).OnComplete([&] { ++completions; });
  RunSeconds(0.2);
  // Moved during the delay, so the tween must start from 100 and not from 0. At 0.5 s it is
  // halfway through its 0.4 s: 100 + 0.75 * 100 = 175.
  node.SetLocalPosition({100, 0, 0});
  RunSeconds(0.3);
  EXPECT_NEAR(node.LocalPosition().x, 175, kClose);
  RunSeconds(0.2);
  EXPECT_EQ(node.LocalPosition().x, 200);
  EXPECT_EQ(completions, 1);
  RunSeconds(1);
  EXPECT_EQ(completions, 1);
}

TEST(Tween, LoopsInEachOfItsWays) {
  const struct {
    Loop loop;
    float inSecondLoop;
    float atEnd;
  } cases[] = {{Loop::Restart, 2, 10}, {Loop::Yoyo, 8, 0}, {Loop::Incremental, 12, 40}};
  // Each loop runs from 0 to 10 in a second, so 1.2 s is a fifth into the second one: 2 when
  // restarted, 10 - 2 on the way back, 10 + 2 when added on. Four loops end at 10, back at 0, or
  // at 4 * 10.
  for (const auto& [loop, inSecondLoop, atEnd] : cases) {
    float value = 0;
    const Tween tween = Tween::To(Node::Create("Owner"), value, 10, 1).Ease(Ease::Linear).Loops(4, loop);
    RunSeconds(1.2);
    EXPECT_NEAR(value, inSecondLoop, kClose);
    RunSeconds(2.8);
    EXPECT_EQ(value, atEnd);
    EXPECT_FALSE(tween.IsRunning());
  }
}

TEST(Tween, CountsALargeIntExactly) {
  int coins = 0;
  // A float has steps of 128 at this size and would end on 2'000'000'000.
  Tween::To(Node::Create("Bar"), coins, 2'000'000'001, 0.1F);
  RunSeconds(0.1);
  EXPECT_EQ(coins, 2'000'000'001);
}

TEST(Tween, TurnsTheShortWayAtTheGivenSpeed) {
  Node& disc = Node::Create("Disc");
  disc.SetLocalRotation(FromEuler({0, 0, 357}));
  // With SpeedBased the 3 is degrees per second. The short way from 357 to 360 is 3 degrees and
  // takes 1 s; the long way down to 0 would take 119.
  const Tween tween = Tween::LocalRotateTo(disc, kZero, 3).SpeedBased().Ease(Ease::Linear);
  RunSeconds(0.5);
  EXPECT_NEAR(ToEuler(disc.LocalRotation()).z, 358.5, 0.01);
  RunSeconds(0.6);
  EXPECT_FALSE(tween.IsRunning());
}

TEST(Tween, ASequencePlaysItsStepsInTurnForthAndBack) {
  Node& hand = Node::Create("Hand");
  int calls = 0;
  // Join runs beside the step before it, so one pass takes 1 + 1 + 1 = 3 s. The largest int as the
  // number of loops must not overflow when multiplied into a total length.
  Tween::Sequence(hand)
      .Append(Tween::LocalMoveTo(hand, {10, 0, 0}, 1).Ease(Ease::Linear))
      .Join(Tween::ScaleTo(hand, 2, 0.5F))
      .Call([&] { ++calls; })
      .Wait(1)
      .Append(Tween::LocalMoveTo(hand, {30, 0, 0}, 1).Ease(Ease::Linear))
      .Loops(2147483647, Loop::Yoyo);

  // One sample per half second: six on the way out, six on the way back, and two of the third
  // pass.
  for (const float x : {5.F, 10.F, 10.F, 10.F, 20.F, 30.F, 20.F, 10.F, 10.F, 10.F, 5.F, 0.F, 5.F, 10.F}) {
    RunSeconds(0.5);
    EXPECT_NEAR(hand.LocalPosition().x, x, kClose);
  }
  EXPECT_EQ(hand.LocalScale(), Vec3(2));
  EXPECT_EQ(calls, 2);
}

TEST(Tween, ARepeatedShakeKeepsToItsAxesAndNeverWanders) {
  const Vec3 home{40, 50, 0};
  Node& gift = Node::Create("Gift");
  gift.SetLocalPosition(home);
  const Tween shake = Tween::Sequence(gift).Id("shake").Loops(Tween::kForever).Wait(1);
  for (int i = 0; i < 4; ++i) shake.Append(Tween::ShakePosition(gift, 0.1F, {15, 0, 0}));

  for (int round = 0; round < 3; ++round) {
    RunSeconds(0.9);
    EXPECT_EQ(gift.LocalPosition(), home);
    // Together with the 0.9 s, these 4 frames and the 11 below make one loop of 1.4 s, at 1/30 s a
    // frame. Four frames lead a third into the first shake, where 15 has faded to 10; the side is
    // left open, hence the absolute value.
    RunFrames(4);
    EXPECT_NEAR(std::abs(gift.LocalPosition().x - home.x), 10, 0.01);
    EXPECT_EQ(gift.LocalPosition().y, home.y);
    // The last round stops here in mid-shake, so that Kill has to bring the gift home from a
    // displaced position.
    if (round < 2) RunFrames(11);
  }
  Tween::Kill("shake");
  RunSeconds(2);
  EXPECT_EQ(gift.LocalPosition(), home);
}

TEST(Tween, TellsWhereTheMovesUnderWayOnANodeAndItsParentsLeaveIt) {
  // Resting positions are in world space: with the parent scaled by 2, a local 10 reads as 20.
  const auto restsAt = [](const Node& node, Vec3 place) {
    EXPECT_THAT(Tween::RestingPosition(node), IsNear(place, kClose)) << node.Name();
  };
  Node& list = Node::Create("List");
  list.SetLocalScale(Vec3(2));
  Node& row = list.CreateChild("Row");
  Node& badge = list.CreateChild("Badge");
  Node& finger = list.CreateChild("Finger");
  row.SetLocalPosition({10, 0, 0});
  badge.SetLocalPosition({0, 5, 0});
  restsAt(row, {20, 0, 0});

  Tween::LocalMoveAxisTo(list, 1, 100, 1);
  // The later end has the last word, also while it waits for its delay.
  Tween::LocalMoveTo(row, {30, 0, 0}, 0.2F).Delay(0.5F);
  // Started last but over at 0.3 s, while the delayed move ends at 0.7 s and decides: 30 * 2 = 60.
  Tween::LocalMoveTo(row, {-50, 5, 0}, 0.3F);
  const Tween shake = Tween::Sequence(badge).Loops(Tween::kForever).Wait(0.05F);
  shake.Append(Tween::ShakePosition(badge, 0.5F, {20, 20, 0}));
  Tween::LocalMoveTo(finger, {40, 0, 0}, 0.5F).Loops(Tween::kForever, Loop::Yoyo);

  Node& icon = Node::Create("Panel").CreateChild("Icon");
  icon.Parent()->SetLocalScale(Vec3(2));
  Tween::MoveTo(icon, {40, 0, 0}, 0.5F);
  // A killed move must no longer count, although it would have ended later.
  Tween::LocalMoveTo(icon, {90, 0, 0}, 0.6F).Kill();

  RunSeconds(0.2);
  restsAt(row, {60, 100, 0});
  restsAt(badge, {0, 110, 0});
  // An endless yoyo has no end to report, so the finger's present place is taken and only the way
  // its parent still has to go is added.
  restsAt(finger, finger.Position() + Vec3(0, 100, 0) - list.Position());
  restsAt(icon, {40, 0, 0});
  RunSeconds(0.8);
  EXPECT_THAT(row.Position(), IsNear(Vec3(60, 100, 0), kClose));
}

TEST(Tween, PausingHoldsOnlyThoseThatExist) {
  Node& owner = Node::Create("Owner");
  float early = 0;
  float late = 0;
  Tween::To(owner, early, 1, 1);
  // Falls between the two starts: early is held at 0 until ResumeAll, and late runs as usual.
  Tween::PauseAll();
  Tween::To(owner, late, 1, 1);
  RunSeconds(1);
  EXPECT_EQ(early, 0);
  EXPECT_EQ(late, 1);
  Tween::ResumeAll();
  RunSeconds(1);
  EXPECT_EQ(early, 1);
}

TEST(Tween, EndsSilentlyWithItsOwnerAlsoAsAStepOrFromItsOwnCallback) {
  Node& keeper = Node::Create("Keeper");
  Node& doomed = Node::Create("Doomed");
  std::vector<std::string> completed;
  const auto note = [&](const char* name) { return [&, name] { completed.emplace_back(name); }; };

  // The node goes during the tween's first update, so its completion must not be reported. It is
  // also the target of the step below, which ends silently while the sequence around it still
  // completes.
  Tween::MoveTo(doomed, kOne, 1).OnUpdate([&] { doomed.Destroy(); }).OnComplete(note("doomed"));
  Tween::Sequence(keeper)
      .Append(Tween::ScaleTo(doomed, 2, 1).OnComplete(note("step")))
      .OnComplete(note("sequence"));
  // With a duration of 0 the first update is also the last, and a kill from within it must still
  // suppress the completion.
  Tween::MoveTo(keeper, kOne, 0).Id("self").OnUpdate([] { Tween::Kill("self"); }).OnComplete(note("killed"));
  Node& other = Node::Create("Other");
  Tween::MoveTo(other, kOne, 1).OnComplete(note("killed by owner"));
  Tween::Kill(other);

  RunSeconds(2);
  EXPECT_THAT(completed, ElementsAre("sequence"));
}

TEST(Tween, AFailingCallbackEndsThatTweenAlone) {
  const LogCapture log;
  Node& node = Node::Create("Panel");
  Tween::ScaleTo(node, 2, 1).OnUpdate([] { throw std::runtime_error("oops"); });
  Tween::MoveTo(node, kOne, 1);
  RunSeconds(1);
  // A single entry shows that the tween stopped at its first failure instead of failing again in
  // each frame.
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Panel: oops")));
  EXPECT_EQ(node.Position(), kOne);
}

}  // namespace
}  // namespace brakkovar
