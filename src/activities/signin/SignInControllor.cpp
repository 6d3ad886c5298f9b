/*
 * Works out from the saved date and count where the player stands in the streak, draws the week
 * from that, and runs the claim. Init settles IsSignIn and SignInCount before the items are drawn,
 * since both decide what they show. A claim goes through SignInRewardControllor, whose button
 * closes this dialog and then calls SetSignIn.
 */
#include "activities/signin/SignInControllor.h"

#include <algorithm>

#include "activities/signin/SignInItem.h"
#include "activities/signin/SignInPrize.h"
#include "activities/signin/SignInRewardControllor.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "engine/sprites/Sprite.h"
#include "menus/MainInterfaceControllor.h"
#include "offers/AutoGiftChecker.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr int kStreakDays = SignInPrize::kStreakDays;
constexpr double kDaysThatBreakAStreak = 2;

}  // namespace

BRAK_COMPONENT(SignInControllor);

void SignInControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, goSignInButton, goCloseButton, SignInBtnText, toDaySignInItem, nextDaySignInItem,
              weekItems, todayMarker);
  BRAK_ACTIONS(fields, SignInOnClick);
}

void SignInControllor::Init() {
  nowTime = Calendar::Now();
  ReadStreak();
  InitData();
  ShowSignedState();
  Dialog::Init();
}

void SignInControllor::ReadStreak() {
  PlayerData& save = PlayerData::Instance();
  const std::optional<DateTime> last = DateTime::Parse(save.GetLastSignInDate().value_or(""));
  // The clamp keeps SignInCount within 0 to 6 below, so it can serve as an index into the week.
  const int signedDays = std::clamp(save.GetSignInTimes(), 0, kStreakDays);
  GlobalConst::IsSignIn = false;
  SignInCount = 0;
  if (!last || signedDays == 0) return;

  const double DeltaDay = nowTime.DaysSince(*last);
  if (DeltaDay < 1) {
    GlobalConst::IsSignIn = true;
    // The saved count includes today already: a saved 3 gives 2 days before today, and today is
    // day 3.
    SignInCount = signedDays - 1;
  } else if (DeltaDay < kDaysThatBreakAStreak) {
    // Today is still to be claimed. A saved 3 makes it day 4; a saved 7 wraps to 0 and makes it
    // day 1.
    SignInCount = signedDays % kStreakDays;
  }
}

void SignInControllor::InitData() {
  const int today = SignInCount + 1;
  toDaySignInItem->Init(today);
  toDaySignInItem->GetedReward(false);
  // Wraps after the last day: day 3 is followed by 4, and day 7 by 7 % 7 + 1 = 1.
  nextDaySignInItem->Init(today % kStreakDays + 1);
  nextDaySignInItem->GetedReward(false);
  // The checked access throws if the scene lists fewer than seven items, which makes the plain
  // indexing further on valid.
  for (int day = 1; day <= kStreakDays; ++day) weekItems.at(day - 1)->Init(day);
  todayMarker->SetLocalPosition(weekItems[SignInCount]->GetNode().LocalPosition());
}

void SignInControllor::ShowSignedState() {
  goCloseButton->SetActive(GlobalConst::IsSignIn);
  goSignInButton->SetSprite(GlobalConst::IsSignIn ? "btn_gray" : "btn_green");
  SignInBtnText->SetText(GlobalConst::IsSignIn ? "Received" : "Receive");
  const int signedDays = GlobalConst::IsSignIn ? SignInCount + 1 : SignInCount;
  for (int i = 0; i < kStreakDays; ++i) weekItems[i]->GetedReward(i < signedDays);
}

void SignInControllor::Show() {
  Dialog::Show();
  ShowSignedState();
}

void SignInControllor::SignInOnClick() {
  PlayClickSound();
  if (GlobalConst::IsSignIn) return Hide();

  const int today = SignInCount + 1;
  // This grants the rewards as well as filling the pop-up, so it must run once a claim. IsSignIn,
  // set below, turns a further click into a plain close.
  SignInRewardControllor::Instance()->InitData(today);
  Dialogs().ShowModule(UISceneModuleType::SignInReward);
  PlayerData::Instance().SetSignInTimes(today);
  PlayerData::Instance().SetLastSignInDate(nowTime.ToString());
  GlobalConst::IsSignIn = true;
}

void SignInControllor::SetSignIn() {
  toDaySignInItem->GetedReward(true);
  ShowSignedState();
  if (!GlobalConst::IsSignIn) return;
  AutoGiftChecker::SetEnterMainInterfaceTimes(AutoGiftChecker::iEnterMainInterfaceTimes() + 1);
}

void SignInControllor::Hide() {
  Dialog::Hide();
  MainInterfaceControllor::Instance()->ShowGuideAfterSignIn();
}

}  // namespace brakkovar
