// Routines: coroutines that a component starts, and that wait for frames, for time or for one another.
//
//   Routine RandomProp::Rearm() {
//     ShowContents(false);
//     co_await Seconds(3);
//     ShowContents(true);
//   }
//
// A routine outlives its caller, so it takes its parameters by value, and it is never a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace brakkovar {

struct Task;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
  };

  struct promise_type {
    Task* task = nullptr;
    Handle caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

  // Awaiting a routine runs it at once, as a part of the routine that waits.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// Waits until that much game time has passed, and at least until the next frame.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(float seconds) : seconds(seconds) {}
  void await_suspend(Routine::Handle waiting) const;

 private:
  float seconds;
};

class NextFrame : public Seconds {
 public:
  NextFrame() : Seconds(0) {}
};

// Waits until the frame has been drawn.
class EndOfFrame : public std::suspend_always {
 public:
  void await_suspend(Routine::Handle waiting) const;
};

}  // namespace brakkovar
