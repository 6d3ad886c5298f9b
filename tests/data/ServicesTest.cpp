/*
 * Drives the host settings, sound and quality services through their singletons and checks what
 * the player's save and the audio bank show afterwards. A message from the host goes by name to
 * PlatformSetting, and a new instance of its node shows which values were saved. Sounds go through
 * AudioManger, and the tests count playing copies by id. They run the time forward themselves,
 * which sets the gaps between pickups.
 */
#include "data/Roles.h"
#include "data/codecs/Json.h"
#include "data/edition/CollectInfoEvent.h"
#include "data/edition/PlatformSetting.h"
#include "data/edition/TarvoshMain.h"
#include "data/save/PlayerData.h"
#include "data/services/AudioManger.h"
#include "data/services/GlobalConst.h"
#include "data/services/MonoSingletonBase.h"
#include "data/services/QualitySetting.h"
#include "engine/platform/Device.h"
#include "engine/scene/Prefab.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using Sound = AudioManger::SoundName;
using testing::ElementsAre;

class Edition : public testing::Test {
 protected:
  // A true result does not mean that the text was accepted: "Sarkin" below passes too. A failed
  // ASSERT leaves only this helper, so the test itself goes on.
  void Send(std::string_view message, const std::string& text) {
    ASSERT_TRUE(PlatformSetting::Instance()->OnHostMessage(message, text)) << message;
  }
  void Restart() {
    node->DestroyNow();
    node = Instantiate("UIScene/PlatformSetting");
  }

  PlayerData& player = PlayerData::Instance();
  Ref<Node> node = Instantiate("UIScene/PlatformSetting");
};

TEST_F(Edition, SomePayVersionsMaskTheSavedSwitches) {
  // While version 6 is set, the bag switch reads false and the level is 1. Version 0, sent after
  // the restart, brings back the saved switch, which is not sent again, and gives level 8.
  Send("SetPayVersionType", "6");
  // Blanks around the word and its case do not matter: this reads as true once version 0 is set.
  Send("SetATypeBagState", " TRUE ");
  Send("SetOpenActivity", "true");
  EXPECT_FALSE(PlatformSetting::Instance()->IsATypeBag());
  EXPECT_EQ(GlobalConst::UnlockWujinLevel(), 1);

  Restart();
  EXPECT_EQ(PlatformSetting::Instance()->payVersionType, PayVersionItemType::VovivUruz);
  EXPECT_FALSE(PlatformSetting::Instance()->isOpenActivity);
  Send("SetPayVersionType", "0");
  EXPECT_TRUE(PlatformSetting::Instance()->IsATypeBag());
  EXPECT_EQ(GlobalConst::UnlockWujinLevel(), 8);
}

TEST_F(Edition, AnyIntegerIsKeptAndAnyOtherTextIgnored) {
  Send("SetPlatformType", "9");
  // This is no integer, so the 9 before it stays; likewise "yes" is no boolean and leaves the
  // switch false.
  Send("SetPlatformType", "Sarkin");
  Send("SetBTypeBagState", "yes");
  Restart();
  EXPECT_EQ(static_cast<int>(PlatformSetting::Instance()->platformType), 9);
  EXPECT_FALSE(PlatformSetting::Instance()->IsBTypeBag());
}

TEST_F(Edition, TheCommonGiftIsForSaleAgainOnlyWhenItChanges) {
  Send("SetCommonGift", "6");
  player.SetCommonGiftIsBuy(true);
  Send("SetCommonGift", "6");
  EXPECT_TRUE(player.GetCommonGiftIsBuy());
  Send("SetCommonGift", "8");
  EXPECT_FALSE(player.GetCommonGiftIsBuy());

  player.SetZeltBrotherState(true);
  Send("SetCommonGift", "11");
  Send("SetCommonGift", "-1");
  EXPECT_TRUE(player.GetCommonGiftIsBuy());
  EXPECT_EQ(player.GetCommonGiftType(), PayType::JewelGift);
}

TEST_F(Edition, ThePlayActivityStartsAfreshAfterBeingOff) {
  Send("SetOpenGamePlayingActivity", "true");
  player.SetGamePlayingActivityScore(500);
  // Switching on what is already on keeps the 500, and so does switching off; only the step from
  // off to on sets the score to 0.
  Send("SetOpenGamePlayingActivity", "true");
  Send("SetOpenGamePlayingActivity", "false");
  EXPECT_EQ(player.GetGamePlayingActivityScore(), 500);
  Send("SetOpenGamePlayingActivity", "true");
  EXPECT_EQ(player.GetGamePlayingActivityScore(), 0);
}

TEST_F(Edition, MusicAndButtonTextFollowTheHost) {
  Send("SetGameMusicEnable", "False");
  EXPECT_EQ(AudioManger::Instance().MusicVolume(), 0);
  EXPECT_EQ(player.GetSoundVolume(), 0);
  Send("SetPayButtonText", "Buy");
  EXPECT_EQ(PlatformSetting::Instance()->payButtonText, "Buy");
  Send("SetPayVersionType", "2");
  Send("SetPayButtonText", "Buy");
  EXPECT_EQ(PlatformSetting::Instance()->payButtonText, "0");
}

class FailingHost : public Host {
 public:
  std::optional<std::string> Call(std::string_view method, std::string_view argument) override {
    // Noted before the throw, so the list holds the attempts although none of them returns.
    calls.push_back(fmt::format("{}({})", method, argument));
    throw std::runtime_error("no activity");
  }

  std::vector<std::string> calls;
};

TEST(HostCalls, AFailingHostDoesNotStopTheGame) {
  const FailingHost& host = Host::Connect<FailingHost>();
  CollectInfoEvent::StartLevel(0);
  CollectInfoEvent::FinishLevel(12);
  EXPECT_EQ(*Json::Deserialize(PlatformSetting::GetPhoneInfoJsonData()).Find("IMEI"), JsonValue("XXXX"));
  EXPECT_THAT(host.calls, ElementsAre("StartLevel(0)", "FinishLevel(12)", "GetPhoneInfoJsonData()"));
}

TEST(Entry, CallsTheScoreServiceOnlyAtTheFirstStart) {
  struct Counter : ScoreService {
    void ProcessFirstTimeEnterGame() override { ++calls; }
    int calls = 0;
  };
  const Counter& service = ScoreService::Connect<Counter>();
  for (int start = 0; start < 2; ++start) Node::Create("Main").AddComponent<TarvoshMain>();
  EXPECT_EQ(service.calls, 1);
}

// The number of the variant that a pickup plays after that gap, or -1 for none.
int Pickup(Sound series, double gapSeconds, int highest) {
  AudioManger& audio = AudioManger::Instance();
  RunSeconds(gapSeconds);
  // Silence comes before the new sound: the search runs upward from 0 and would otherwise report a
  // lower variant left over from an earlier call.
  audio.StopAll();
  audio.PlaySound(series);
  for (int number = 0; number <= highest; ++number) {
    if (audio.GetPlayingAudioNumber(EnumName(series) + std::to_string(number)) > 0) return number;
  }
  return -1;
}

TEST(Audio, PickupSoundsRiseWhileTheyFollowClosely) {
  for (const auto& [series, highest] : {std::pair{Sound::Get, 14}, {Sound::GetPower, 5}}) {
    // With a highest of 5, gaps of 0.2 seconds give 0, 1, 2, 3, 4, 5 and 5 again: the extra round
    // shows that the number stays at the top and does not wrap.
    for (int i = 0; i <= highest + 1; ++i) EXPECT_EQ(Pickup(series, 0.2, highest), std::min(i, highest));
    EXPECT_EQ(Pickup(series, 0, highest), -1);
    EXPECT_EQ(Pickup(series, 0.6, highest), 0);
    EXPECT_EQ(Pickup(series, 5, highest), 1);
  }
}

TEST(Audio, LimitsCopiesAndObeysTheSave) {
  AudioManger& audio = AudioManger::Instance();
  for (int i = 0; i < 4; ++i) {
    audio.PlaySoundByName("Bang");
    audio.PlayDriftSound(Sound::Drifting);
  }
  // The fourth Bang is dropped at the limit of three, while a drift sound keeps to one copy.
  EXPECT_EQ(audio.GetPlayingAudioNumber("Bang"), 3);
  EXPECT_EQ(audio.GetPlayingAudioNumber("Drifting"), 1);

  PlayerData::Instance().SetSelectedModel(503);
  audio.PlaySound(Sound::Fly);
  EXPECT_EQ(audio.GetPlayingAudioNumber("FlyFemale"), 1);

  // The sound switch in the save does not cover music: Star adds no copy, but the background still
  // counts one.
  PlayerData::Instance().SetSoundState(false);
  audio.PlaySound(Sound::Star);
  audio.PlayMusic(AudioManger::MusicName::UIBackground);
  EXPECT_EQ(audio.GetPlayingAudioNumber("Star"), 0);
  EXPECT_EQ(audio.GetPlayingAudioNumber("UIBackground"), 1);
}

// The audio bank logs an error for an id that it lacks, and counts no copy of one without a clip.
TEST(Audio, EverySoundIsShipped) {
  for (const int hero : {101, 501}) {
    PlayerData::Instance().SetSelectedModel(hero);
    for (const Sound sound : EnumValues<Sound>()) {
      AudioManger::Instance().StopAll();
      AudioManger::Instance().PlaySound(sound);
      int copies = 0;
      // An id is the enum name plus an ending: none, the first number of a rising series, or the
      // hero's voice. Adding up the four also catches a sound that starts two of them.
      for (const char* variant : {"", "0", "Male", "Female"}) {
        copies += AudioManger::Instance().GetPlayingAudioNumber(EnumName(sound) + variant);
      }
      EXPECT_EQ(copies, sound == Sound::Null ? 0 : 1) << EnumName(sound);
    }
    // Long enough for the rising series to start over.
    RunSeconds(1);
  }
  for (const auto music : EnumValues<AudioManger::MusicName>()) {
    AudioManger::Instance().PlayMusic(music);
    EXPECT_EQ(AudioManger::Instance().GetPlayingAudioNumber(EnumName(music)), 1);
  }
}

TEST(Quality, FollowsTheDevice) {
  using enum DeviceQualityLevel;
  // Each number is one above its limit, so lowering any one of them by 1 gives Middle. The
  // graphics version or interface alone is enough for Low.
  const DeviceFacts good{.processorCount = 2, .systemMemoryMb = 1025, .graphicsMemoryMb = 181};
  const auto tierWith = [&](auto DeviceFacts::*fact, auto value) {
    DeviceFacts device = good;
    device.*fact = value;
    return QualitySetting::TierOf(device);
  };
  EXPECT_EQ(QualitySetting::TierOf(good), High);
  EXPECT_EQ(tierWith(&DeviceFacts::graphicsMemoryMb, 180), Middle);
  EXPECT_EQ(tierWith(&DeviceFacts::systemMemoryMb, 1024), Middle);
  EXPECT_EQ(tierWith(&DeviceFacts::processorCount, 1), Middle);
  EXPECT_EQ(tierWith(&DeviceFacts::graphicsVersion, "OpenGL ES 2.0"), Low);
  EXPECT_EQ(tierWith(&DeviceFacts::graphicsApi, GraphicsApi::Other), Low);
}

}  // namespace

class Steward : public MonoSingletonBase<Steward> {};

namespace {

TEST(SceneSingleton, IsFoundOrElseMade) {
  Steward& placed = Node::Create("Placed").AddComponent<Steward>();
  EXPECT_EQ(&Steward::Instance(), &placed);
  // This ends the placed component, so its reference must not be used from here on. Instance()
  // then has to make a node of its own, the single child of the scene.
  World::Get().Clear();
  EXPECT_EQ(Steward::Instance().GetNode().Name(), "(Singleton)Steward");
  EXPECT_EQ(World::Get().Scene().ChildCount(), 1);
}

}  // namespace
}  // namespace brakkovar
