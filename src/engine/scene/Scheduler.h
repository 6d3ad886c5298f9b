// Runs the routines and delayed calls of all components, in the order in which they were started.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace brakkovar {

class Component;

// One started routine.
struct Task {
  enum class Phase { Frame, EndOfFrame };

  Task(Component& owner, std::string name, Routine routine, bool outlastsDeactivation)
      : owner(owner),
        name(std::move(name)),
        routine(std::move(routine)),
        outlastsDeactivation(outlastsDeactivation) {}

  Component& owner;
  std::string name;
  Routine routine;
  bool outlastsDeactivation;

  // Ending a task only sets this. Its frames are freed later, so a routine can safely end itself.
  bool ended = false;

  Routine::Handle waiting;  // the innermost routine
  Phase phase = Phase::Frame;
  std::int64_t waitingSinceFrame = 0;
  double wakeTime = 0;
};

class Scheduler {
 public:
  // Runs the task up to its first wait.
  void Start(const std::shared_ptr<Task>& task);
  void ResumeDue(Task::Phase phase);
  void DropEnded();

 private:
  static void Resume(Task& task);

  std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace brakkovar
