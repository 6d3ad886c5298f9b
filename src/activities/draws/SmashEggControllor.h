// The smash egg: a few free swings of a hammer a day, each for one prize of a weighted list.
#pragma once

#include <optional>

#include "activities/draws/DailyCooldown.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;
class HammerSwing;
class ParticleSystem;

class SmashEggControllor : public Dialog<SmashEggControllor> {
 public:
  void Init() override;
  void Show() override;
  // Closes the dialog only while a smash is ready.
  void Back() override;
  void CloseOnClick() override;

  void SmashEggOnCick();
  void SetCanSmash(bool canSmash);
  void SetData();

  void Describe(Fields& fields) override;

 private:
  void OnAppFocus(bool focused) override;

  void ShowPrizes() const;
  void ShowStatus(const std::string& status);
  void ShowWholeEgg() const;
  Routine Smash();
  void GetReward();

  Ref<GlyphonTextMesh> titleText;
  Ref<GlyphonTextMesh> desText;
  Ref<GlyphonTextMesh> timeText;
  Ref<GlyphonTextMesh> swingsLeftText;
  Ref<Node> prizeShelf;  // its children are the tiles for the first prizes of the list
  Ref<Node> hitButtonGO;
  Ref<Node> grayHitButtonGO;
  Ref<Node> fullEggGO;
  Ref<Node> halfEggGO;
  Ref<HammerSwing> hammerGO;
  Ref<ParticleSystem> effectPartGO;

  std::optional<DailyCooldown> cooldown;  // from Init on
  int rewardIndex = 0;
  bool isSmashing = false;
};

}  // namespace brakkovar
