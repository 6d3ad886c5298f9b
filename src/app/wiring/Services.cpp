// What the entry script, the menus and the race need of the score service, the ads and the automatic offers.
// The test track has no services.
#include <utility>

#include "app/wiring/Tell.h"
#include "app/wiring/Wiring.h"
#include "data/Roles.h"
#include "offers/AutoGiftChecker.h"
#include "offers/online/AdmobAdsSet.h"
#include "offers/online/AndroidPackage.h"
#include "race/control/RaceRoles.h"
#include "ui/Roles.h"

namespace brakkovar {
namespace {

class Login : public ScoreService {
  void ProcessFirstTimeEnterGame() override { Tell(&AndroidPackage::ProcessFirstTimeEnterGame); }
};

class MenuBanner : public BannerAd {
  void HideIfJustLoaded() override {
    // Reads the flag and clears it in one step. A banner that has just loaded is hidden once, and
    // later calls do nothing until the flag is set again.
    if (std::exchange(AdmobAdsSet::Instance()->adloaded, false)) AdmobAdsSet::Instance()->HideBanner();
  }
};

class ServicesInRace : public RaceServices {
  void ReportStart(int level) override { Tell(&AndroidPackage::LogLevel, LogLevelType::start_level, level); }
  void ReportResult(int level, bool isWin) override {
    // Win and loss are told apart by the log type alone; the level is sent with both.
    Tell(&AndroidPackage::LogLevel, isWin ? LogLevelType::win_level : LogLevelType::lose_level, level);
  }

  // Goes through AndroidPackage, while the plain interstitial below goes straight to AdmobAdsSet.
  void ShowSpacedInterstitial() override { Tell(&AndroidPackage::ShowAdmob); }
  void ShowInterstitial() override { Tell(&AdmobAdsSet::showInterstitial); }
  void HideBanner() override { Tell(&AdmobAdsSet::HideBanner); }

  bool IsOfferWaitingOnMap() override {
    // Both must hold: the double coin offer is foreseen, and the level select has been entered 0
    // times. From the first entry on, the answer is false.
    return AutoGiftChecker::ForeseeAutoGiftCheck(AutomaticGiftName::DoubleCoin) &&
           AutoGiftChecker::iEnterLevelSelectTimes() == 0;
  }
};

}  // namespace

void ConnectServices() {
  ScoreService::Connect<Login>();
  BannerAd::Connect<MenuBanner>();
  RaceServices::Connect<ServicesInRace>();
}

}  // namespace brakkovar
