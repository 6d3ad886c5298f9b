/*
 * Sets animator triggers only while the node is active in the scene; a pose requested while hidden
 * is dropped, not queued.
 */
#include "race/anim/PoseFacade.h"

#include "engine/anim/Animator.h"

namespace brakkovar {

void PoseFacade::Fire(std::string_view trigger) {
  if (GetNode().IsActiveInScene()) anim->SetTrigger(trigger);
}

void PoseFacade::Press(std::string_view trigger, std::string_view release) {
  if (!GetNode().IsActiveInScene()) return;
  anim->ResetTrigger(release);
  anim->SetTrigger(trigger);
}

}  // namespace brakkovar
