/*
 * Lets the bot drive until the HUD is no longer current or the given time is up. Before that it
 * waits for loading, opening dialogs and pauses to pass. Each frame the Pilot turns the state of
 * the race into an intent, Hands turn that into input, and the driver runs one frame.
 */
#include "driver/Command.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "driver/bot/Hands.h"
#include "race/control/RaceTime.h"

namespace brakkovar {
namespace {

constexpr double kLongestStart = 20;
constexpr int kLongestRaceFrames = 30 * 60 * 30;

bool IsHudCurrent() {
  return CurrentDialog() == "GamePlayerUI";
}

bool IsRaceAboutToRun() {
  const std::string dialog = CurrentDialog();
  return IsLoading() || dialog == "GameSkill" || dialog == "GameResume" || (IsHudCurrent() && IsRacePaused());
}

void Drive(Driver& driver, Arguments& arguments) {
  const auto device = arguments.Take("keys") ? Hands::Device::Remote : Hands::Device::Touch;
  const double seconds = arguments.AtEnd() ? 0 : arguments.Number();
  if (!driver.Until(std::not_fn(IsRaceAboutToRun), kLongestStart)) {
    throw CommandError("the race does not start");
  }
  if (!IsHudCurrent()) throw CommandError(CurrentDialog() + " is current");

  Pilot pilot;
  Hands hands(device);
  // Zero seconds stands for no time limit.
  for (int frame = 0; IsHudCurrent() && (seconds == 0 || frame * Driver::kFrameSeconds < seconds); ++frame) {
    if (frame == kLongestRaceFrames) throw CommandError("the race does not end");
    // An empty intent during a pause lets go of the side that is still held.
    hands.Act(IsRacePaused() ? Pilot::Intent() : pilot.Decide());
    driver.RunFrames(1);
  }
}

const bool kRegistered = RegisterCommands({
    {"drive", "[keys] [SECONDS]",
     "let the bot race, by touch or by remote, until the HUD is no longer current", Drive},
});

}  // namespace
}  // namespace brakkovar
