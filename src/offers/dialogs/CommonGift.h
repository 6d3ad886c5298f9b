// The gift that is charged by tapping: eleven taps within ten seconds take the offer that the host has
// chosen.
#pragma once

#include "data/enums/PayType.h"
#include "engine/tween/Tween.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;
class Mask;
class ParticleSystem;
class ProgressBarNoMask;

class CommonGift : public Dialog<CommonGift> {
 public:
  void Init() override;
  void Show() override;
  // At once, without a transition.
  void Hide() override;
  void Back() override { Close(); }

  void OnClick();
  void Close();
  void HandClickAnim();

  void Describe(Fields& fields) override;

 private:
  void PlaceForCarrier();
  void Reset();
  void ShowCharge();
  void ShowPrice(bool shown);
  void Grant();
  void GrantOffer() const;

  Routine Countdown();
  Routine FlashTapMarker();
  void StartMotions();
  void Beat(bool swells);
  void Shake();

  Ref<Node> leftTran;
  Ref<Node> btnTRan;
  Ref<Node> giftTran;
  Ref<Node> handTran;
  Ref<Node> handClick;
  Ref<GlyphonTextMesh> btnText;
  Ref<GlyphonTextMesh> chargingInfo;
  Ref<GlyphonTextMesh> timeText;
  Ref<ProgressBarNoMask> progress;
  Ref<Mask> giftMask;
  Ref<ParticleSystem> clickGiftParticle;
  float powerMaskSizeY = 10;
  float handAnimTime = 0.1F;
  Vec3 handAnimEndPos{140, -235, 0};

  PayType commonGiftType = PayType::NewPlayerGift;
  int clickCount = 0;
  float giftAnimTime = 0;
  Vec3 giftRestPos = kZero;
  Tween heartbeat;
};

}  // namespace brakkovar
