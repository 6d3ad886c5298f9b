/*
 * Hooks into the driver's frame function and the log, and after each frame gathers symptoms:
 * dialogs that do not match the stack, a race in an odd state, a debt, a lasting loading page, a
 * dead back key. Each symptom says how long it is harmless; Look counts the frames in a row that
 * show it and throws once they last longer. A logged error is kept by the listener and thrown at
 * the next look.
 */
#include "driver/monkey/Watchdog.h"

#include <algorithm>

#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "driver/Command.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "engine/sprites/TextLayout.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"
#include "race/control/RaceTime.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/dialogs/UIBoxBase.h"
#include "ui/input/PublicSceneObject.h"

namespace brakkovar {
namespace {

using enum UISceneModuleType;

constexpr double kTransitionSeconds = 1.5;
// A camera flight, a countdown, a spin of the wheel.
constexpr double kShowSeconds = 15;

// The text is also the key under which Look counts, so it must stay the same from frame to frame.
// With 0 harmless seconds the first frame already throws.
struct Symptom {
  std::string text;
  double harmlessSeconds;
};
using Symptoms = std::vector<Symptom>;

// A dialog scaled to half or less, or moved half a layout height or more from its origin, counts
// as gone even while its node is active.
bool IsOnScreen(const UIBoxBase& dialog) {
  constexpr float kSmallestScale = 0.5F;
  const Node& node = dialog.GetNode();
  return node.IsActiveInScene() && node.Scale().x > kSmallestScale && node.Scale().y > kSmallestScale &&
         glm::length(node.LocalPosition()) < kLayoutSize.y / 2;
}

void LookAtStack(Symptoms& symptoms) {
  const Ref<UIBoxBase> current = Dialogs().DialogOf(Dialogs().CurBoxType());
  if (!current || !IsOnScreen(*current)) {
    symptoms.push_back({CurrentDialog() + " is current but not to be seen", kTransitionSeconds});
  }

  std::set<UISceneModuleType> open;
  // Follows preBoxType down from the current dialog. insert reports a type seen before, which ends
  // the walk should the chain form a ring.
  for (auto dialog = current; dialog && open.insert(dialog->Type()).second;) {
    dialog = Dialogs().DialogOf(dialog->preBoxType);
  }
  // The top bar is never on the stack, and the finish hint stays on behind the ranking.
  open.insert({PropertyDisplay, HintInGame});
  for (const DialogKind& kind : DialogKindsOf(GlobalConst::SceneName)) {
    const Ref<UIBoxBase> dialog = Dialogs().DialogOf(kind.type);
    if (dialog && !open.contains(kind.type) && IsOnScreen(*dialog)) {
      symptoms.push_back({EnumName(kind.type) + " is closed but still to be seen", kTransitionSeconds});
    }
  }
}

void LookAtRace(Symptoms& symptoms) {
  const UISceneModuleType current = Dialogs().CurBoxType();
  if (IsRacePaused()) {
    if (current == GamePlayerUI) symptoms.push_back({"the race is paused under the HUD", kShowSeconds});
    return;
  }
  if (current != GamePlayerUI) {
    if (current != HintInGame && current != GameRank) {
      symptoms.push_back({"the race runs on under " + CurrentDialog(), kTransitionSeconds});
    }
    return;
  }

  const CarMove& car = *PlayerCarControl::Instance()->carMove;
  // Any pointer may be steering, not just the arrow keys, so only a kart that turns without either
  // is suspect.
  const bool isHeld = !Input::Pointers().empty() || Input::IsHeld(Key::Left) || Input::IsHeld(Key::Right);
  if (!isHeld && (car.isTurnLeft || car.isTurnRight)) {
    symptoms.push_back({"the kart steers by itself", kTransitionSeconds});
  }
  if (car.speed <= 0) symptoms.push_back({"the kart stands still", kShowSeconds});
}

void LookAtPurse(Symptoms& symptoms) {
  for (const ItemType item : {ItemType::Coin, ItemType::Jewel, ItemType::Strength}) {
    if (PlayerData::Instance().GetItemNum(item) < 0) symptoms.push_back({"a debt in " + EnumName(item), 0});
  }
}

Symptoms FindSymptoms() {
  // While loading, nothing else is judged, and the other counts start afresh afterwards.
  if (IsLoading()) return {{"the loading page stays up", kShowSeconds}};
  Symptoms symptoms;
  LookAtStack(symptoms);
  LookAtPurse(symptoms);
  if (GlobalConst::SceneName == SceneType::GameScene) LookAtRace(symptoms);
  if (Dialogs().CurBoxType() == MainInterface &&
      !PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent()) {
    symptoms.push_back({"the back key is dead on the main screen", kTransitionSeconds});
  }
  return symptoms;
}

}  // namespace

// Both hooks pass on to what was there before: the old runFrame runs first and then Look, and the
// old listener still gets each line.
Watchdog::Watchdog(Driver& game) : game(game), runFrame(game.runFrame) {
  game.runFrame = [this] {
    runFrame();
    Look();
  };
  listener = Log::SetListener([this](Log::Level level, const std::string& line) {
    if (level == Log::Level::Error && loggedError.empty()) loggedError = line;
    if (listener) listener(level, line);
  });
}

// Both hooks refer to this object, so neither may outlive it.
Watchdog::~Watchdog() {
  Log::SetListener(listener);
  game.runFrame = runFrame;
}

void Watchdog::Look() {
  if (!loggedError.empty()) throw CommandError(loggedError);
  dialogsSeen.insert(CurrentDialog());

  std::map<std::string, int> lasting;
  for (const auto& [text, harmlessSeconds] : FindSymptoms()) {
    // Only symptoms of this frame get into lasting, so a single frame without one starts its count
    // again. With frames of a quarter second, a limit of 1.5 lets six pass and throws on the
    // seventh.
    lasting[text] = framesOfSymptom[text] + 1;
    if (lasting[text] * Driver::kFrameSeconds > harmlessSeconds) throw CommandError(text);
  }
  framesOfSymptom = std::move(lasting);
}

}  // namespace brakkovar
