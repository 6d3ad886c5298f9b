/*
 * Plays a small state machine, given as JSON, on a tiny model and checks the bone's position, the
 * state names and the reports of a behaviour. Triggers and values take effect as frames run, so
 * each check of them comes after running some. Both clips last one second: Rise moves the bone up
 * to y = 100, Slide along to x = 100.
 */
#include "engine/anim/Animator.h"
#include "engine/render/TinyModel.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

class Witness : public StateBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo& state) override {
    reports.emplace_back("enter", state.shortNameHash);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& state) override {
    reports.emplace_back("exit", state.shortNameHash);
  }

  std::vector<std::pair<std::string, std::int32_t>> reports;
};
BRAK_STATE_BEHAVIOUR(Witness);

// A state without a "clip" plays the clip of its own name. The general fade of 0 switches at once,
// so only "Ease" blends.
constexpr std::string_view kMachine = R"({"start": "Idle", "fade": 0,
  "any": {"Hit": "Hurt", "Pace": {"to": "Run", "above": 5}},
  "states": {
    "Run": {"clip": "Slide", "on": {"Resting": "Idle"}},
    "Idle": {"clip": "Rise", "loop": true, "on": {"Lean": "Slide", "Ease": {"to": "Slide", "fade": 0.4}}},
    "Slide": {"behaviours": ["Witness"], "on": {"Back": "Idle"}},
    "Hurt": {"clip": "Slide", "speed": 2, "next": "Idle"}}})";

Ref<Animator> BuildAnimator(std::string_view machine = kMachine) {
  OverrideAsset("Tiny.glb", PackGlb());
  return Build(fmt::format(R"({{"base": "Tiny.glb", "components": {{"Animator": {{"controller": {}}}}}}})",
                           machine))
      .GetComponent<Animator>();
}

Vec3 BoneOf(const Ref<Animator>& animator) {
  return animator->GetNode().Find("Bone")->LocalPosition();
}

TEST(Animator, AClipLoopsHoldsOrLeadsOn) {
  const auto animator = BuildAnimator();
  RunSeconds(1.5);
  EXPECT_THAT(BoneOf(animator), IsNear(Vec3(0, 50, 0), 0.1F));

  animator->SetTrigger("Lean");
  RunSeconds(2);
  EXPECT_THAT(BoneOf(animator), IsNear(Vec3(100, 0, 0), 0.1F));

  // The state's speed of 2 times 0.5 gives normal speed, so 0.9 seconds reach x = 90, and 0.2 more
  // pass the end and lead on to Idle.
  animator->SetSpeed(0.5F);
  animator->SetTrigger("Hit");
  RunSeconds(0.9);
  EXPECT_THAT(BoneOf(animator), IsNear(Vec3(90, 0, 0), 0.1F));
  RunSeconds(0.2);
  EXPECT_EQ(animator->StateName(), "Idle");
}

TEST(Animator, ATriggerWaitsForItsTransitionUnlessItIsClearedOrTheNodeIsOff) {
  const auto animator = BuildAnimator();
  const auto stateAfterLeaning = [&] {
    animator->SetTrigger("Lean");
    RunFrames(3);
    return animator->StateName();
  };
  // Idle has no transition for "Back", so the trigger waits and fires once "Lean" has reached
  // Slide.
  animator->SetTrigger("Back");
  RunFrames(3);
  EXPECT_EQ(stateAfterLeaning(), "Idle");

  animator->SetTrigger("Back");
  animator->ResetTrigger("Back");
  EXPECT_EQ(stateAfterLeaning(), "Slide");

  animator->SetTrigger("Hit");
  // Switching the node off drops the waiting "Hit", and one set while it is off is ignored; the
  // machine then begins again at Idle.
  animator->GetNode().SetActive(false);
  animator->SetTrigger("Hit");
  animator->GetNode().SetActive(true);
  RunFrames(1);
  EXPECT_EQ(animator->StateName(), "Idle");
}

TEST(Animator, AConditionThatHoldsEntersItsStateOnce) {
  const auto animator = BuildAnimator();
  animator->SetFloat("Pace", 5);
  RunFrames(2);
  EXPECT_EQ(animator->StateName(), "Idle");
  animator->SetFloat("Pace", 6);
  RunSeconds(0.5);
  // If Run were entered again in each frame while Pace stays at 6, the bone would remain near 0.
  EXPECT_THAT(BoneOf(animator), IsNear(Vec3(50, 0, 0), 0.1F));

  animator->SetFloat("Pace", 0);
  animator->SetBool("Resting", true);
  RunFrames(1);
  EXPECT_EQ(animator->StateName(), "Idle");
}

TEST(Animator, AFadeStartsFromThePoseThatWasShown) {
  const auto animator = BuildAnimator();
  RunSeconds(0.8);
  animator->SetTrigger("Ease");
  RunSeconds(0.2);
  // Halfway through the fade of 0.4 seconds: half of the frozen (0, 80, 0) plus half of Slide at
  // (20, 0, 0).
  EXPECT_THAT(BoneOf(animator), IsNear(Vec3(10, 40, 0), 0.1F));
  RunSeconds(0.3);
  EXPECT_THAT(BoneOf(animator), IsNear(Vec3(50, 0, 0), 0.1F));
}

TEST(Animator, ABehaviourHearsOfItsOwnStatesOnly) {
  const auto animator = BuildAnimator();
  for (const char* trigger : {"Lean", "Back", "Hit"}) {
    animator->SetTrigger(trigger);
    RunFrames(2);
  }
  // "Hit" plays the Slide clip in the state Hurt and adds no report, because the hash is that of
  // the state's name.
  const std::int32_t slide = Animator::StringToHash("Slide");
  EXPECT_THAT(animator->GetBehaviours<Witness>().at(0)->reports,
              testing::ElementsAre(testing::Pair("enter", slide), testing::Pair("exit", slide)));
}

TEST(Animator, ANameThatDoesNotResolveIsALoadError) {
  // The name fails in turn as clip, next state, behaviour, key and controller path. Rise is a real
  // clip, so it cannot cause the error.
  for (const char* machine :
       {R"({"states": {"Missing": {}}})", R"({"states": {"Rise": {"next": "Missing"}}})",
        R"({"states": {"Rise": {"behaviours": ["Missing"]}}})", R"({"states": {"Rise": {"Missing": true}}})",
        R"("Animators/Missing")"}) {
    EXPECT_THAT([&] { BuildAnimator(machine); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("Missing")));
  }
}

}  // namespace
}  // namespace brakkovar
