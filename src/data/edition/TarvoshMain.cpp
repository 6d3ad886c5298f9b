/*
 * Does the start-up work in the first OnCreate only: exchange tests and sets hasRun in one step.
 */
#include "data/edition/TarvoshMain.h"

#include <utility>

#include "data/Roles.h"
#include "engine/core/Log.h"

namespace brakkovar {

BRAK_COMPONENT(TarvoshMain);

void TarvoshMain::OnCreate() {
  if (std::exchange(hasRun, true)) return;
#ifndef NDEBUG
  Log::SetEnabled(true);
#endif
  ScoreService::Get().ProcessFirstTimeEnterGame();
}

}  // namespace brakkovar
