/*
 * Shows how a race ended, waits, and then passes control to a handler. InitData sets up the badge,
 * the effects and the handler; Show starts the hint effect and the timer; Hide, reached from the
 * timer or the back key, raises the handler. Show's timer reads the duration that InitData may
 * have set, hence their order.
 */
#include "racescreens/HintInGameControllor.h"

#include "data/services/AudioManger.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace brakkovar {
namespace {

constexpr float kWinSeconds = 3;
constexpr float kFireworksDelay = 0.8F;
constexpr float kBadgeSeconds = 0.4F;
constexpr const char* kTimer = "HideInTime";

void PopUp(Node& badge, Ease ease) {
  badge.SetActive(true);
  badge.SetLocalScale(0);
  Tween::ScaleTo(badge, 1, kBadgeSeconds).Ease(ease);
}

}  // namespace

BRAK_COMPONENT(HintInGameControllor);

void HintInGameControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, psHint, psWin, psLihua, winGO, failGO);
}

void HintInGameControllor::InitData(HintType type, HideEventHander callBack) {
  switch (type) {
    case HintType::Win:
      Celebrate();
      break;
    case HintType::Fail:
      PopUp(*failGO, Ease::OutQuad);
      break;
    case HintType::RoleRelay:
    case HintType::DeadFly:
      modelDelayHideTime = kPlainSeconds;
      for (const auto& effect : {psWin, psLihua}) effect->GetNode().SetActive(false);
      break;
  }
  // Drops a handler left from an earlier hint, which would otherwise run along with the new one.
  // Without a callBack the event stays empty.
  HideHintTextEvent.Clear();
  if (callBack) HideHintTextEvent.Subscribe(*this, std::move(callBack));
}

void HintInGameControllor::Celebrate() {
  AudioManger::Instance().PlaySound(AudioManger::SoundName::WinCheer);
  AudioManger::Instance().PlaySound(AudioManger::SoundName::CompleteLevel);
  modelDelayHideTime = kWinSeconds;
  for (const auto& effect : {psHint, psWin, psLihua}) effect->GetNode().SetActive(true);
  PopUp(*winGO, Ease::OutBack);
  CallAfter(kFireworksDelay, [this] { DelayPlayLihua(); });
}

void HintInGameControllor::DelayPlayLihua() {
  psLihua->Play();
}

void HintInGameControllor::Show() {
  Dialog::Show();
  GetNode().SetLocalPosition(ShowPosV2());
  psHint->Play();
  StartRoutine(kTimer, HideInTime());
}

Routine HintInGameControllor::HideInTime() {
  co_await Seconds(modelDelayHideTime);
  Hide();
}

void HintInGameControllor::Hide() {
  // After the back key the timer is still waiting, and would call Hide a second time.
  StopRoutine(kTimer);
  psHint->Stop();
  Dialogs().HideModule(Type());
  // The event is emptied before its handlers run. A handler may therefore call InitData for the
  // next hint without losing its new subscription, and a further Hide raises nothing.
  std::exchange(HideHintTextEvent, {}).Raise();
}

}  // namespace brakkovar
