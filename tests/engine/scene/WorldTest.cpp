/*
 * Checks the order of component callbacks, fixed steps, routines, delayed calls, events and node
 * transforms. Tracer components append their callbacks and the progress of their routines to one
 * shared string, which tests compare after advancing the world frame by frame. StartedTracer gives
 * a test a component that is past its start, with that string emptied.
 */
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/World.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Each note ends with a space, so whole sequences can be compared as one string.
std::string trace;

class Tracer : public Component, public SceneInstance<Tracer> {
 public:
  // Notes `before`, does `act`, then notes `after` a frame later.
  Routine Around(std::function<void()> act) {
    trace += "before ";
    // Waiting on a nested routine means that an ending or exception inside act has to get through
    // two levels.
    co_await Inner(act);
    trace += "after ";
  }

 private:
  // Taken by value, so the routine's frame keeps its own copy across the waits.
  Routine Inner(std::function<void()> act) {
    // Puts act into a later resumption, so it runs from inside the routine that it may end.
    co_await NextFrame();
    act();
    co_await NextFrame();
  }

  void Note(const char* call) { trace += fmt::format("{}:{} ", GetNode().Name(), call); }
  void OnCreate() override {
    // Lets a test reach a Tracer that a prefab created, through Tracer::Instance().
    PublishInstance();
    Note("create");
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
BRAK_COMPONENT(Tracer);

class StepCounter : public Component {
 public:
  int steps = 0;

 private:
  void OnStep() override { ++steps; }
};

Ref<Tracer> StartedTracer() {
  Tracer& tracer = Node::Create("T").AddComponent<Tracer>();
  // One frame brings OnStart, whose notes are then cleared with the earlier ones.
  RunFrames(1);
  trace.clear();
  return tracer;
}

TEST(World, ASceneIsCreatedThenEnabledThenStartedAndEndsAsAWhole) {
  Prefab::Define("Scenes/One", R"({"children": [{"name": "A", "components": {"Tracer": {}}},
                                                {"name": "B", "components": {"Tracer": {}}}]})");
  Prefab::Define("Scenes/Two", "{}");
  const Ref<Node> kept = Node::Create("Kept");
  kept->KeepAcrossScenes();

  World::Get().LoadSceneNow("One");
  RunFrames(1);
  // The phases go through the whole scene, so A is not enabled before B is created. Exchanging
  // empties the trace for the second half.
  EXPECT_EQ(std::exchange(trace, {}), "A:create B:create A:enable B:enable A:start B:start ");

  const Ref<Tracer> tracer = Tracer::Instance();
  // The load is asked for by a component of the scene that it ends.
  tracer->CallAfter(0, [] { World::Get().LoadScene("Two"); });
  RunFrames(2);
  EXPECT_EQ(trace, "A:disable B:disable A:destroy B:destroy ");
  EXPECT_FALSE(Tracer::Instance());
  // The Ref outlives its component, and using it must throw.
  EXPECT_THROW(tracer->SetEnabled(true), std::logic_error);
  EXPECT_TRUE(kept);
}

TEST(World, AJitteryFrameAtThirtyASecondAlwaysHoldsTwoSteps) {
  const auto& counter = Node::Create("Counter").AddComponent<StepCounter>();
  for (int frame = 1; frame <= 3000; ++frame) {
    // Two frames take 0.0673 seconds. At sixty steps a second, plainly adding up 3000 frames would
    // give 6057 steps, but exactly 6000 are expected, so the jitter has to be evened out.
    Engine::RunFrame(frame % 2 == 0 ? 0.0315 : 0.0358, Engine::Draw::No);
    ASSERT_EQ(counter.steps, 2 * frame);
  }
  // A stall of five seconds adds just 6 steps, so the catching up is limited.
  Engine::RunFrame(5, Engine::Draw::No);
  EXPECT_EQ(counter.steps, 6006);
}

TEST(Routine, CanEndItselfInAnyWay) {
  // Each ending hits the routine while it is running, so its frame must last until act has
  // returned.
  const std::function<void(Tracer&)> endings[] = {
      [](Tracer& self) { self.StopRoutine("Run"); },
      [](Tracer& self) { self.GetNode().SetActive(false); },
      [](Tracer& self) { self.GetNode().Destroy(); },
      [](Tracer& self) { self.GetNode().DestroyNow(); },
      [](Tracer& self) { self.Remove(); },
  };
  for (const auto& ending : endings) {
    const Ref<Tracer> tracer = StartedTracer();
    tracer->StartRoutine("Run", tracer->Around([&] { ending(*tracer); }));
    RunFrames(5);
    // The trace also holds disable and destroy notes for some endings, so it is searched rather
    // than compared whole.
    EXPECT_THAT(trace, AllOf(HasSubstr("before"), testing::Not(HasSubstr("after"))));
  }
}

TEST(Routine, ARestartReplacesTheRunningOne) {
  const Ref<Tracer> tracer = StartedTracer();
  // The routine replaces itself under its own name: both note "before", but only the new one gets
  // to "after".
  tracer->StartRoutine("Run", tracer->Around([&] { tracer->RestartRoutine("Run", tracer->Around([] {})); }));
  RunFrames(5);
  EXPECT_EQ(trace, "before before after ");
  EXPECT_FALSE(tracer->IsRoutineRunning("Run"));
}

TEST(Routine, AnExceptionEndsOnlyThatRoutineAndIsLoggedWithItsNode) {
  const Ref<Tracer> tracer = StartedTracer();
  const LogCapture log;
  // The exception passes from Inner through Around, skipping its "after", while the second routine
  // finishes.
  tracer->StartRoutine(tracer->Around([] { throw std::runtime_error("flat tyre"); }));
  tracer->StartRoutine(tracer->Around([] {}));
  RunFrames(3);
  EXPECT_EQ(trace, "before before after ");
  EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("Scene/T"), HasSubstr("flat tyre"))));
}

TEST(DelayedCall, GoesOnWhileInactiveKeepsItsPaceAndEndsWithTheComponent) {
  const Ref<Tracer> tracer = StartedTracer();
  int calls = 0;
  tracer->CallEvery(0.25F, 0.25F, [&] { ++calls; });
  tracer->GetNode().SetActive(false);
  RunSeconds(10);
  // Calls at 0.25, 0.5 and so on up to 10 seconds make 40.
  EXPECT_EQ(calls, 40);
  tracer->GetNode().Destroy();
  RunSeconds(1);
  EXPECT_EQ(calls, 40);
}

TEST(Event, HandlersMayComeAndGoDuringADispatch) {
  Event<int> event;
  Object first;
  Object removed;
  Object added;
  auto gone = std::make_unique<Object>();
  std::vector<int> heard;
  event.Subscribe(first, [&](int value) {
    heard.push_back(value);
    // The handler goes on using its captures after this, so unsubscribing must not destroy it
    // while it runs.
    event.Unsubscribe(first);
    event.Unsubscribe(removed);
    gone.reset();
    event.Subscribe(added, [&](int later) { heard.push_back(10 * later); });
  });
  event.Subscribe(removed, [](int) { ADD_FAILURE(); });
  event.Subscribe(*gone, [](int) { ADD_FAILURE(); });

  event.Raise(1);
  event.Raise(2);
  // The handler added during the first dispatch waits for the second, so 10 is never heard. By
  // then it is the only one left and notes 10 times 2.
  EXPECT_THAT(heard, ElementsAre(1, 20));
}

TEST(Node, TransformsAreLeftHandedAndSurviveReparenting) {
  Node& car = Node::Create("Car");
  car.SetPosition({10, 0, 0});
  car.SetRotation(FromEuler({0, 90, 0}));
  car.SetLocalScale(2);
  EXPECT_THAT(car.Forward(), IsNear(kRight, 1e-5));
  EXPECT_THAT(car.Right(), IsNear(-kForward, 1e-5));
  // A positive pitch turns the view downwards.
  EXPECT_LT((FromEuler({20, 0, 0}) * kForward).y, 0);
  EXPECT_THAT(ToEuler(FromEuler({20, 250, 30})), IsNear(Vec3(20, 250, 30), 1e-2));

  Node& spark = Node::Create("Spark");
  spark.SetPosition({14, 0, 0});
  spark.SetParent(car, Keep::WorldTransform);
  // Spark is 4 units along the car's forward axis, which the car's scale of 2 makes 2 in local
  // space. Moving the car to zero then puts it at 4.
  EXPECT_THAT(spark.LocalPosition(), IsNear(Vec3(0, 0, 2), 1e-5));
  EXPECT_THAT(spark.Scale(), IsNear(kOne, 1e-5));
  car.SetPosition(kZero);
  EXPECT_THAT(spark.Position(), IsNear(Vec3(4, 0, 0), 1e-5));
  // Spark is already a child of the car, so this would close a loop in the tree.
  EXPECT_THROW(car.SetParent(spark), std::logic_error);
}

}  // namespace
}  // namespace brakkovar
