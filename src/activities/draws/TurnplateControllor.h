// The lucky wheel: a few spins a day, each for one of eight prizes. From the start of a spin until its prize
// has been taken, the dialog cannot be left.
#pragma once

#include "activities/draws/DailyCooldown.h"
#include "activities/draws/WheelDraw.h"
#include "activities/prizes/PrizeClient.h"
#include "engine/render/Material.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class Button;
class GlyphonTextMesh;
class RimLights;
class Sprite;
class WheelDisc;

class TurnplateControllor : public Dialog<TurnplateControllor> {
 public:
  TurnplateControllor();

  // Sets the main screen's badge to the spins that the player's Score is worth, once the dialog exists.
  static void SetTurnTimes();

  void Init() override;
  void Show() override;

  void StartTurnplateBtOnClick();
  void CloseBtnOnClick() { CloseOnClick(); }
  void AddCoinBtOnClick();
  // These two stand for dialogs that the wheel does not open.
  void HuaFeiCheckBtOnClick() {}
  void HistoricCheckBtOnClick() {}

  PrizeClient& Client() { return client; }

  void Describe(Fields& fields) override;

 private:
  void OnAppFocus(bool /*focused*/) override { CheckCooldown(); }

  void CheckCooldown();
  void ShowStatus(const std::string& status);
  // While no spin is ready the spin button looks off, though a press still explains why nothing turns.
  void ShowSpinButtonOn(bool isOn);
  void DressForEdition();
  void SetLocked(bool locked);

  void StartTurnplate();
  Routine ShowCannotSpinHint();
  void RequestPrize();
  void InitProbabilityData();
  Routine Roll();
  void DealWithAwardData(int slot);
  void CompleteShowAwardCall(int slot);

  Ref<Button> goCloseBtn;
  Ref<Button> goStartTurnplateBt;
  Ref<GlyphonTextMesh> spinLabel;
  std::shared_ptr<Material> offMaterial;
  Color offOutline;
  Color onOutline;
  Ref<Button> goAddCoinBt;
  Ref<Button> goHuaFeiCheckBt;
  Ref<Button> goHistoricCheckBt;
  Ref<WheelDisc> tranTurnplateCircle;
  Ref<Sprite> TurnplateCircleSprite;
  Ref<RimLights> tranFlashPointContainer;
  Ref<GlyphonTextMesh> TitleText;
  Ref<GlyphonTextMesh> CurCoinText;
  Ref<GlyphonTextMesh> spinsLeftText;
  Ref<Node> readyGlow;
  Ref<Node> CoinLessHint;
  Ref<Node> DescText;
  Ref<Node> RovoRiDescText;
  Ref<Node> LotteryWinnerDisplay;
  Ref<Node> BottomPart;

  DailyCooldown cooldown;
  PrizeClient client;
  WheelDraw draw;
  bool bIsRolling = false;
  bool bCompleteGetProbability = false;  // the prize of this spin has been drawn
};

}  // namespace brakkovar
