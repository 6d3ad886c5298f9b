// What the race needs of the floors above it. With nobody connected it runs by itself, without screens.
#pragma once

#include <functional>
#include <string>

#include "data/enums/PayType.h"
#include "data/enums/PropType.h"
#include "engine/core/Math.h"
#include "engine/core/Role.h"

namespace brakkovar {

// The dialogs around a race.
class RaceScreens : public Role<RaceScreens> {
 public:
  virtual void Init() {}
  // Ends by calling GameController::StartGo.
  virtual void OpenCountdown();
  virtual void OpenRevive() {}
  virtual void OpenFinishHint(bool /*isWin*/, std::function<void()> onHidden) { onHidden(); }
  virtual void OpenRanking() {}
  virtual void OpenEndingScore() {}
  // Opens with its countdown, and resumes the race when it closes.
  virtual void OpenLevelGift(PayType offer, std::function<void()> onGranted);
};

// What is shown over a running race.
class RaceHud : public Role<RaceHud> {
 public:
  virtual void SetPropIcon(const std::string& /*iconName*/) {}
  virtual void SetPropLock(bool /*locked*/) {}
  virtual void ShowInk(bool /*shown*/) {}
  virtual void ShowOpponentTips(int /*carId*/, float /*xPercent*/, float /*distance*/) {}
  virtual void HideOpponentTips() {}
  virtual void StartStockCooldowns() {}
  virtual void EndShieldCooldown() {}

  virtual void ShowHit(PropType /*prop*/) {}
  virtual void ShowBeHit(PropType /*prop*/) {}

  virtual void DropCoin(Vec3 /*worldPosition*/, int /*count*/) {}
  virtual void ShowGetColorEgg() {}
  virtual void ShowWeedOut(int /*carId*/) {}
  virtual void ShowCircleCount(int /*lap*/) {}
};

class RaceMissions : public Role<RaceMissions> {
 public:
  static constexpr int kAnyRank = 5;

  // The worst place that still wins a rank race.
  virtual int MinRank() { return kAnyRank; }
  virtual void CheckMission() {}
};

class RaceActivities : public Role<RaceActivities> {
 public:
  virtual void CountPropUse() {}
  virtual bool IsEggExchangeEnabled() { return false; }
  virtual float ColorEggProbability() { return 0; }
};

// Automatic offers, ads and the score service.
class RaceServices : public Role<RaceServices> {
 public:
  // `level` is 0 for an endless run.
  virtual void ReportStart(int /*level*/) {}
  virtual void ReportResult(int /*level*/, bool /*isWin*/) {}
  virtual void ShowSpacedInterstitial() {}
  virtual void ShowInterstitial() {}
  virtual void HideBanner() {}
  // The double-coin offer is due, and the level map has not been visited yet.
  virtual bool IsOfferWaitingOnMap() { return false; }
};

}  // namespace brakkovar
