// What the scene flow and the tutorial need of the race.
#include "app/wiring/Wiring.h"
#include "race/camera/ActorCameraController1.h"
#include "race/control/GameController.h"
#include "race/control/GameData.h"
#include "race/control/RaceTime.h"
#include "ui/Roles.h"

namespace brakkovar {
namespace {

// Starting and resuming need a GameController in the scene, as its instance is used without a
// test.
class Race : public RaceFlow {
  void StartFromLoading() override { GameController::Instance()->StartFromLoading(); }
  void ResumeGame() override { GameController::Instance()->ResumeGame(); }
  bool IsPause() override { return IsRacePaused(); }
  // Without GameData the answer is false, so this can be asked when no race is loaded.
  bool IsWin() override { return GameData::Instance() && GameData::Instance()->IsWin; }
};

class ActorCamera : public HeroCamera {
  void SetCameraDepth(int depth) override { ActorCameraController1::Instance()->SetCameraDepth(depth); }
};

}  // namespace

// Runs before a scene is loaded, which works because the adapters look up their targets at each
// call.
void ConnectRace() {
  RaceFlow::Connect<Race>();
  HeroCamera::Connect<ActorCamera>();
}

}  // namespace brakkovar
