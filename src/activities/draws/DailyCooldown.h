// Rations a daily draw. It is waiting, ready or used up for the day, and counts the wait down once a second,
// also while its dialog is hidden.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "activities/draws/DrawSettings.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class DailyCooldown {
 public:
  struct Texts {
    std::string_view ready;
    std::string_view usedUp;
  };

  // `owner` runs the countdown; it and `settings` outlast the cooldown.
  DailyCooldown(Component& owner, DrawSettings& settings, Texts texts)
      : owner(owner), settings(settings), texts(texts) {}

  Event<std::string> StatusChanged;  // with one of the texts, or the time left
  Event<int> BadgeChanged;           // with 1 when the wait is over, and 0 when one starts

  // Catches up with the calendar. A new day's first wait starts when that day is first seen.
  void InitTimeRecover();
  // Spends the try that is ready.
  void Use();

  bool IsReady() const { return isReady; }
  void SetIsReady(bool value) { isReady = value; }
  int TriesLeft() const;

 private:
  void StartDayIfNew() const;
  std::int64_t SecondsWaited() const;
  void Wait(std::int64_t seconds);
  void Tick();
  void BecomeReady();
  void StopCountdown();

  Component& owner;
  DrawSettings& settings;
  Texts texts;
  bool isReady = false;
  bool isCounting = false;
  std::int64_t leftSecond = 0;
};

}  // namespace brakkovar
