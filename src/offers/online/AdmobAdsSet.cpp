/*
 * Loads a banner and an interstitial and shows them unless the save says that the ads are removed.
 * AdChecker hides the banner when it is enabled or started in the menu scene. It goes through the
 * shared instance, which must exist by then.
 */
#include "offers/online/AdmobAdsSet.h"

#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"

namespace brakkovar {
namespace {

bool AreAdsRemoved() {
  return PlayerData::Instance().GetRemoveAds();
}

}  // namespace

BRAK_COMPONENT(AdmobAdsSet);
BRAK_COMPONENT(AdChecker);

void AdmobAdsSet::Describe(Fields& fields) {
  BRAK_FIELDS(fields, bannerUnitId, interstitialUnitId);
}

void AdmobAdsSet::OnCreate() {
  // The instance outlives scene changes, so a scene that brings its own copy must drop it before
  // it publishes itself.
  if (Instance()) {
    SetEnabled(false);
    GetNode().Destroy();
    return;
  }
  PublishInstance();
  GetNode().KeepAcrossScenes();
}

void AdmobAdsSet::OnStart() {
  RequestInterstitial();
  bannerView = Ads::Get().CreateBanner(bannerUnitId);
  bannerView->Load();
  showBanner();
  showInterstitial();
  HideBanner();
  bannerView->Loaded.Subscribe(*this, [this] { BannerView_OnAdLoaded(); });
}

void AdmobAdsSet::BannerView_OnAdLoaded() {
  adloaded = true;
  // A loaded banner appears by itself, so it has to be hidden here even though showBanner has
  // refused to show it.
  if (AreAdsRemoved()) HideBanner();
}

void AdmobAdsSet::RequestInterstitial() {
  interstitial = Ads::Get().CreateInterstitial(interstitialUnitId);
  interstitial->Load();
}

void AdmobAdsSet::showInterstitial() {
  if (AreAdsRemoved()) return;
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
  } else {
    RequestInterstitial();
  }
}

void AdmobAdsSet::showBanner() {
  if (bannerView && !AreAdsRemoved()) bannerView->Show();
}

void AdmobAdsSet::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void AdChecker::Check() {
  if (GlobalConst::SceneName != SceneType::UIScene) return Log::Info("*****GameScene******");
  AdmobAdsSet::Instance()->HideBanner();
  Log::Info("******UISCENENENENENENE******");
}

}  // namespace brakkovar
