/*
 * Plays the prize wheel from the main screen to the paid prize, and compares the save, the icon
 * under the pointer and the requests that reached a test server. Weights with a single winner fix
 * the slot in advance, either in the wheel's own data or in the server's reply. Helpers that
 * replace data or start the server do so before they open the wheel. The path helpers look in the
 * current dialog, so the award is read before its button is tapped and the disc after that. The
 * last suite checks the layout on several screen shapes.
 */
#include <fmt/ranges.h>

#include "activities/PrizeJourney.h"
#include "activities/draws/TurnplateControllor.h"
#include "activities/draws/TurnplateJsonData.h"
#include "activities/draws/WheelDisc.h"
#include "activities/prizes/PrizeServer.h"
#include "data/tables/TurnplateData.h"
#include "driver/Proofreader.h"
#include "engine/sprites/Sprite.h"

namespace brakkovar {
namespace {

using testing::HasSubstr;

class TurnplateTest : public PrizeJourney {
 protected:
  void OpenWheel() {
    Start();
    game.Run("tap TurnplateButton; wait 0.5");
  }

  // A single weight above zero leaves the draw no choice. It decides the slot as long as no usable
  // weights from the server take its place.
  static void Rig(int slot) {
    JsonList weights(WheelDraw::kSlotCount, 0);
    weights.at(slot) = 1;
    TurnplateJsonData::Instance().SetProperty("NoMoneyProbability", weights);
  }

  static std::string IconUnderPointer() {
    const auto distance = [](const Ref<Node>& prize) {
      return glm::distance(prize->Find("Icon")->Position(), Part("Wheel/Pointer").Position());
    };
    const Ref<Node> nearest = std::ranges::min(Part("Wheel/Disc").Children(), {}, distance);
    // The nearest icon could still be half a slot away, so it must also line up with the pointer.
    EXPECT_NEAR(nearest->Find("Icon")->Position().x, Part("Wheel/Pointer").Position().x, 0.1F);
    return nearest->Find("Icon")->GetComponent<Sprite>()->SpriteName();
  }

  static float DiscAngle() {
    return TurnplateControllor::Instance()->GetNode().Find("Wheel/Disc")->GetComponent<WheelDisc>()->Angle();
  }

  static bool SpinLooksOn() {
    // The button carries a material of its own while it looks off, so having none means that it
    // looks on.
    return Part("Wheel/StartButton").GetComponent<Sprite>()->SharedMaterial() == nullptr;
  }

  // The server takes part and answers every request with `reply`. The wheel's own weights draw slot 0.
  void OpenWheelWithServer(std::string reply) {
    // Without waits, a test can spin several times in a row.
    TurnplateJsonData::Instance().SetProperty("IntervalTime", "0");
    Rig(0);
    server.emplace();
    server->Serve(OnlineActivityData::Instance());
    // The reply is in place before the wheel opens, so no request can arrive without an answer to
    // give.
    server->AnswerWith(std::move(reply));
    OpenWheel();
    TurnplateControllor::Instance()->Client().bActivityEnabled = true;
  }

  // Slot 1 is worth 5 of phone credit, and the server draws it.
  void OpenWheelWithPhoneCredit() {
    std::string table = "Id,AwardCount,SpriteName,ItemType,AwardName,Probability";
    for (int row = 1; row <= WheelDraw::kSlotCount; ++row) {
      // Rows count from 1 and slots from 0, so row 2 is slot 1. The server's weights pick that
      // slot, while the wheel's own pick slot 0, which holds coins; the prize therefore shows
      // whose weights were used.
      table += fmt::format("\r{},5,{},1", row, row == 2 ? "huafei_icon,HuaFei,Credit" : "coin_1,Coin,Coins");
    }
    OverrideAsset("Data/TurnplateData.csv", table);
    OpenWheelWithServer(R"({"UserEnabled": -1, "Probability": [0, 1]})");
  }

  // What a slot's item type holds.
  static int HeldFor(int slot) {
    return Save().GetItemNumByName(TurnplateData::Instance().GetItemType(slot));
  }

  std::optional<PrizeServer> server;
};

TEST_F(TurnplateTest, EverySlotPaysOnceWhatThePointerRestsOn) {
  TurnplateJsonData::Instance().SetProperty("IntervalTime", "0");
  // As many tries as slots, so the last slot also uses up the day and the status can be checked
  // after the loop.
  TurnplateJsonData::Instance().SetProperty("TotalTime", WheelDraw::kSlotCount);
  OpenWheel();
  const TurnplateData& table = TurnplateData::Instance();
  for (int slot = 0; slot < WheelDraw::kSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    // The weights are read when a spin starts, so each slot is set before the tap.
    Rig(slot);
    const int before = Save().GetItemNumByName(table.GetItemType(slot));
    game.Run("tap StartButton; until TurnplateAward 8; wait 0.5");
    EXPECT_EQ(TextOf("Stage/Caption/Count"), fmt::format("X{}", table.GetAwardCount(slot)));
    game.Run("tap GetButton; wait 0.5");
    EXPECT_EQ(Save().GetItemNumByName(table.GetItemType(slot)), before + table.GetAwardCount(slot));
    EXPECT_EQ(IconUnderPointer(), table.GetSpriteName(slot));
  }
  EXPECT_EQ(TextOf("Panel/Well/Status"), "No turn today");
}

TEST_F(TurnplateTest, TheRemotePlaysItAndCannotLeaveBeforeThePrizeIsTaken) {
  constexpr int kSlot = 5;
  Rig(kSlot);
  Start();
  const int before = HeldFor(kSlot);
  // The first Return starts the spin. The second Return and Escape fall into it and must do
  // nothing, and no button is on offer until the wheel rests.
  game.Run("press TurnplateButton; wait 1; key Return; key Return; key Escape");
  EXPECT_EQ(Current(), "Turnplate");
  EXPECT_EQ(game.Run("buttons"), "");

  // The award dialog does not give way to Escape either; Return takes the prize.
  game.Run("until TurnplateAward; wait 1; key Escape");
  EXPECT_EQ(Current(), "TurnplateAward");
  game.Run("key Return; wait 1");
  EXPECT_EQ(HeldFor(kSlot), before + TurnplateData::Instance().GetAwardCount(kSlot));
  EXPECT_EQ(IconUnderPointer(), TurnplateData::Instance().GetSpriteName(kSlot));
  game.Run("key Escape");
  EXPECT_EQ(Current(), "MainInterface");
  EXPECT_EQ(Save().GetUseTurnplateTime(), 1);
}

TEST_F(TurnplateTest, TheDiscTurnsOnWhileTheServerIsSlowAndPaysOnceWhateverItAnswers) {
  // A whole spin takes less than 7.8 seconds, so after 8 a disc that knew its slot would be at
  // rest.
  constexpr double kLongerThanASpin = 8;
  // The two slots differ, so the prize tells whether the server's weights or the wheel's own were
  // used.
  constexpr int kServersSlot = 4;
  constexpr int kOwnSlot = 1;
  constexpr const char* kServersWeights = R"({"UserEnabled": -1, "Probability": [0, 0, 0, 0, 1]})";
  // Enough for the one slow answer and the three failures below.
  TurnplateJsonData::Instance().SetProperty("TotalTime", 4);
  OpenWheelWithServer(kServersWeights);
  Rig(kOwnSlot);
  const TurnplateData& table = TurnplateData::Instance();
  const auto spinPaysOnce = [&](int slot, const std::function<void()>& meanwhile) {
    const int before = HeldFor(slot);
    game.Run("tap StartButton");
    meanwhile();
    server->FinishRequests();
    game.Run("until TurnplateAward 10; tap GetButton; wait 0.5");
    // Lets late answers arrive and gives them time to act, so that a second payment would show in
    // the amount held.
    server->FinishRequests();
    game.Wait(2);
    EXPECT_EQ(Current(), "Turnplate");
    EXPECT_EQ(HeldFor(slot), before + table.GetAwardCount(slot));
    EXPECT_EQ(IconUnderPointer(), table.GetSpriteName(slot));
  };

  // Held before the tap, so that the spin begins with its question unanswered.
  server->Hold();
  spinPaysOnce(kServersSlot, [&] {
    server->AwaitRequests(1);
    // On game time alone, which keeps the transfer well within its limit.
    RunSeconds(kLongerThanASpin);
    EXPECT_EQ(Current(), "Turnplate");
    const float angle = DiscAngle();
    // One frame is enough to tell a turning disc from one at rest.
    RunFrames(1);
    EXPECT_NE(DiscAngle(), angle);
    EXPECT_EQ(game.Run("buttons"), "");
    server->Release();
  });

  // The first reply is neither JSON nor valid UTF-8. The second has usable weights under an error
  // status, so paying the server's slot would show that the status was ignored. Stopping the
  // server comes last, since nothing here starts it again.
  const std::pair<const char*, std::function<void()>> failures[] = {
      {"garbage", [&] { server->AnswerWith("<html>\xff"); }},
      {"error", [&] { server->AnswerWith(kServersWeights, 500); }},
      {"refused", [&] { server->Stop(); }}};
  for (const auto& [failure, fail] : failures) {
    SCOPED_TRACE(failure);
    fail();
    spinPaysOnce(kOwnSlot, [] {});
  }
  EXPECT_EQ(Save().GetUseTurnplateTime(), 4);
  const auto requests = server->Requests();
  // Four spins were paid, but the last one found the server stopped, so three reports reached it.
  EXPECT_EQ(std::ranges::count(requests, "PostAwardInfoUrl", &PrizeServer::Request::path), 3);
}

TEST_F(TurnplateTest, ASpinTakesNoMoreScoreThanIsHeldAndOneThatIsNotReadyLooksOffAndOnlyHints) {
  Save().SetItemNum(ItemType::Score, 25000);
  OpenWheel();
  EXPECT_TRUE(SpinLooksOn());
  const char* spin = "tap StartButton; until TurnplateAward; tap GetButton; wait 0.5";
  game.Run(spin);
  // A spin takes 20000 when that much is held, which leaves 5000 of the 25000. The next spin takes
  // those 5000 and stops at zero.
  EXPECT_EQ(Held(ItemType::Score), 5000);
  EXPECT_FALSE(SpinLooksOn());

  // The hint is still up 0.6 seconds after the second tap and gone 1.1 seconds after it, and
  // neither tap costs any score.
  game.Run("tap StartButton; wait 0.6; tap StartButton; wait 0.6");
  EXPECT_TRUE(Shows("HintPlace/Hint"));
  game.Run("wait 0.5");
  EXPECT_FALSE(Shows("HintPlace/Hint"));
  EXPECT_EQ(Held(ItemType::Score), 5000);

  game.Wait(TurnplateJsonData::Instance().GetIntervalTime());
  EXPECT_TRUE(SpinLooksOn());
  game.Run(spin);
  EXPECT_EQ(Held(ItemType::Score), 0);
}

TEST_F(TurnplateTest, TheBadgeFollowsTheCooldownAndTheScore) {
  OpenWheel();
  EXPECT_EQ(BadgeOf("TurnplateButton"), "1");
  game.Run("tap StartButton; until TurnplateAward; tap GetButton; wait 0.5; tap CloseButton");
  EXPECT_EQ(BadgeOf("TurnplateButton"), "");
  game.Wait(TurnplateJsonData::Instance().GetIntervalTime());
  EXPECT_EQ(BadgeOf("TurnplateButton"), "1");

  Save().SetItemNum(ItemType::Score, 45000);
  Save().AddItemNum(ItemType::Coin, 1);
  // At 20000 a spin, 45000 is enough for two, with 5000 left over.
  EXPECT_EQ(BadgeOf("TurnplateButton"), "2");
}

TEST_F(TurnplateTest, PhoneCreditIsReportedOnlyOnceThereIsANumber) {
  OpenWheelWithPhoneCredit();
  const auto spin = [&] {
    game.Run("wait 0.5; tap StartButton; until TurnplateAward");
    EXPECT_FALSE(Shows("Stage/Caption/Count"));
    game.Run("tap GetButton; wait 0.5");
  };
  spin();
  // Leaves the number box empty. The two requests so far are the question for the weights and the
  // report of the award, with no contact details sent.
  game.Run("until PhoneNumberInput 0; key Escape; wait 1");
  EXPECT_EQ(server->Requests().size(), 2);

  spin();
  game.Run("tap Field; type 13800138000; tap SureButton; wait 1");
  // The number given for the second spin is remembered, so the third goes straight back to the
  // wheel.
  spin();
  EXPECT_EQ(Current(), "Turnplate");
  // Three prizes of 5, including the one won before there was a number.
  EXPECT_EQ(Save().GetHuaFeiAmount(), 15);

  server->FinishRequests();
  const auto requests = server->Requests();
  // The first spin sends two requests and the other two send three each, with the contact details
  // last: 2 + 3 + 3 = 8, which puts those at 4 and 7.
  ASSERT_EQ(requests.size(), 8);
  // The id is the table's row, one more than the slot. The closing brace right after it shows that
  // no contact details follow.
  EXPECT_THAT(requests[1].body, HasSubstr(R"("AwardID":2})"));
  for (const int contact : {4, 7}) {
    EXPECT_THAT(requests[contact].body, HasSubstr(R"("AwardID":2,"UserName":"","PhoneNum":"13800138000")"));
  }
}

TEST_F(TurnplateTest, ThePlainEditionAsksNoServer) {
  OpenWheelWithPhoneCredit();
  // The wheel was already opened once before the edition changes, so the empty request list at the
  // end also shows that opening it asks nothing.
  game.Run("host SetPayVersionType 2; wait 0.1; open Turnplate");
  EXPECT_FALSE(Shows("Panel/BottomPart"));
  game.Run("tap StartButton; until TurnplateAward; tap GetButton; wait 1");
  // The coins of slot 0 come from the wheel's own weights; the server's would have given phone
  // credit.
  EXPECT_EQ(IconUnderPointer(), "coin_1");
  EXPECT_EQ(server->Requests().size(), 0);
}

// PrizeJourney builds its driver with the default screen, so this suite makes one for each screen
// size and prepares the save itself.
class TurnplateHint : public testing::TestWithParam<glm::ivec2> {};

// Wherever the disc has come to rest, on every shape of screen.
TEST_P(TurnplateHint, LeavesThePrizesAndEveryOtherTextAndButtonInSight) {
  Driver game({.screenSize = GetParam()});
  PlayerData::Instance().SetNewPlayerToFalse();
  PlayerData::Instance().SetIsUIGuideEndToTrue();
  game.Run("until MainInterface; wait 1; tap TurnplateButton; wait 0.5");
  // The second tap falls into the wait after the first spin, and that is what brings up the hint.
  game.Run("tap StartButton; until TurnplateAward; tap GetButton; wait 0.5; tap StartButton; wait 0.5");
  Node& wheel = TurnplateControllor::Instance()->GetNode();
  Node& hint = *wheel.Find("HintPlace/Hint");
  ASSERT_TRUE(hint.IsActiveInScene());
  for (int slot = 0; slot < WheelDraw::kSlotCount; ++slot) {
    // The disc is placed by hand, which covers each resting place without a spin for every slot.
    wheel.Find("Wheel/Disc")->GetComponent<WheelDisc>()->SetAngle(WheelDisc::AngleOf(slot));
    // The covered items are joined into one text, so a failure names them.
    EXPECT_EQ(fmt::to_string(fmt::join(Covered(hint, {wheel}), "\n")), "") << "at slot " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeShapes, TurnplateHint,
                         testing::Values(glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{1600, 720}),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

}  // namespace
}  // namespace brakkovar
