/*
 * Drives coroutines through their tasks. A wait records in the task which routine to resume and
 * when; ResumeDue later resumes that innermost routine directly, and a nested routine hands
 * control back to its caller as it finishes. A task that has ended is passed over until DropEnded
 * erases it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace brakkovar {
namespace {

void Suspend(Routine::Handle waiting, Task::Phase phase, float seconds) {
  Task& task = *waiting.promise().task;
  task.waiting = waiting;
  task.phase = phase;
  task.waitingSinceFrame = Time::FrameCount();
  task.wakeTime = Time::Now() + seconds;
}

bool IsDue(const Task& task) {
  // Summed frame times fall a hair short of a round delay, which must not cost a frame.
  constexpr double kRounding = 1e-5;
  if (task.phase == Task::Phase::EndOfFrame) return true;
  // Seconds(3) awaited at time 10 in frame 7 is due in the first later frame whose time is at
  // least 12.99999; Seconds(0) is due from frame 8.
  return task.waitingSinceFrame < Time::FrameCount() && Time::Now() + kRounding >= task.wakeTime;
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  const promise_type& promise = finished.promise();
  // With no caller, or once the task has ended, control returns to Scheduler::Resume, and a caller
  // stays suspended.
  if (promise.caller && !promise.task->ended) return promise.caller;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  Task* task = caller.promise().task;
  if (task->ended) return std::noop_coroutine();
  handle.promise().task = task;
  handle.promise().caller = caller;
  return handle;
}

void Routine::await_resume() const {
  if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void Seconds::await_suspend(Routine::Handle waiting) const {
  Suspend(waiting, Task::Phase::Frame, seconds);
}

void EndOfFrame::await_suspend(Routine::Handle waiting) const {
  Suspend(waiting, Task::Phase::EndOfFrame, 0);
}

void Scheduler::Start(const std::shared_ptr<Task>& task) {
  task->waiting = task->routine.handle;
  task->waiting.promise().task = task.get();
  tasks.push_back(task);
  Resume(*task);
}

void Scheduler::ResumeDue(Task::Phase phase) {
  // Tasks started meanwhile have had their turn already.
  const std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    Task& task = *tasks[i];
    if (!task.ended && task.phase == phase && IsDue(task)) Resume(task);
  }
}

void Scheduler::DropEnded() {
  std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void Scheduler::Resume(Task& task) {
  task.waiting.resume();
  if (!task.routine.handle.done()) return;
  task.ended = true;
  // An exception that left the outermost routine surfaces here; one from a nested routine surfaces
  // first at the co_await of its caller.
  Guarded([&] { task.routine.await_resume(); }, [&] { return Whereabouts(&task.owner); });
}

}  // namespace brakkovar
