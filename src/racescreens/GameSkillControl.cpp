/*
 * Runs the countdown before a race and then starts it. One routine sets the pace: for each step it
 * changes the picture, plays a sound and waits, while two tweens as long as the step grow and fade
 * that picture. After the last step it calls StartGo and hides the dialog.
 */
#include "racescreens/GameSkillControl.h"

#include "data/services/AudioManger.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "race/control/GameController.h"

namespace brakkovar {
namespace {

constexpr float kStepSeconds = 0.85F;
constexpr float kFinalAlpha = 0.5F;
constexpr float kFinalScale = 1.5F;

}  // namespace

BRAK_COMPONENT(GameSkillControl);

void GameSkillControl::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, CountDownSprite, Duration);
}

void GameSkillControl::Show() {
  Dialog::Show();
  StartRoutine(IEDelayHide());
}

Routine GameSkillControl::IEDelayHide() {
  AudioManger::Instance().PlaySound(AudioManger::SoundName::StartGo);
  // With a Duration of 4, count takes the values 4, 3, 2 and 1. The first three ask for pictures
  // 3, 2 and 1, the last for "go", and the race starts after 4 * 0.85 = 3.4 seconds.
  for (float count = Duration; count > 0; --count) {
    ShowPicture(count <= 1 ? "Countdown_go" : fmt::format("Countdown_{}", count - 1));
    AudioManger::Instance().PlaySound(AudioManger::SoundName::CountDown);
    co_await Seconds(kStepSeconds);
  }
  GameController::Instance()->StartGo();
  Hide();
}

void GameSkillControl::ShowPicture(const std::string& name) {
  Node& picture = CountDownSprite->GetNode();
  picture.SetActive(true);
  picture.SetLocalScale(0);
  CountDownSprite->SetSprite(name);
  // Opaque again, as the step before faded ColorA towards 0.5.
  ColorA = 1;
  ChangeColorA();

  // The last step's tweens end in this very frame, and would hide the new picture.
  Tween::Kill(*this);
  Tween::Kill(picture);
  Tween::To(*this, ColorA, kFinalAlpha, kStepSeconds).Ease(Ease::Linear).OnUpdate([this] { ChangeColorA(); });
  Tween::ScaleTo(picture, kFinalScale, kStepSeconds).Ease(Ease::Linear).OnComplete([this] {
    CompleteEvent();
  });
}

void GameSkillControl::ChangeColorA() {
  CountDownSprite->color = {1, 1, 1, ColorA};
}

void GameSkillControl::CompleteEvent() {
  CountDownSprite->GetNode().SetActive(false);
}

}  // namespace brakkovar
