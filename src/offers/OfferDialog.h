// What every dialog that sells an offer does alike. It lists the offer when it is created, is dressed by the
// gift configuration when it shows, and on its buy button grants the offer and saves. A dialog derives from
// OfferDialog<Self>, names its offer and overrides what differs; its prefab builds on UI/OfferFrame.
#pragma once

#include "data/enums/PayType.h"
#include "data/services/AudioManger.h"
#include "engine/scene/SceneInstance.h"
#include "offers/OfferFrame.h"
#include "ui/Sounds.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/UIBoxBase.h"

namespace brakkovar {

class OfferBox : public UIBoxBase {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override { Leave(backSound); }

  virtual void BuyOnClick();
  virtual void CloseOnClick() { Leave(closeSound); }
  virtual void CancelOnClick() { Leave(cancelSound); }
  virtual void SetCancelBt(bool show) { Frame().SetCancelBt(show); }

  void Describe(Fields& fields) override;

 protected:
  explicit OfferBox(PayType offer) : payJsonType(offer) {}

  // What buying does before the save is written: unless overridden, it grants the contents and hides.
  virtual void Grant();
  void GrantContents() const;
  void Configure();
  OfferFrame& Frame() const { return *GetNode().GetComponentInChildren<OfferFrame>(); }

  PayType payJsonType;

 private:
  using SoundName = AudioManger::SoundName;

  void Leave(SoundName sound);

  SoundName closeSound = SoundName::ButtonClick;
  SoundName cancelSound = SoundName::CloseBtClick;
  SoundName backSound = SoundName::CloseBtClick;
};

template <class Self>
class OfferDialog : public OfferBox, public SceneInstance<Self> {
 protected:
  explicit OfferDialog(PayType offer) : OfferBox(offer) {}

 private:
  void OnAdopted() final { this->PublishInstance(); }
};

}  // namespace brakkovar
