// The banner under a race and the interstitial before its results. One object serves the whole run, and shows
// nothing to a player who has had the ads removed.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Services.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class AdmobAdsSet : public Component, public SceneInstance<AdmobAdsSet> {
 public:
  // Requests another if the interstitial has not loaded.
  void showInterstitial();
  void RequestInterstitial();
  void showBanner();
  void HideBanner();

  void Describe(Fields& fields) override;

  // A banner appears by itself when it has loaded. The menus then hide it and clear this.
  bool adloaded = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void BannerView_OnAdLoaded();

  std::string bannerUnitId;
  std::string interstitialUnitId;

  std::unique_ptr<Ad> bannerView;
  std::unique_ptr<Ad> interstitial;
};

// Keeps the banner out of the menu scene.
class AdChecker : public Component {
 private:
  void OnEnable() override { Check(); }
  void OnStart() override { Check(); }
  static void Check();
};

}  // namespace brakkovar
