// For roles whose player is not in every scene.
#pragma once

#include "engine/core/Ref.h"

namespace brakkovar {

// Calls an operation of a class's instance, if there is one.
template <class Operation, class Player, class... Args>
void Tell(Operation Player::*operation, const Args&... args) {
  if (const Ref<Player> player = Player::Instance()) (*player.*operation)(args...);
}

}  // namespace brakkovar
