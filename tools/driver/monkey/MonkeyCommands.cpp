// Lets the monkey loose, and now and then proves that a player could still get out of what it has done.
#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "data/edition/PlatformSetting.h"
#include "driver/Command.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "driver/monkey/Monkey.h"
#include "driver/monkey/Watchdog.h"
#include "race/control/RaceTime.h"

namespace brakkovar {
namespace {

constexpr int kStepsBetweenProofs = 70;
constexpr std::size_t kStepsRemembered = 25;
constexpr int kMostTries = 150;
constexpr double kGlanceSeconds = 0.6;

// The main screen with its way into a race, or a race that is running and takes input.
bool IsHome() {
  const std::string dialog = CurrentDialog();
  if (dialog == "MainInterface") return static_cast<bool>(FindButton("LevelGameOnClick"));
  return dialog == "GamePlayerUI" && !IsRacePaused();
}

bool LooksLikeWayOut(const Ref<Button>& button) {
  return button->Calls("CloseOnClick") || button->Calls("BackOnClick");
}

// Takes the first button that closes or goes back. One time in five, or when there is none, it
// takes any button, so that a way out that only leads round in a circle need not use up every try.
void TryByTouch(Driver& game, RandomStream& dice) {
  const std::vector<Ref<Button>> buttons = TappableButtons();
  if (buttons.empty()) return;
  auto chosen = std::ranges::find_if(buttons, LooksLikeWayOut);
  if (chosen == buttons.end() || dice.Value() < 0.2F) {
    chosen = buttons.begin() + dice.Range(0, static_cast<int>(buttons.size()));
  }
  game.Click(ScreenPointOf(**chosen));
}

void TryByRemote(Driver& game, RandomStream& dice) {
  if (dice.Value() < 0.7F) return game.Press(Key::Escape);
  // Needs the arrow keys to follow one another in Key, from Left to Down; the upper bound is
  // exclusive, hence the + 1.
  game.Press(static_cast<Key>(dice.Range(static_cast<int>(Key::Left), static_cast<int>(Key::Down) + 1)));
  game.Press(Key::Return);
}

// Either device must do on its own.
void FindWayHome(Driver& game, RandomStream& dice) {
  const bool byTouch = dice.Value() < 0.5F;
  // Looks before each try and once more after the last, so home is still noticed when the 150th
  // try reaches it.
  for (int tries = 0; !game.Until(IsHome, kGlanceSeconds); ++tries) {
    if (tries == kMostTries) {
      throw CommandError(fmt::format("no {} leads out of {}", byTouch ? "tap" : "key", CurrentDialog()));
    }
    byTouch ? TryByTouch(game, dice) : TryByRemote(game, dice);
  }
}

void RunMonkey(Driver& game, Arguments& arguments) {
  const auto steps = static_cast<int>(arguments.Number());
  const auto payVersion = static_cast<int>(PlatformSetting::CurrentPayVersion());
  // The search has dice of its own, so its draws do not shift the monkey's deeds.
  RandomStream dice(static_cast<std::uint64_t>(Random::Range(0, INT_MAX)));
  Monkey monkey(game, static_cast<std::uint64_t>(Random::Range(0, INT_MAX)));
  const Watchdog watchdog(game);

  std::deque<std::string> trail;
  try {
    for (int step = 1; step <= steps; ++step) {
      if (trail.size() == kStepsRemembered) trail.pop_front();
      // Written before the step, so that a deed that throws still leaves its number and dialog at
      // the end of the trail.
      trail.push_back(fmt::format("{} in {}: ", step, CurrentDialog()));
      trail.back() += monkey.Step();
      // With 100 steps the proofs come after steps 70 and 100.
      if (step % kStepsBetweenProofs != 0 && step != steps) continue;

      trail.back() += ", and look for the way home";
      // The search starts with free hands, since a finger or key still held would mix with its own
      // input.
      monkey.LetGo();
      FindWayHome(game, dice);
      // The host may have been talked into another.
      game.Run(fmt::format("host SetPayVersionType {}", payVersion));
    }
  } catch (const std::exception& error) {
    // Whatever was thrown, also by the Watchdog from within a frame, ends the command with at most
    // the last 25 steps attached.
    throw CommandError(fmt::format("{}, after\n{}", error.what(), fmt::join(trail, "\n")));
  }
  game.Print(fmt::format("seen: {}", fmt::join(watchdog.DialogsSeen(), " ")));
}

const bool kRegistered = RegisterCommands({
    {"monkey", "STEPS", "do things at random; fail on a state that is wrong or cannot be left", RunMonkey},
});

}  // namespace
}  // namespace brakkovar
