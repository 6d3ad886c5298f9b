// The bot's hands: they do what the pilot intends, through the same input as a player's.
#pragma once

#include <string>

#include "driver/bot/Pilot.h"
#include "engine/core/Math.h"

namespace brakkovar {

class Hands {
 public:
  enum class Device { Touch, Remote };

  explicit Hands(Device device) : device(device) {}
  Hands(const Hands&) = delete;
  Hands& operator=(const Hands&) = delete;
  ~Hands() { Steer(Pilot::Steer::Straight); }

  // Once a frame. A button that the HUD does not show is not pressed.
  void Act(const Pilot::Intent& intent);

 private:
  void Steer(Pilot::Steer steer);
  void Hold(Pilot::Steer side, bool down);
  void Push(const std::string& action);

  Device device;
  Pilot::Steer held = Pilot::Steer::Straight;
  Vec2 thumb{0};
};

}  // namespace brakkovar
