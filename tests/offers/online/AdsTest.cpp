/*
 * Checks when adverts are requested, shown and hidden, using a provider that only records what is
 * asked of it. Records are kept per unit id and outlive the ad objects, so counts can be read
 * after a race or a scene has ended. Tests decide by hand whether an ad is loaded and raise its
 * events themselves. Some run a whole race, others start the services alone and report the end of
 * a race directly. The last test covers a push service that fails to start.
 */
#include <map>

#include "data/save/PlayerData.h"
#include "driver/Driver.h"
#include "engine/scene/Prefab.h"
#include "offers/online/AdmobAdsSet.h"
#include "offers/online/AndroidPackage.h"
#include "offers/online/ServiceSettings.h"

namespace brakkovar {
namespace {

using testing::HasSubstr;

// What has become of the ads of one unit id.
struct AdUnit {
  // Not owned. It points to the ad created last for this id and may be used only while that ad is
  // alive.
  Ad* latest = nullptr;
  int requests = 0;
  int showings = 0;
  // Set by the tests; requesting an ad does not load it here.
  bool isLoaded = false;
  bool isVisible = false;
};

class RecordingAd : public Ad {
 public:
  // Creating a second ad for the same unit redirects `latest` but keeps the counts.
  explicit RecordingAd(AdUnit& unit) : unit(unit) { unit.latest = this; }

  void Load() override { ++unit.requests; }
  bool IsLoaded() const override { return unit.isLoaded; }
  void Hide() override { unit.isVisible = false; }
  void Show() override {
    ++unit.showings;
    unit.isVisible = true;
  }

 private:
  AdUnit& unit;
};

struct RecordingAds : Ads {
  std::unique_ptr<Ad> CreateBanner(const std::string& unitId) override { return CreateInterstitial(unitId); }
  std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId) override {
    // Makes creation itself fail, before any request is counted.
    if (isBroken) throw std::runtime_error("no provider");
    // References to map elements stay valid when more ids are added, which the ads and the
    // fixture's members rely on.
    return std::make_unique<RecordingAd>(units[unitId]);
  }

  std::map<std::string, AdUnit> units;
  bool isBroken = false;
};

class Advertising : public testing::Test {
 protected:
  Advertising() {
    // The recording provider is already connected here, because member initialisers run before the
    // constructor's body.
    SetServiceSettings(R"("isUseAds": true, "adUnitId": "spaced", "isDebug": true, "isUseAnalytic": true)");
    PlayerData::Instance().SetNewPlayerToFalse();
  }

  // Skips the race and makes only the call that follows one.
  static void FinishARaceAfter(double seconds) {
    RunSeconds(seconds);
    AndroidPackage::Instance()->ShowAdmob();
  }

  void RaceToTheResults() {
    Driver game({.scene = "GameScene"});
    game.Run("set CurrentChallengeLevel 9; set SelectedLevel 2; go; wait 2");
    wasBannerInRace = banner.isVisible;
    // The interstitials become loaded only during the race. The clock is then moved on by a
    // minute, twice the thirty seconds the spaced one has to wait.
    spaced.isLoaded = results.isLoaded = true;
    Calendar::Set(Calendar::Now().AddSeconds(60));
    game.Run("place 5800 0; until GameRank; wait 1; key Return; until GameEndingScore");
  }

  RecordingAds& ads = Ads::Connect<RecordingAds>();
  AdUnit& banner = ads.units["banner"];
  AdUnit& results = ads.units["results"];
  AdUnit& spaced = ads.units["spaced"];
  bool wasBannerInRace = false;
};

TEST_F(Advertising, ARaceHasTheBannerAndEndsWithBothInterstitials) {
  RaceToTheResults();
  EXPECT_TRUE(wasBannerInRace);
  EXPECT_FALSE(banner.isVisible);
  EXPECT_EQ(spaced.showings, 1);
  EXPECT_EQ(results.showings, 1);
}

TEST_F(Advertising, OnceTheyAreRemovedNoneShows) {
  PlayerData::Instance().SetRemoveAds(true);
  RaceToTheResults();
  EXPECT_EQ(banner.showings + spaced.showings + results.showings, 0);
}

TEST_F(Advertising, TheSwitchTurnsOffOnlyTheSpacedInterstitial) {
  // These settings replace the fixture's before the services start. Without isUseAds the spaced
  // interstitial is not even requested, while the other two ads go on as before.
  SetServiceSettings(R"("adUnitId": "spaced")");
  RaceToTheResults();
  EXPECT_EQ(spaced.requests + spaced.showings, 0);
  EXPECT_TRUE(wasBannerInRace);
  EXPECT_EQ(results.showings, 1);
}

TEST_F(Advertising, TheSpacedInterstitialWaitsThirtySecondsFromTheStartAndFromItsLastTurn) {
  Instantiate("Services");
  spaced.isLoaded = true;
  // The calls fall at 29, 31, 51 and 62 seconds. The one at 31 shows the ad, the one at 51 comes
  // only 20 seconds later and does not, and the one at 62 is 31 seconds after the last showing.
  for (const auto& [seconds, showings] : {std::pair(29, 0), {2, 1}, {20, 1}, {11, 2}}) {
    FinishARaceAfter(seconds);
    EXPECT_EQ(spaced.showings, showings);
  }
}

TEST_F(Advertising, ANewInterstitialIsRequestedAfterACloseAMissOrAFailure) {
  Instantiate("Services");
  // Starting the services made the first request and closing makes the second, within two frames.
  spaced.latest->Closed.Raise();
  RunFrames(2);
  EXPECT_EQ(spaced.requests, 2);
  // The ad is not loaded at this point, so its turn is missed and a third request follows.
  FinishARaceAfter(31);
  EXPECT_EQ(spaced.requests, 3);

  ads.isBroken = true;
  FinishARaceAfter(31);
  EXPECT_THAT(AndroidPackage::Instance()->errorString, HasSubstr("[RequestInterstitial error]no provider"));
  ads.isBroken = false;
  // The failed attempt added nothing to the count, so the next turn brings it from three to four.
  FinishARaceAfter(31);
  EXPECT_EQ(spaced.requests, 4);
}

TEST_F(Advertising, TheMenusKeepTheOneBannerHidden) {
  Driver game;
  game.Run("until MainInterface");
  EXPECT_FALSE(banner.isVisible);

  // Stands for a banner that becomes visible by itself on loading; the Loaded event must hide it
  // again.
  banner.isVisible = true;
  banner.latest->Loaded.Raise();
  game.RunFrames(1);
  EXPECT_FALSE(banner.isVisible);

  AdmobAdsSet::Instance()->showBanner();
  game.Run("scene UIScene; wait 0.1");
  EXPECT_FALSE(banner.isVisible);
  // One request for each of the two units: reloading the scene must not create a second banner.
  EXPECT_EQ(banner.requests + spaced.requests, 2);
}

TEST_F(Advertising, TheMainScreenOffersToRemoveThemUntilThatIsDone) {
  Driver game;
  game.Run("until MainInterface; tap RemoveAdsOnclick; tap BuyOnClick; wait 0.5");
  EXPECT_TRUE(PlayerData::Instance().GetRemoveAds());
  // The button is gone after the purchase, so tapping it throws.
  EXPECT_THROW(game.Run("tap RemoveAdsOnclick"), std::exception);
}

TEST(PushService, StartsWithItsAppIdAndItsFailureStopsNothing) {
  struct FailingPush : Push {
    void Start(const Settings& settings) override { throw std::runtime_error("refused " + settings.appId); }
  };
  Push::Connect<FailingPush>();
  SetServiceSettings(R"("pushServiceAppId": "kart")");
  const LogCapture log;
  Instantiate("Services");
  EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("refused kart")));
  // Both services must exist although Start threw while they were being set up.
  EXPECT_TRUE(AndroidPackage::Instance() && AdmobAdsSet::Instance());
}

}  // namespace
}  // namespace brakkovar
