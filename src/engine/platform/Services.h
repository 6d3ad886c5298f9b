// What a phone's store adds to a game. Unconnected, as on the desktop, there are no ads, no push and no
// prices.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Role.h"

namespace brakkovar {

// A banner or an interstitial. Destroying the object destroys the ad.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Load() {}
  virtual bool IsLoaded() const { return false; }
  virtual void Show() {}
  virtual void Hide() {}

  Event<> Loaded;
  Event<std::string> FailedToLoad;
  Event<> Opening;
  Event<> Closed;
  Event<> LeftApplication;
};

class Ads : public Role<Ads> {
 public:
  // Of the standard size, at the bottom of the screen.
  virtual std::unique_ptr<Ad> CreateBanner(const std::string& /*unitId*/) { return std::make_unique<Ad>(); }
  virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& /*unitId*/) {
    return std::make_unique<Ad>();
  }
};

class Push : public Role<Push> {
 public:
  struct Settings {
    std::string appId;
    bool promptsForPermission = false;
    bool vibrates = false;
    bool playsSound = false;
    std::function<void()> onNotificationOpened;
  };

  virtual void Start(const Settings& /*settings*/) {}
};

class StorePrices : public Role<StorePrices> {
 public:
  // The price to show for a pay point; 0 while none is known.
  virtual float PriceOf(int /*payPoint*/) { return 0; }
};

}  // namespace brakkovar
