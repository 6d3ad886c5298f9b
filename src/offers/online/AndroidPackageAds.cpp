/*
 * Holds one interstitial at a time and spaces out its showings. ShowAdmob checks the switches and
 * the time, then shows the ad if it has loaded and requests a new one if not. Closing an ad
 * requests the next, so one is on its way before it is needed.
 */
#include "data/save/PlayerData.h"
#include "offers/online/AndroidPackage.h"

namespace brakkovar {
namespace {

constexpr double kSecondsBetweenAds = 30;
constexpr std::string_view kCategory = "Admob";

}  // namespace

void AndroidPackage::RequestInterstitial() {
  if (!isUseAds) return;
  try {
    // If making the new ad throws, the pointer stays null and a later ShowAdmob requests again.
    interstitialAds.reset();
    LogEvent(kCategory, "RequestInterstitial");
    InnerErrorMessage("adUnitId:" + adUnitId);

    interstitialAds = Ads::Get().CreateInterstitial(adUnitId);
    Ad& ad = *interstitialAds;
    // Subscribed before Load, so that no report of the loading is missed.
    ad.Loaded.Subscribe(*this, [this] { HandleAdLoaded(); });
    ad.FailedToLoad.Subscribe(*this, [this](const std::string& message) { HandleAdFailedToLoad(message); });
    ad.Opening.Subscribe(*this, [this] { HandleAdOpening(); });
    ad.Closed.Subscribe(*this, [this] { HandleAdClosed(); });
    ad.LeftApplication.Subscribe(*this, [this] { HandleAdLeftApplication(); });
    ad.Load();
    InnerErrorMessage("LoadAd");
  } catch (const std::exception& error) {
    LogException("RequestInterstitial error", error);
  }
}

void AndroidPackage::ShowAdmob() {
  if (!isUseAds || PlayerData::Instance().GetRemoveAds()) return;
  const DateTime now = Calendar::Now();
  // After an ad at 12:00:00 a call at 12:00:29 returns and one at 12:00:30 goes on. The time first
  // counts from the object's creation, so its first half minute shows none either.
  if (lastTimeShowAd.AddSeconds(kSecondsBetweenAds) > now) return;

  lastTimeShowAd = now;
  InnerErrorMessage("ShowAdmob ");
  try {
    ShowOrRequestInterstitial();
  } catch (const std::exception& error) {
    LogException("ShowAdmob error", error);
  }
}

void AndroidPackage::ShowOrRequestInterstitial() {
  if (!interstitialAds) {
    InnerErrorMessage("ShowAdmob  interstitialAds == null");
    RequestInterstitial();
  } else if (interstitialAds->IsLoaded()) {
    InnerErrorMessage("interstitialAds  IsLoaded");
    interstitialAds->Show();
    InnerErrorMessage("interstitialAds  show");
  } else {
    RequestInterstitial();
    InnerErrorMessage("ShowAdmob  interstitialAds.IsLoaded() = false");
  }
}

void AndroidPackage::HandleAdLoaded() {
  LogEvent(kCategory, "HandleAdLoaded");
}

// Nothing is retried here; a later ShowAdmob finds the ad not loaded and requests another.
void AndroidPackage::HandleAdFailedToLoad(const std::string& message) {
  LogEvent(kCategory, "HandleAdFailedToLoad:" + message);
}

void AndroidPackage::HandleAdOpening() {
  LogEvent(kCategory, "HandleAdOpening");
}

void AndroidPackage::HandleAdClosed() {
  LogEvent(kCategory, "HandleAdClosed");
  // The request destroys the ad, which is still in the middle of reporting.
  CallAfter(0, [this] { RequestInterstitial(); });
}

void AndroidPackage::HandleAdLeftApplication() {
  LogEvent(kCategory, "HandleAdLeftApplication");
}

}  // namespace brakkovar
