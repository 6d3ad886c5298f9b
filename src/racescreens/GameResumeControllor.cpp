#include "racescreens/GameResumeControllor.h"

#include "data/services/AudioManger.h"
#include "engine/tween/Tween.h"
#include "race/control/GameController.h"
#include "ui/input/PublicSceneObject.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr int kFirstCount = 3;
constexpr float kStepSeconds = 1.5F;
constexpr float kStartScale = 2;
constexpr float kRestScale = 1.2F;
constexpr float kShrinkSeconds = 0.8F;
constexpr const char* kShrinkTween = "ResumeCountDown";

}  // namespace

BRAK_COMPONENT(GameResumeControllor);

void GameResumeControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, textCountDown);
}

void GameResumeControllor::Show() {
  Dialog::Show();
  CountDown();
}

void GameResumeControllor::CountDown() {
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(false);
  StartRoutine(CountDownIE());
}

Routine GameResumeControllor::CountDownIE() {
  Node& number = textCountDown->GetNode();
  for (int iCount = kFirstCount; iCount > 0; --iCount) {
    textCountDown->SetText(iCount);
    number.SetLocalScale(kStartScale);
    Tween::Kill(kShrinkTween);
    Tween::ScaleTo(number, kRestScale, kShrinkSeconds).Ease(Ease::OutBack).Id(kShrinkTween);
    AudioManger::Instance().PlaySound(AudioManger::SoundName::CountDown);
    co_await Seconds(kStepSeconds);
  }
  CountDownIECall();
}

void GameResumeControllor::CountDownIECall() {
  GameController::Instance()->ResumeGame();
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(true);
  Hide();
}

}  // namespace brakkovar
