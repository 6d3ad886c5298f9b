// What the scene flow, the keys and the tutorial need of the floors above. src/app/ connects each role.
#pragma once

#include <string>

#include "engine/core/Role.h"

namespace brakkovar {

class RaceFlow : public Role<RaceFlow> {
 public:
  virtual void StartFromLoading() {}
  virtual void ResumeGame() {}
  virtual bool IsPause() { return false; }
  virtual bool IsWin() { return false; }
};

// The camera that draws the main screen's heroes.
class HeroCamera : public Role<HeroCamera> {
 public:
  virtual void SetCameraDepth(int /*depth*/) {}
};

class HudControls : public Role<HudControls> {
 public:
  // The buttons that stay hidden until the tutorial has introduced them.
  enum class Part { Left, Right, Pause, PickProp, GiftBag, FlyBomb, SpeedUp, Shield };

  virtual void LeftDown() {}
  virtual void LeftUp() {}
  virtual void RightDown() {}
  virtual void RightUp() {}
  virtual void UsePropOnClick() {}
  virtual void UseFlyBmobProp() {}
  virtual void UseSpeedUpProp() {}
  virtual void Reveal(Part /*button*/) {}
  virtual std::string PropIconName() { return {}; }
};

class ReviveScreen : public Role<ReviveScreen> {
 public:
  virtual void RebornBtnOnClick() {}
};

class EndingScreen : public Role<EndingScreen> {
 public:
  virtual void NextLevelOnClick() {}
  virtual void CloseOnClick() {}
};

class MainScreen : public Role<MainScreen> {
 public:
  virtual void ZaohuanOnClick() {}
  virtual void LevelGameOnClick() {}
  virtual void LeftOnClick() {}
};

class BriefingScreen : public Role<BriefingScreen> {
 public:
  virtual void SetModelIndex(int /*modelIndex*/) {}
  virtual void InitData(int /*levelId*/) {}
  virtual void StartOnClick() {}
};

class HeroDetailScreen : public Role<HeroDetailScreen> {
 public:
  virtual void ZaohuanOnClick() {}
};

class LockTipScreen : public Role<LockTipScreen> {
 public:
  virtual void InitUnlockTip() {}
};

// The state of the colour-egg exchange, which is saved along with the player's data.
class ExchangeState : public Role<ExchangeState> {
 public:
  virtual void SaveData() {}
  virtual void InitFromServer() {}
};

class BannerAd : public Role<BannerAd> {
 public:
  // Hides a banner that has finished loading since the last call.
  virtual void HideIfJustLoaded() {}
};

}  // namespace brakkovar
