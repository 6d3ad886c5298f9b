/*
 * Plays at random: each step draws one deed from weighted lots, carries it out and then lets at
 * least one frame pass, so that posted input is taken in. A deed posts events, moves the clock,
 * pauses the app or speaks as the host, and returns a line that says so. The draws made here share
 * one seeded stream, so their order matters for repeating a run. A resting finger and a held key
 * outlast their step, until a later deed or LetGo releases them.
 */
#include "driver/monkey/Monkey.h"

#include <algorithm>

#include "data/edition/PlatformSetting.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "driver/bot/Hands.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "race/control/RaceTime.h"

namespace brakkovar {
namespace {

// The bot's hands take 1 and 2.
constexpr int kFinger = 3;
constexpr int kOtherFinger = 4;
constexpr int kRestingFinger = 5;

// Drawn evenly, so two pauses in eleven add nothing to the single frame that Step runs anyway, and
// the longest makes it 31.
constexpr int kPauseFrames[] = {0, 0, 1, 1, 2, 3, 5, 8, 12, 20, 30};
constexpr int kLongestDoubleTapFrames = 8;
constexpr int kSwipeFrames = 4;
constexpr int kLongestDriveFrames = 600;
constexpr double kLongFrameSeconds = 2;
// In seconds, added to the present clock, so jumps pile up. A day forward is listed twice and
// comes up two times in nine; the first entry goes back 400 days.
constexpr double kClockJumps[] = {-400 * 86400.0, -86400, -600, 30, 600, 3600, 86400, 86400, 40 * 86400.0};

constexpr Key kKeys[] = {Key::Left,   Key::Right,  Key::Up,     Key::Down,      Key::Return,
                         Key::Return, Key::Escape, Key::Escape, Key::Backspace, Key::JoystickButton0};
constexpr const char* kWaysToRace[] = {"LevelGameOnClick", "ClassicGameOnClick", "LevelOnClick",
                                       "StartOnClick", "ContinueBtnOnClick"};
constexpr const char* kTypedTexts[] = {"7", "13800138000", "a b", "\u00e9\u4e2d\U0001F600"};
constexpr const char* kHostTexts[] = {"true", "true", "true", "false", "false", "", "-1", "{}"};
constexpr int kHighestHostNumber = 24;

void PostTap(int finger, Vec2 point) {
  Input::PostPointerDown(finger, point);
  Input::PostPointerUp(finger, point);
}

bool IsRacing() {
  return CurrentDialog() == "GamePlayerUI" && !IsRacePaused();
}

}  // namespace

std::string Monkey::Step() {
  const std::string deed = (this->*ChooseDeed())();
  const int frames = AnyOf(kPauseFrames);
  game.RunFrames(1 + frames);
  return fmt::format("{}, then {} frames", deed, frames);
}

// Puts each deed into the lots as often as its weight says and draws one. Outside a race there are
// 99 lots, 30 of them for TapButton; in a race 36, of which Drive has 12, a third. A weight of 0
// rules the deed out.
Monkey::Deed Monkey::ChooseDeed() {
  struct Habit {
    Deed deed;
    int weight;
    int weightInRace;  // or no race would ever be finished
  };
  static constexpr Habit kHabits[] = {
      {&Monkey::TapButton, 30, 4},  {&Monkey::TapTwice, 8, 1},      {&Monkey::TapTwoButtons, 8, 2},
      {&Monkey::TapAnywhere, 5, 2}, {&Monkey::HoldOrLift, 4, 2},    {&Monkey::Swipe, 3, 1},
      {&Monkey::HeadForRace, 8, 0}, {&Monkey::HitKey, 16, 4},       {&Monkey::HitKeyWhileTapping, 5, 1},
      {&Monkey::Type, 1, 0},        {&Monkey::HoldOrLiftKey, 2, 3}, {&Monkey::PutAway, 2, 1},
      {&Monkey::SetClock, 2, 1},    {&Monkey::Stutter, 1, 1},       {&Monkey::SpeakForHost, 4, 1},
      {&Monkey::Drive, 0, 12}};

  std::vector<Deed> lots;
  const bool isRacing = IsRacing();
  for (const Habit& habit : kHabits) {
    std::fill_n(std::back_inserter(lots), isRacing ? habit.weightInRace : habit.weight, habit.deed);
  }
  return AnyOf(lots);
}

// HoldOrLift can only lift here, as restingFinger is set. The two frames let the game take in the
// releases before the caller goes on.
void Monkey::LetGo() {
  if (restingFinger) HoldOrLift();
  for (const Key key : std::exchange(heldKeys, {})) Input::PostKey(key, false);
  game.RunFrames(2);
}

// --- Fingers

Vec2 Monkey::AnyPoint() {
  // Braces fix the order of the two draws, x before y, unlike the arguments of a function call.
  return Vec2{dice.Value(), dice.Value()} * Screen::Size();
}

std::pair<Vec2, std::string> Monkey::AimAtButton() {
  const std::vector<Ref<Button>> buttons = TappableButtons();
  if (buttons.empty()) return {AnyPoint(), "nothing"};
  // Draws two buttons, maybe the same one twice, and takes the less worn, or the first on a tie.
  // With wear 5 and 2 the second wins, yet a worn button still gets its turn when both draws hit
  // it.
  const Ref<Button> button = std::ranges::min(
      {AnyOf(buttons), AnyOf(buttons)}, {}, [this](const Ref<Button>& one) { return wear[ShortPath(*one)]; });
  ++wear[ShortPath(*button)];
  return {ScreenPointOf(*button), ShortPath(*button)};
}

std::string Monkey::TapButton() {
  const auto [point, name] = AimAtButton();
  PostTap(kFinger, point);
  return "tap " + name;
}

std::string Monkey::TapTwice() {
  const auto [point, name] = AimAtButton();
  PostTap(kFinger, point);
  game.RunFrames(dice.Range(0, kLongestDoubleTapFrames));
  PostTap(kFinger, point);
  return "double-tap " + name;
}

std::string Monkey::TapTwoButtons() {
  const auto [point, name] = AimAtButton();
  const auto [otherPoint, otherName] = AimAtButton();
  PostTap(kFinger, point);
  PostTap(kOtherFinger, otherPoint);
  return fmt::format("tap {} and {}", name, otherName);
}

std::string Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  PostTap(Input::kMouse, point);
  return fmt::format("tap at {:.0f} {:.0f}", point.x, point.y);
}

// The finger stays down through whatever happens next, even a change of scene.
std::string Monkey::HoldOrLift() {
  // Clears the member while reading it, and lifts at the point where the finger went down.
  if (const std::optional<Vec2> point = std::exchange(restingFinger, std::nullopt)) {
    Input::PostPointerUp(kRestingFinger, *point);
    return "lift the resting finger";
  }
  const auto [point, name] = AimAtButton();
  Input::PostPointerDown(kRestingFinger, restingFinger.emplace(point));
  return "rest a finger on " + name;
}

std::string Monkey::Swipe() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  Input::PostPointerDown(Input::kMouse, from);
  for (int frame = 1; frame <= kSwipeFrames; ++frame) {
    game.RunFrames(1);
    // Goes from 0.25 to 1 in quarters, so the last move already lies where the finger then lifts.
    Input::PostPointerMove(Input::kMouse, Lerp(from, to, static_cast<float>(frame) / kSwipeFrames));
  }
  Input::PostPointerUp(Input::kMouse, to);
  Input::PostWheel(dice.Range(-3.0F, 3.0F));
  return fmt::format("swipe from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
}

// Left to chance, it would hardly ever get through the map and the briefing.
std::string Monkey::HeadForRace() {
  std::vector<Ref<Button>> ways = TappableButtons();
  std::erase_if(ways, [](const Ref<Button>& button) {
    return std::ranges::none_of(kWaysToRace, [&](const char* action) { return button->Calls(action); });
  });
  if (ways.empty()) return HitKey();
  const Ref<Button> way = AnyOf(ways);
  PostTap(kFinger, ScreenPointOf(*way));
  return "tap " + ShortPath(*way);
}

std::string Monkey::Drive() {
  const int frames = dice.Range(0, kLongestDriveFrames);
  Pilot pilot;
  Hands hands(Hands::Device::Touch);
  const bool steers = dice.Value() < 0.5F;
  // Stops as soon as the race ends, is paused or gets a dialog on top, so the Pilot decides only
  // in a running race.
  for (int frame = 0; frame < frames && IsRacing(); ++frame) {
    if (steers) hands.Act(pilot.Decide());
    game.RunFrames(1);
  }
  return fmt::format("{} for {} frames", steers ? "drive" : "coast", frames);
}

// --- Keys

std::string Monkey::HitKey() {
  const Key key = AnyOf(kKeys);
  // A held key is not pressed a second time: erase finds it and only the release follows, so it is
  // no longer held.
  if (heldKeys.erase(key) == 0) Input::PostKey(key, true);
  Input::PostKey(key, false);
  return "hit " + EnumName(key);
}

// The key goes down in the very frame in which the tap clicks.
std::string Monkey::HitKeyWhileTapping() {
  const std::string tap = TapButton();
  game.RunFrames(1);
  return tap + " and " + HitKey();
}

std::string Monkey::HoldOrLiftKey() {
  // Releases the held key if there is one and otherwise presses a new one, so heldKeys never has
  // more than one entry.
  const Key key = heldKeys.empty() ? AnyOf(kKeys) : *heldKeys.begin();
  const bool down = heldKeys.erase(key) == 0;
  if (down) heldKeys.insert(key);
  Input::PostKey(key, down);
  return (down ? "hold " : "let go of ") + EnumName(key);
}

std::string Monkey::Type() {
  const std::string text = AnyOf(kTypedTexts);
  Input::PostText(text);
  return "type " + text;
}

// --- The device and the host

std::string Monkey::PutAway() {
  World::Get().NotifyAppPause(true);
  const std::string meanwhile = SetClock();
  World::Get().NotifyAppPause(false);
  return "pause the app and " + meanwhile;
}

std::string Monkey::SetClock() {
  Calendar::Set(Calendar::Now().AddSeconds(AnyOf(kClockJumps)));
  return "set the clock to " + Calendar::Now().ToString();
}

std::string Monkey::Stutter() {
  const std::string tap = TapButton();
  // Frames this long are run by the engine directly. They bypass game.runFrame, so the Watchdog,
  // which counts in frames of kFrameSeconds, does not look at them.
  for (int frame = 0; frame < 3; ++frame) Engine::RunFrame(kLongFrameSeconds, Engine::Draw::No);
  return tap + " in long frames";
}

std::string Monkey::SpeakForHost() {
  const std::string message(AnyOf(PlatformSetting::MessageNames()));
  // Such a message gets a number seven times in ten; otherwise, like the rest, it gets one of
  // kHostTexts, fitting or not.
  const bool takesNumber = message.ends_with("Type") || message == "SetCommonGift";
  const std::string text = takesNumber && dice.Value() < 0.7F
                               ? std::to_string(dice.Range(0, kHighestHostNumber))
                               : AnyOf(kHostTexts);
  HostMessages::Send(std::string(PlatformSetting::kNodeName), message, text);
  return fmt::format("host {} {}", message, text);
}

}  // namespace brakkovar
