/*
 * Runs one frame in a fixed order: input and messages first, then starts, steps, updates,
 * animation and drawing, and last the end-of-frame work.
 */
#include "engine/Engine.h"

#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Host.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/sprites/Pointers.h"
#include "engine/tween/Tween.h"

namespace brakkovar {

void Engine::RunFrame(double seconds, Draw draw) {
  World& world = World::Get();
  Time::BeginFrame(seconds);

  Input::BeginFrame();
  Pointers::Dispatch();
  HostMessages::Deliver();
  Http::Poll();

  world.RunStarts();
  // The steps follow Time::NextStep, so a frame may hold several or none.
  while (Time::NextStep()) {
    world.RunStep();
    Physics::ReportContacts();
  }
  world.RunFrame();
  world.Tasks().ResumeDue(Task::Phase::Frame);
  Tween::AdvanceAll(Time::Delta());
  world.RunAnimation();
  // Comes after tweens and animation, so late code sees the poses they set for this frame.
  world.RunLateFrame();
  if (draw == Draw::Yes) Graphics::DrawFrame();

  // These tasks resume even when nothing is drawn.
  world.Tasks().ResumeDue(Task::Phase::EndOfFrame);
  world.EndFrame();
}

void Engine::Shutdown() {
  World::Get().Clear();
}

}  // namespace brakkovar
