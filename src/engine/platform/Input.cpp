#include "engine/platform/Input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Forever.h"

namespace brakkovar {
namespace {

struct KeyState {
  bool held = false;
  bool changed = false;
};

struct InputState {
  // An entry answers false when it must wait for the next frame, and all behind it then wait too.
  std::deque<std::function<bool()>> queue;

  std::map<Key, KeyState> keys;
  std::vector<Pointer> pointers;
  Vec2 pointerPosition;
  float wheel = 0;
  std::string typedText;
};

InputState& State() {
  return Forever<InputState>();
}

Pointer* FindPointer(int id) {
  const auto found = std::ranges::find(State().pointers, id, &Pointer::id);
  return found != State().pointers.end() ? &*found : nullptr;
}

bool ChangeKey(Key key, bool down) {
  KeyState& state = State().keys[key];
  if (state.held == down) return true;
  if (state.changed) return false;
  state = {.held = down, .changed = true};
  return true;
}

// A press and a release stay where they happened for their frame.
bool MovePointer(int id, Vec2 position) {
  Pointer* pointer = FindPointer(id);
  if (pointer != nullptr && (pointer->pressed || pointer->released)) return false;
  if (pointer != nullptr) pointer->position = position;
  State().pointerPosition = position;
  return true;
}

bool PressPointer(int id, Vec2 position) {
  if (!MovePointer(id, position)) return false;
  if (FindPointer(id) == nullptr) {
    State().pointers.push_back({.id = id, .position = position, .pressed = true});
  }
  return true;
}

bool ReleasePointer(int id, Vec2 position) {
  if (!MovePointer(id, position)) return false;
  if (Pointer* pointer = FindPointer(id)) pointer->released = true;
  return true;
}

}  // namespace

bool Input::IsHeld(Key key) {
  return State().keys[key].held;
}

bool Input::WasPressed(Key key) {
  return IsHeld(key) && State().keys[key].changed;
}

bool Input::WasReleased(Key key) {
  return !IsHeld(key) && State().keys[key].changed;
}

std::span<const Pointer> Input::Pointers() {
  return State().pointers;
}

Vec2 Input::PointerPosition() {
  return State().pointerPosition;
}

float Input::Wheel() {
  return State().wheel;
}

const std::string& Input::TypedText() {
  return State().typedText;
}

void Input::PostKey(Key key, bool down) {
  State().queue.emplace_back([=] { return ChangeKey(key, down); });
}

void Input::PostPointerDown(int id, Vec2 position) {
  State().queue.emplace_back([=] { return PressPointer(id, position); });
}

void Input::PostPointerMove(int id, Vec2 position) {
  State().queue.emplace_back([=] { return MovePointer(id, position); });
}

void Input::PostPointerUp(int id, Vec2 position) {
  State().queue.emplace_back([=] { return ReleasePointer(id, position); });
}

void Input::PostWheel(float notches) {
  State().queue.emplace_back([notches] {
    State().wheel += notches;
    return true;
  });
}

void Input::PostText(std::string text) {
  State().queue.emplace_back([text = std::move(text)] {
    State().typedText += text;
    return true;
  });
}

void Input::BeginFrame() {
  InputState& state = State();
  for (auto& [key, keyState] : state.keys) keyState.changed = false;
  std::erase_if(state.pointers, [](const Pointer& pointer) { return pointer.released; });
  for (Pointer& pointer : state.pointers) pointer.pressed = false;
  state.wheel = 0;
  state.typedText.clear();

  while (!state.queue.empty() && state.queue.front()()) state.queue.pop_front();
}

}  // namespace brakkovar
