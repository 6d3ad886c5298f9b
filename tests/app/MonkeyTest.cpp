// The monkey in every pay version. To hunt with other seeds, see docs/playtest.md.
#include "data/enums/Edition.h"
#include "data/services/GlobalConst.h"
#include "driver/Driver.h"
#include "race/control/CarManager.h"
#include "support/Testing.h"
#include "ui/flow/LoadingPage.h"

namespace brakkovar {
namespace {

constexpr const char* kMidCampaign = R"(
    set IsNewPlayer false; set IsUIGuideEnd true; set CurrentChallengeLevel 12; set SelectedLevel 11
    set LevelStarState "3|3|2|3|1|2|3|1|2|2|1"; set ModelState "104|201"; set SelectedModel 104
    set IsUnlockWuJin true; set Item.Coin 9000; set Item.Jewel 150; set Item.Strength 3; set Item.ColorEgg 60
    set Item.Apple 40; set Item.Pear 40; set Item.Banana 40; set Item.Grape 40)";

// The offers and effects that the desktop's edition leaves off.
constexpr const char* kEverythingOn = R"(
    host SetATypeBagState true; host SetBTypeBagState true; host SetCTypeBagState true
    host SetOpenCommonGiftType true; host SetPlatformType 2; host SetIsShowedMonthCardGift true
    host SetPlayFingerGuideState true; host SetPlayBreathingEffectState true)";

class MonkeyIn : public testing::TestWithParam<PayVersionItemType> {
 protected:
  MonkeyIn() { game.Run(fmt::format(R"(set PayVersionType "{}")", EnumName(GetParam()))); }

  // A run that never left the menus would prove little.
  void Loose() { EXPECT_THAT(game.Run("monkey 420"), testing::HasSubstr("GamePlayerUI")); }

  Driver game{{.seed = static_cast<std::uint64_t>(GetParam()) + 1}};
};

TEST_P(MonkeyIn, AFreshSaveBreaksNothing) {
  Loose();
}

TEST_P(MonkeyIn, TheMiddleOfTheCampaignBreaksNothing) {
  game.Run(kMidCampaign);
  game.Run(kEverythingOn);
  Loose();
}

// Left to itself it seldom runs out of time. With the free revives used up, it has to pay or give up.
TEST_P(MonkeyIn, TheReviveBreaksNothing) {
  game.Run(kMidCampaign);
  game.Run("set SelectedLevel 3; set FreeRebornTimes 99; set UIGuide.GameRebornGuide false; set Item.Coin 0");
  game.Run("until SignIn");
  GlobalConst::SceneName = SceneType::GameScene;
  LoadingPage::Instance()->LoadScene();
  game.Run("until GameSkill; go");
  CarManager::Instance()->playerUseTime = CarManager::Instance()->totalUseTime;
  game.Run("until GameReborn; monkey 70");
}

INSTANTIATE_TEST_SUITE_P(PayVersions, MonkeyIn, testing::ValuesIn(EnumValues<PayVersionItemType>()),
                         [](const auto& version) { return EnumName(version.param); });

}  // namespace
}  // namespace brakkovar
