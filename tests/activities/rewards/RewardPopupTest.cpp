/*
 * Covers two reward popups that differ in what they do with the save. The award box only displays
 * an award and reports its closing, while the common gift pays out itself and then passes a new
 * player on to the tutorial over the level briefing.
 */
#include "activities/PrizeJourney.h"
#include "activities/rewards/AwardItemBoxControllor.h"
#include "engine/sprites/Sprite.h"
#include "menus/LevelInfoControllor.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {
namespace {

using RewardPopupTest = PrizeJourney;

TEST_F(RewardPopupTest, TheAwardBoxGrantsNothingAndCallsItsLatestCallbackAtEachClose) {
  Start();
  const int coins = Held(ItemType::Coin);
  int closes = 0;
  AwardItemBoxControllor::Instance()->InitData(2, 1, [] { ADD_FAILURE() << "a replaced callback ran"; });
  AwardItemBoxControllor::Instance()->InitData(1, 50, [&] { ++closes; });
  // Each round sends three inputs that might close the box, but only one close may count, so two
  // rounds give 2.
  for (int i = 0; i < 2; ++i) game.Run("open AwardItemBox; key Escape; tap GetButton; key Return; wait 0.5");
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(Held(ItemType::Coin), coins);
}

TEST_F(RewardPopupTest, TheCommonGiftPaysOnceAndHandsANewPlayerToTheTutorial) {
  // The lists are split at the bars and matched by position, so 1*9 pays 500 coins and 11*9 pays 2
  // pears.
  OverrideAsset("Data/CommonGiftAwardData.csv", "Id,RewardId,RewardCount\r1,1*9|11*9|10,500|2|3");
  // The award opens over the briefing, which must not start the lesson by itself here.
  Start();
  LevelInfoControllor::Instance()->InitDataForLevel(1);
  game.Run("open LevelInfo; wait 1");
  // The player becomes new only after the briefing is open, so the guide seen at the end must come
  // from closing the gift.
  game.Run("set IsNewPlayer true; set CurrentChallengeLevel 1; open CommonGiftAward");
  EXPECT_FALSE(UIGuideControllor::Instance()->IsShowing(UIGuideType::LevelInfoGuide));
  EXPECT_EQ(Part("Stage/Gift1/Icon").GetComponent<Sprite>()->SpriteName(), "coin_2");
  EXPECT_EQ(Part("Stage/Gift2/Icon").GetComponent<Sprite>()->SpriteName(), "pear_icon");

  const int coins = Held(ItemType::Coin);
  game.Run("key Escape; tap GetButton; wait 1");
  EXPECT_EQ(Held(ItemType::Coin), coins + 500);
  EXPECT_EQ(Held(ItemType::Pear), 2);
  EXPECT_TRUE(UIGuideControllor::Instance()->IsShowing(UIGuideType::LevelInfoGuide));
}

}  // namespace
}  // namespace brakkovar
