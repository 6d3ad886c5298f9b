// The commands that know of dialogs and buttons.
#include <fmt/core.h>

#include "driver/Command.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Pointers.h"
#include "engine/sprites/ScrollArea.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {
namespace {

constexpr double kPatienceSeconds = 30;
constexpr double kTransitionSeconds = 0.5;

void UntilDialog(Driver& driver, Arguments& arguments) {
  // Passing the word through the enum rejects a name that is no dialog at once, rather than after
  // the whole wait.
  const std::string wanted = EnumName(ParseEnum<UISceneModuleType>(arguments.Word()));
  const double limit = arguments.AtEnd() ? kPatienceSeconds : arguments.Number();
  if (!driver.Until([&] { return CurrentDialog() == wanted; }, limit)) {
    throw CommandError(CurrentDialog() + " is current");
  }
}

// Like a player, it scrolls to the button if need be and waits for it to come to rest.
void Tap(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  const Ref<Button> button = FindButton(name);
  if (!button) throw CommandError("no such button responds in " + CurrentDialog());

  // Set off from the true centre so that the first check fails and at least one frame passes
  // before the button can count as at rest.
  Vec3 before = button->Centre() + kOne;
  Vec3 scaleBefore = kZero;
  const auto isAtRest = [&] {
    const Vec3 scale = button->GetNode().Parent()->Scale();
    // Puts the present centre in place of the last one and compares the two. It has a statement of
    // its own because && could otherwise skip one of the two updates and leave an old value for
    // the next frame.
    const bool stayed = std::exchange(before, button->Centre()) == button->Centre();
    return std::exchange(scaleBefore, scale) == scale && stayed;
  };
  // A button that never rests is tapped on the move.
  std::ignore = driver.Until(isAtRest, kTransitionSeconds);
  // The frames run above may have changed the button since FindButton chose it, so it is asked
  // again.
  if (!button->Responds()) throw CommandError("it has stopped responding");
  // Scrolling moves the button, so this must come before its point on the screen is worked out.
  if (const auto area = button->GetNode().GetComponentInParents<ScrollArea>()) area->Reveal(*button);

  const Vec2 point = ScreenPointOf(*button);
  const Ref<Touchable> reached = Pointers::TopmostAt(point);
  // Clamping leaves a point on the screen unchanged. On a screen of 1280 by 720, (1300, 50)
  // becomes (1280, 50), differs and fails.
  if (point != glm::clamp(point, Vec2(0), Screen::Size())) throw CommandError("it is off the screen");
  // Something else on top would take the tap, so the command names it and fails instead of
  // clicking the wrong thing.
  if (!reached.Is(*button)) {
    throw CommandError("the tap reaches " + (reached ? reached->GetNode().Path() : "nothing"));
  }
  driver.Click(point);
}

// Walks the focus there with the arrows, trying them at random as a puzzled viewer would, and presses OK.
void PressByRemote(Driver& driver, Arguments& arguments) {
  constexpr int kMostArrows = 600;
  constexpr Key kArrows[] = {Key::Left, Key::Right, Key::Up, Key::Down};
  const std::string name = arguments.Word();
  // Waits before the lookup, because FindButton passes over buttons that do not respond yet.
  driver.Wait(kTransitionSeconds);
  const Ref<Button> button = FindButton(name);
  if (!button) throw CommandError("no such button responds in " + CurrentDialog());

  // The seed is fixed, so each call tries the same sequence of arrows.
  RandomStream thumb(1);
  // The focus is compared before the count, so a button that already has it needs no arrow and the
  // 600th arrow can still succeed. At two frames a press, the walk takes at most 40 seconds of
  // game time.
  for (int arrows = 0; FocusedButton() != button; ++arrows) {
    if (arrows == kMostArrows) throw CommandError("the arrows do not reach it");
    driver.Press(kArrows[thumb.Range(0, static_cast<int>(std::size(kArrows)))]);
  }
  driver.Press(Key::Return);
}

void PrintDialog(Driver& driver, Arguments& /*arguments*/) {
  driver.Print(CurrentDialog());
}

void PrintButtons(Driver& driver, Arguments& /*arguments*/) {
  for (const Ref<Button>& button : RespondingButtons()) driver.Print(ShortPath(*button));
}

void PrintFocus(Driver& driver, Arguments& /*arguments*/) {
  const Ref<Button> focused = FocusedButton();
  driver.Print(focused ? ShortPath(*focused) : "none");
}

// On return a dialog stack is current and the loading page is hidden. Open and Guide call this
// before they touch either the dialogs or the tutorial.
void WaitOutLoading(Driver& driver) {
  if (!driver.Until(std::not_fn(IsLoading), kPatienceSeconds)) {
    throw CommandError("the loading page stays up");
  }
}

void Open(Driver& driver, Arguments& arguments) {
  const auto type = ParseEnum<UISceneModuleType>(arguments.Word());
  WaitOutLoading(driver);
  if (!Dialogs().DialogOf(type)) throw CommandError("this scene has no such dialog");
  Dialogs().ShowModule(type);
  driver.Wait(kTransitionSeconds);
}

void Guide(Driver& driver, Arguments& arguments) {
  const auto step = ParseEnum<UIGuideType>(arguments.Word());
  WaitOutLoading(driver);
  UIGuideControllor::Instance()->Show(step);
  if (!arguments.AtEnd()) {
    // Shown after the step itself. The number is cut to an integer, so 3.7 asks for bubble 3.
    UIGuideControllor::Instance()->ShowBubbleTipByID(static_cast<int>(arguments.Number()));
  }
  driver.Wait(kTransitionSeconds);
}

const bool kRegistered = RegisterCommands({
    {"until", "DIALOG [SECONDS]", "run until it is current and the loading page is gone", UntilDialog},
    {"tap", "NAME", "tap a button, by the end of its path or by its action", Tap},
    {"press", "NAME", "the same with the remote's arrows and OK", PressByRemote},
    {"dialog", "", "print the current dialog", PrintDialog},
    {"buttons", "", "print the buttons that would respond", PrintButtons},
    {"focus", "", "print the button that has the remote's focus", PrintFocus},
    {"open", "DIALOG", "open a dialog and let it come to rest", Open},
    {"guide", "STEP [BUBBLE]", "open a step of the tutorial", Guide},
});

}  // namespace
}  // namespace brakkovar
