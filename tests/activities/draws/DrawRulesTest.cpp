/*
 * Checks the rules of the draws without opening a dialog. Weights come from the local data or from
 * a list held by the client, and the tests look at the slots or chances that result. The wheel's
 * motion is stepped by hand, with frame lengths of the test's choosing.
 */
#include <set>

#include "activities/draws/SmashEggData.h"
#include "activities/draws/TurnplateJsonData.h"
#include "activities/draws/WheelDraw.h"
#include "activities/draws/WheelSpin.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;

// The state is set along with the weights, because a list held by a client that does not take part
// is passed over.
void ReceiveWeights(PrizeClient& client, std::vector<int> weights) {
  client.bActivityEnabled = true;
  client.iUserState = PrizeClient::kTakesPart;
  client.iArrServerProbability = std::move(weights);
}

std::set<int> SlotsDrawn(const PrizeClient& client) {
  WheelDraw draw;
  std::set<int> slots;
  // With two equally likely slots, the chance that 100 draws miss one of them is 1 in 2^99, so the
  // set can be compared exactly.
  for (int i = 0; i < 100; ++i) {
    draw.InitProbabilityData(client);
    slots.insert(draw.AwardId());
  }
  return slots;
}

TEST(WheelDrawTest, ServerWeightsApplyUnlessTheyCouldDrawAPrizeThatDoesNotExist) {
  TurnplateJsonData::Instance().SetProperty("NoMoneyProbability", JsonList{1, 0, 0, 0, 0, 0, 0, 1});
  PrizeClient client(PrizeClient::Activity::Turnplate, OnlineActivityData::Instance());
  // A list shorter than the wheel is accepted; the local weights would give slots 0 and 7, so a
  // lone 2 can only come from this one.
  ReceiveWeights(client, {0, 0, 5});
  EXPECT_THAT(SlotsDrawn(client), ElementsAre(2));
  client.iUserState = PrizeClient::kNoState;
  EXPECT_THAT(SlotsDrawn(client), ElementsAre(0, 7));

  // In turn: no weights, a sum of zero, a negative weight, a ninth weight for a wheel of eight
  // slots, and a sum of 4,000,000,000, which is more than an int holds.
  const std::vector<std::vector<int>> unusable{
      {}, {0, 0}, {0, 5, -1}, {0, 1, 0, 0, 0, 0, 0, 0, 9}, {0, 2'000'000'000, 2'000'000'000}};
  for (const auto& weights : unusable) {
    ReceiveWeights(client, weights);
    EXPECT_THAT(SlotsDrawn(client), ElementsAre(0, 7)) << testing::PrintToString(weights);
  }
}

TEST(WheelDrawTest, WithoutAnyWeightThePreviousSlotStays) {
  PrizeClient client(PrizeClient::Activity::Turnplate, OnlineActivityData::Instance());
  WheelDraw draw;
  // The first round draws slot 3; the second has no weight at all, and the same draw object must
  // keep that slot.
  for (const int weight : {1, 0}) {
    TurnplateJsonData::Instance().SetProperty("NoMoneyProbability", JsonList{0, 0, 0, weight});
    draw.InitProbabilityData(client);
    EXPECT_EQ(draw.AwardId(), 3);
  }
}

TEST(WheelSpinTest, RestsOnEverySlotWithinSecondsAtAnyFrameRateAndNeverJumps) {
  for (const float frame : {1.0F / 144, 1.0F / 30, 0.0471F, 0.1F}) {
    for (int slot = 0; slot < WheelDraw::kSlotCount; ++slot) {
      SCOPED_TRACE(fmt::format("slot {}, frames of {} s", slot, frame));
      const float stop = 45.0F * static_cast<float>(slot);
      WheelSpin spin(315);
      spin.StopAt(stop);
      float seconds = 0;
      // The limit of 10 seconds makes a spin that does not end fail the test instead of hanging
      // it.
      for (; !spin.IsOver() && seconds < 10; seconds += frame) {
        const float before = spin.Angle();
        spin.Advance(frame);
        // The remainder removes the jump at the full circle: from 359 to 2 degrees counts as 3,
        // not -357.
        const float turned = std::remainder(spin.Angle() - before, 360.0F);
        ASSERT_GE(turned, -0.05F);
        // Up to 5.5 seconds the disc may turn 765 degrees a second, which is 76.5 in the longest
        // frame; after that only 9 a second, so it has to creep to its stop.
        ASSERT_LE(turned, (seconds > 5.5F ? 9 : 765) * frame + 0.05F);
      }
      EXPECT_NEAR(seconds, 7.4F, 0.4F);
      EXPECT_EQ(spin.Angle(), stop);
    }
  }
}

TEST(WheelSpinTest, KeepsTurningUntilItKnowsWhereToStop) {
  WheelSpin spin(0);
  // Nine seconds are longer than a whole spin, yet without a stop the wheel must not begin to slow
  // down.
  spin.Advance(9);
  EXPECT_FALSE(spin.IsSlowingDown());
  spin.StopAt(90);
  spin.Advance(5);
  EXPECT_TRUE(spin.IsOver());
}

TEST(SmashEggDataTest, ChancesLeaveOutRealGiftsAndFollowOnlyAFittingServerList) {
  const auto prize = [](int weight, bool isTrueGift) {
    return JsonObject{
        {"name", ""}, {"rewardId", 1}, {"rewardCount", "5"}, {"weight", weight}, {"isTrueGift", isTrueGift}};
  };
  SmashEggData& data = SmashEggData::Instance();
  data.Init();
  // The real gift's 50 is left out, so the chances are 1, 1 and 2 out of 4.
  data.SetProperty("AwardItem", JsonList{prize(1, false), prize(50, true), prize(1, false), prize(2, false)});
  EXPECT_THAT(data.GetProbabilityList(), ElementsAre(0.25F, 0.25F, 0.5F));

  ReceiveWeights(data.Client(), {3, 0, 1});
  EXPECT_THAT(data.GetProbabilityList(), ElementsAre(0.75F, 0, 0.25F));
  // Four weights do not fit the three prizes that remain, and a negative weight spoils a list of
  // the right length.
  for (const std::vector<int>& weights : {std::vector{1, 1, 1, 1}, std::vector{2, -1, 0}}) {
    ReceiveWeights(data.Client(), weights);
    EXPECT_THAT(data.GetProbabilityList(), ElementsAre(0.25F, 0.25F, 0.5F));
  }
}

}  // namespace
}  // namespace brakkovar
