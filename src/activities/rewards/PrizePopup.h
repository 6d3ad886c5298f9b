// A pop-up that celebrates one prize which the player has been given already. Only its button closes it.
#pragma once

#include "activities/rewards/ClaimEffects.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

// Self is the derived pop-up's own type, handed on to Dialog. A derived class fills in its prize
// through SetPrize and can override OnTaken to act once the pop-up is closed.
template <class Self>
class PrizePopup : public Dialog<Self> {
 public:
  void Show() override {
    Dialog<Self>::Show();
    ShowParticle();
  }

  void Hide() override {
    Dialog<Self>::Hide();
    HideParticle();
  }

  void Back() override {}

  // Hide is virtual, so a derived class's own Hide runs here too. OnTaken comes last, so an
  // override starts with this pop-up already hidden.
  void GetButtonOnClick() {
    PlayCashSound();
    Hide();
    OnTaken();
  }

  void Describe(Fields& fields) override {
    Dialog<Self>::Describe(fields);
    BRAK_FIELDS(fields, imageIcon, textCount, nameText, particle);
    BRAK_ACTIONS(fields, GetButtonOnClick);
  }

 protected:
  // A count of 3 reads "X3". The name is taken by value because it is moved into the text.
  void SetPrize(std::string_view iconName, std::string name, int count) {
    imageIcon->SetSprite(iconName);
    nameText->SetText(std::move(name));
    textCount->SetText(fmt::format("X{}", count));
  }

  Ref<GlyphonTextMesh> textCount;

 private:
  virtual void OnTaken() {}

  void ShowParticle() { ShowEffect(*particle); }

  void HideParticle() {
    particle->Stop();
    particle->GetNode().SetActive(false);
  }

  Ref<Sprite> imageIcon;
  Ref<GlyphonTextMesh> nameText;
  Ref<ParticleSystem> particle;
};

}  // namespace brakkovar
