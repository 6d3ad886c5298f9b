/*
 * Routes each pointer from press to release. A press looks up the topmost touchable and stores a
 * grip in a list that outlasts the frame; later moves and the release go to what that grip holds,
 * wherever the pointer is by then. The grip also keeps the camera that turns its screen points
 * into world points. In each step the scroll area is told before the held touchable, so a drag
 * that the area takes up can call off the other press at once.
 */
#include "engine/sprites/Pointers.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Forever.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/sprites/ScrollArea.h"
#include "engine/sprites/UICamera.h"

namespace brakkovar {
namespace {

Vec2 WorldPoint(const Camera& camera, Vec2 screenPoint) {
  return camera.ScreenToWorldPoint(Vec3(screenPoint, 0));
}

// A touchable's own code may fail. That ends only the call, and the fingers and the frame go on.
template <class Call>
void Safely(const Touchable& touchable, Call call) {
  Guarded(call, [&] { return Whereabouts(&touchable); });
}

// A touchable whose check fails counts as not covering the point, so the search passes on to the
// others.
bool SafelyCovers(const Touchable& touchable, Vec2 point) {
  bool covers = false;
  Safely(touchable, [&] { covers = touchable.Covers(point); });
  return covers;
}

Ref<ScrollArea> AreaAround(const Touchable& touchable) {
  const auto area = touchable.GetNode().GetComponentInParents<ScrollArea>();
  return area && area->Responds() ? area : Ref<ScrollArea>();
}

// Roll adds to the offset, so the sign is turned: a positive wheel value takes the content back
// towards its start.
void RollWheel() {
  const Ref<Touchable> hovered = Pointers::TopmostAt(Input::PointerPosition());
  if (!hovered) return;
  if (const auto area = AreaAround(*hovered)) area->Roll(-Input::Wheel());
}

}  // namespace

Ref<Touchable> Pointers::TopmostAt(Vec2 screenPoint) {
  Ref<Touchable> topmost;
  std::pair topRank{INT_MIN, INT_MIN};
  for (Node* root : {&World::Get().Scene(), &World::Get().Persistent()}) {
    for (const Ref<Touchable>& touchable : root->GetComponentsInChildren<Touchable>()) {
      if (!touchable->Responds()) continue;
      const Ref<Camera> camera = UICamera::CastingAt(touchable->GetNode().Layer());
      const std::pair rank{camera->depth, touchable->GetNode().SortingOrder()};
      // Camera depth counts first and sorting order second, so (1, 0) beats (0, 500). An equal
      // rank is not less, so the one visited later wins.
      if (rank < topRank || !SafelyCovers(*touchable, WorldPoint(*camera, screenPoint))) continue;
      topmost = touchable;
      topRank = rank;
    }
  }
  return topmost;
}

void Pointers::Dispatch() {
  auto& grips = Forever<std::vector<Grip>>();
  for (const Pointer& pointer : Input::Pointers()) {
    if (pointer.pressed) {
      Press(pointer.id, pointer.position);
      continue;
    }
    const auto grip = std::ranges::find(grips, pointer.id, &Grip::pointer);
    // A press that reached nothing left no grip, and the rest of that pointer's way is ignored.
    if (grip == grips.end()) continue;
    // Without its camera a grip has no world point to pass on, but it is still erased at the
    // release.
    if (grip->camera) {
      const Vec2 point = WorldPoint(*grip->camera, pointer.position);
      Move(*grip, point);
      if (pointer.released) Release(*grip, point);
    }
    if (pointer.released) grips.erase(grip);
  }
  if (Input::Wheel() != 0) RollWheel();
}

void Pointers::Press(int pointer, Vec2 screenPoint) {
  const Ref<Touchable> target = TopmostAt(screenPoint);
  if (!target) return;
  Grip grip{pointer, UICamera::CastingAt(target->GetNode().Layer()), target, AreaAround(*target)};
  // When the area itself is the topmost touchable, it would otherwise be told everything twice.
  if (target.Get() == grip.area.Get()) grip.held = nullptr;
  Forever<std::vector<Grip>>().push_back(grip);

  const Vec2 point = WorldPoint(*grip.camera, screenPoint);
  for (const Ref<Touchable>& touched : {Ref<Touchable>(grip.area), grip.held}) {
    if (touched) Safely(*touched, [&] { touched->OnPress(point); });
  }
}

void Pointers::Move(Grip& grip, Vec2 point) {
  for (const Ref<Touchable>& touched : {Ref<Touchable>(grip.area), grip.held}) {
    if (touched && touched->IsLive()) Safely(*touched, [&] { touched->OnDrag(point); });
  }
  // The area has already had this move above, so its answer is up to date. Clearing the held
  // touchable keeps the final release from reaching it a second time; the missing point marks a
  // press called off.
  if (grip.held && grip.area && grip.area->IsDragging()) {
    const Ref<Touchable> calledOff = std::exchange(grip.held, nullptr);
    Safely(*calledOff, [&] { calledOff->OnRelease(std::nullopt); });
  }
}

void Pointers::Release(const Grip& grip, Vec2 point) {
  for (const Ref<Touchable>& touched : {Ref<Touchable>(grip.area), grip.held}) {
    if (touched) Safely(*touched, [&] { touched->OnRelease(point); });
  }
}

}  // namespace brakkovar
