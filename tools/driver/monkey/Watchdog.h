// Looks at every frame for states that are never right for long, and for logged errors.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace brakkovar {

class Driver;

class Watchdog {
 public:
  // While it exists, the frame in which a fault is certain throws CommandError.
  explicit Watchdog(Driver& game);
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog();

  const std::set<std::string>& DialogsSeen() const { return dialogsSeen; }

 private:
  void Look();

  Driver& game;
  std::function<void()> runFrame;
  Log::Listener listener;
  std::string loggedError;
  std::map<std::string, int> framesOfSymptom;
  std::set<std::string> dialogsSeen;
};

}  // namespace brakkovar
