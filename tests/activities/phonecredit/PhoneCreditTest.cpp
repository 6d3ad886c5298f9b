/*
 * Runs the phone number dialog, the two phone credit statements and the winner ticker. The dialog
 * judges the typed text, writes a valid number to the save and then calls back whoever used Ask.
 * The statements take their amounts from the save when they are opened.
 */
#include "activities/PrizeJourney.h"
#include "activities/phonecredit/PhoneNumberInputControllor.h"
#include "engine/scene/Prefab.h"

namespace brakkovar {
namespace {

using PhoneCreditTest = PrizeJourney;

TEST_F(PhoneCreditTest, ANumberIsElevenAsciiDigits) {
  Start();
  game.Run("open PhoneNumberInput");
  PhoneNumberInputControllor& dialog = *PhoneNumberInputControllor::Instance();
  EXPECT_TRUE(dialog.CheckPhoneNumberEnabled("00000000009"));
  // Three of these are eleven characters long, so length alone would let them through: one has a
  // space, one a plus sign and one full-width digits.
  for (const char* text :
       {"", "1380013800", "138001380000", "138 0013800", "+1380013800", "１３８００１３８０００"}) {
    EXPECT_FALSE(dialog.CheckPhoneNumberEnabled(text)) << text;
  }
}

TEST_F(PhoneCreditTest, ThePadTypesAndOnlyAValidNumberCallsBackOnce) {
  Start();
  int commits = 0;
  PhoneNumberInputControllor::Ask(Dialogs(), [&] { ++commits; });
  // Ten digits are one too few, so the notice appears, fades within 0.8 seconds, and nothing is
  // saved.
  for (const char digit : std::string_view("1234567890")) game.Run(fmt::format("tap Key{}", digit));
  game.Run("tap SureButton");
  EXPECT_TRUE(Shows("Invalid"));
  game.Run("wait 0.8");
  EXPECT_FALSE(Shows("Invalid"));
  EXPECT_EQ(Save().GetPhoneNumber(), "");

  // The 7 completes the number and the 8 is dropped as a twelfth digit.
  game.Run("tap Key7; tap Key8; tap SureButton; wait 0.5");
  EXPECT_EQ(Save().GetPhoneNumber(), "12345678907");
  // The dialog reopens with the saved number, so one erase and one key replace its last digit. The
  // callback from Ask is spent and does not run again.
  game.Run("open PhoneNumberInput; tap EraseButton; tap Key3; tap SureButton");
  EXPECT_EQ(Save().GetPhoneNumber(), "12345678903");
  EXPECT_EQ(commits, 1);
}

TEST_F(PhoneCreditTest, TheStatementsShowTheBalanceAndTheTotal) {
  Start();
  game.Run("open HuaFeiDisplay");
  EXPECT_TRUE(Shows("NoCredit") && !Shows("Balance"));

  Save().SetHuaFeiAmount(2.5F);
  Save().SetHistoricHuaFeiAmount(30);
  game.Run("key Escape; open HuaFeiDisplay");
  EXPECT_TRUE(Shows("Balance") && !Shows("NoCredit"));
  EXPECT_EQ(TextOf("Balance/Amount"), "2.5usd");
  game.Run("tap SureButton; open HistoricHuaFeiDisplay");
  EXPECT_EQ(TextOf("Amount"), "30usd");
}

TEST(WinnerTickerTest, ATextThatHasRunOutComesInAgainBehindTheLast) {
  const Node& ticker = Instantiate("UI/WinnerTicker");
  RunSeconds(22);
  EXPECT_NEAR(ticker.Child(0).LocalPosition().x, -650, 2);
  // Within this second the first text leaves on the left and rejoins 320 to the right of the
  // fourth.
  RunSeconds(1);
  EXPECT_NEAR(ticker.Child(0).LocalPosition().x - ticker.Child(3).LocalPosition().x, 320, 2);
}

}  // namespace
}  // namespace brakkovar
