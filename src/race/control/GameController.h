// Runs the life of one race: set-up, start, pause, time-out, finish and the way out.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class GameController : public Component, public SceneInstance<GameController> {
 public:
  // The loading page has gone: begins the camera's orbit, which leads to the countdown.
  void StartFromLoading();
  void StartGo();
  void PauseGame();
  void ResumeGame();

  // The time has run out: offers a revive.
  void Dead();
  void Reborn();

  void FinishGame(bool isWin);
  void AfterWinEffect();
  void ShowEndGame();
  // The ending screen has opened: takes the track away once that covers it.
  void StrikeTrack() { StartRoutine(ClearTrack()); }
  void RestartGame();

 private:
  void OnCreate() override { PublishInstance(); }
  void OnStart() override;

  Routine OfferRevive();
  Routine ClearTrack();
};

}  // namespace brakkovar
