// The top bar: stamina, coins and jewels with their "+" buttons. It also brings stamina back, one point at a
// time. It is never the current dialog, and moves to that one's layer to be drawn and tapped with it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;

class PropertyDisplayControllor : public Dialog<PropertyDisplayControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override {}

  void InitData();
  // Makes up for the time since the saved stamp.
  void InitStrengthRecover();
  // For a dialog that shows the bar to call as it opens and after it has closed.
  void ChangeLayer();
  void ChangeLayer(Node& transform, int layer);

  void AddStrengthOnClick();
  void AddCoinOnClick();
  void AddJewelOnClick() { AddCoinOnClick(); }

  static std::string SecondsToTimeStr(int sec);

  void Describe(Fields& fields) override;

 private:
  static constexpr int recoverTime = 300;  // seconds from one point to the next
  static constexpr int addStrengthEachTime = 1;
  static constexpr int strengthRecoverLimit = 10;

  void OnEnable() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;

  void ChangeStrength(int value);
  void ChangeCoin(int value) { CountTo(value, coinCount, *CoinCountText, "ChangeCoinId"); }
  void ChangeJewel(int value) { CountTo(value, jewelCount, *JewelCountText, "ChangeJewelId"); }
  void CountTo(int value, int& shown, GlyphonTextMesh& text, const std::string& tweenId);

  static void Recover(std::int64_t periods);
  void CheckStrength(int value);
  void RunTimer(bool running);
  void StrengthRecoverCountDown();
  void UpdataStrengthRecoverTime(std::string text);

  Ref<GlyphonTextMesh> StrengthCountText;
  Ref<GlyphonTextMesh> StrengthRecoverCountTimeText;
  Ref<GlyphonTextMesh> CoinCountText;
  Ref<GlyphonTextMesh> JewelCountText;
  int coinCount = 0;  // as shown, on the way to the real number
  int jewelCount = 0;
  int countDownTime = recoverTime;
  bool isTimerRunning = false;
};

}  // namespace brakkovar
