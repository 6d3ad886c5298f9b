/*
 * Checks a day of limited tries with waits between them, through the status texts and badge counts
 * that the cooldown sends out. Time passes either by running frames or by setting the calendar,
 * and reopening builds a new cooldown on the same save.
 */
#include "activities/draws/DailyCooldown.h"
#include "activities/draws/TurnplateJsonData.h"
#include "data/save/PlayerData.h"
#include "engine/platform/Calendar.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

class DailyCooldownTest : public testing::Test {
 protected:
  DailyCooldownTest() {
    // The waits before successive tries: none, 75 seconds, then 300. There are four tries and
    // three entries, so the last entry serves the fourth try as well.
    TurnplateJsonData::Instance().SetProperty("IntervalTime", "0|75|300");
    TurnplateJsonData::Instance().SetProperty("TotalTime", "4");
    Reopen();
  }

  // As at the start of a menu scene: only the save is left of what happened before.
  void Reopen() {
    if (owner) owner->GetNode().DestroyNow();
    RunFrames(1);
    owner = Node::Create("Dialog").AddComponent<Component>();
    // With its node inactive, the owner stands for a closed dialog; the countdown has to go on
    // regardless.
    owner->GetNode().SetActive(false);
    cooldown.emplace(*owner, TurnplateJsonData::Instance(), DailyCooldown::Texts{"ready", "used up"});
    cooldown->StatusChanged.Subscribe(*owner, [this](const std::string& text) { status = text; });
    cooldown->BadgeChanged.Subscribe(*owner, [this](int count) { badge = count; });
    // Comes after both subscriptions, because this call sends the first status.
    cooldown->InitTimeRecover();
  }

  void ComeBackAt(DateTime moment) {
    Calendar::Set(moment);
    Reopen();
  }

  Ref<Component> owner;
  std::optional<DailyCooldown> cooldown;
  std::string status;
  // No real count is negative, so -1 means that nothing has been sent yet.
  int badge = -1;
};

TEST_F(DailyCooldownTest, ADayOfTriesWithTheLastWaitRepeated) {
  EXPECT_EQ(status, "ready");
  cooldown->Use();
  EXPECT_EQ(status, "1:15");
  RunSeconds(70.1);
  // 4.9 seconds are left, and the text rounds them up.
  EXPECT_EQ(status, "0:05");
  EXPECT_EQ(badge, 0);
  EXPECT_FALSE(cooldown->IsReady());
  RunSeconds(5);
  EXPECT_EQ(status, "ready");
  EXPECT_EQ(badge, 1);

  for (int i = 0; i < 2; ++i) {
    cooldown->Use();
    EXPECT_EQ(status, "5:00");
    RunSeconds(300.1);
    ASSERT_TRUE(cooldown->IsReady());
  }
  cooldown->Use();
  RunSeconds(301);
  EXPECT_EQ(status, "used up");
  EXPECT_EQ(badge, 0);
}

TEST_F(DailyCooldownTest, TheWaitGoesOnWhileAwayAndASecondCheckDoesNotHurryIt) {
  cooldown->Use();
  ComeBackAt(Calendar::Now().AddSeconds(45));
  EXPECT_EQ(status, "0:30");
  // If this call set a second countdown going beside the first, the 30 seconds left would be over
  // within the next 20.
  cooldown->InitTimeRecover();
  RunSeconds(20);
  EXPECT_FALSE(cooldown->IsReady());
  Calendar::Set(Calendar::Now().AddSeconds(10));
  cooldown->InitTimeRecover();
  RunSeconds(2);
  EXPECT_EQ(status, "ready");
}

TEST_F(DailyCooldownTest, OnlyALaterDateBringsNewTries) {
  ComeBackAt(DateTime(2024, 12, 31, 23, 50));
  PlayerData::Instance().SetUseTurnplateTime(4);
  // Two seconds before midnight is still the same date, and the other two moments lie before it.
  for (const DateTime moment :
       {DateTime(2024, 12, 31, 23, 59, 58), DateTime(2024, 12, 30), DateTime(2023, 12, 31)}) {
    ComeBackAt(moment);
    EXPECT_EQ(status, "used up") << moment.ToString();
  }
  ComeBackAt(DateTime(2025, 1, 1));
  EXPECT_EQ(status, "ready");
  EXPECT_EQ(cooldown->TriesLeft(), 4);
}

TEST_F(DailyCooldownTest, SettingTheClockBackDoesNotShortenTheWait) {
  cooldown->Use();
  ComeBackAt(Calendar::Now().AddSeconds(-3600));
  // The hour is added to the wait: 3600 + 75 = 3675 seconds, shown as 61 minutes and 15 seconds.
  EXPECT_EQ(status, "61:15");
}

}  // namespace
}  // namespace brakkovar
