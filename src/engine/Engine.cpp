#include "engine/Engine.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace brakkovar {

void Engine::RunFrame(double seconds, [[maybe_unused]] Draw draw) {
  World& world = World::Get();
  Time::BeginFrame(seconds);

  world.RunStarts();
  while (Time::NextStep()) {
    world.RunStep();
  }
  world.RunFrame();
  world.Tasks().ResumeDue(Task::Phase::Frame);
  world.RunAnimation();
  world.RunLateFrame();

  world.Tasks().ResumeDue(Task::Phase::EndOfFrame);
  world.EndFrame();
}

void Engine::Shutdown() {
  World::Get().Clear();
}

}  // namespace brakkovar
