/*
 * Plays ids from the audio container and checks the copies that the bank counts, the errors it
 * logs and the samples that reach the output. Counting follows game time, so RunSeconds() is
 * enough for it, with or without a device. The device decodes and writes in real time, so tests of
 * its output wait with RunUntilHeard(). The engine is shut down before the device is closed.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioBank.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLength.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/scene/Prefab.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kBang = "Audio/Sounds/Bang.ogg";

// The parameter is the audio driver: the bank must count alike with a device and without.
class AudioBankTest : public testing::TestWithParam<const char*> {
 protected:
  AudioBankTest() {
    // SDL picks its driver when the audio opens, so the variable must be set first. The bank
    // member is initialised before this body runs, so here the container exists before the device.
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    AudioDevice::Open();
  }
  ~AudioBankTest() override {
    Engine::Shutdown();
    AudioDevice::Close();
  }

  AudioBank& bank = *Instantiate("Audio/AudioContainer").GetComponent<AudioBank>();
};

TEST_P(AudioBankTest, CopiesLastAsLongAsTheirClipNotCountingPauses) {
  const float length = ClipSeconds(kBang);
  // The times below need these bounds: the length less 0.1 stays positive, and 5 seconds outlast a
  // full copy.
  ASSERT_GT(length, 0.2);
  ASSERT_LT(length, 5);
  bank.Play("Bang");
  bank.Play("Bang");
  bank.Pause(AudioCategory::Sound);
  // The pause holds only the copies already there. This one plays to its end, which leaves 2, and
  // the paused pair still has its whole length to go after ResumeAll().
  bank.Play("Bang");
  RunSeconds(length - 0.1);
  EXPECT_EQ(bank.PlayingCount("Bang"), 3);
  RunSeconds(5);
  EXPECT_EQ(bank.PlayingCount("Bang"), 2);
  bank.ResumeAll();
  RunSeconds(length + 0.1);
  EXPECT_EQ(bank.PlayingCount("Bang"), 0);
}

TEST_P(AudioBankTest, MusicLoopsUntilOtherMusicReplacesIt) {
  bank.Play("UIBackground");
  RunSeconds(300);
  EXPECT_EQ(bank.PlayingCount("UIBackground"), 1);
  bank.Play("GameBackground");
  for (int i = 0; i < 100; ++i) bank.Play("Bang");
  bank.Stop(AudioCategory::Sound);
  EXPECT_EQ(bank.PlayingCount("UIBackground"), 0);
  EXPECT_EQ(bank.PlayingCount("GameBackground"), 1);
  EXPECT_EQ(bank.PlayingCount("Bang"), 0);
}

TEST_P(AudioBankTest, AnUnknownIdOrADamagedClipIsAnErrorThatNamesIt) {
  // The first 100 bytes are not a whole clip. "Null" is passed over without an error, unlike
  // "Kazoo", so three ids give two errors.
  OverrideAsset(kBang, Assets::Read(kBang).substr(0, 100));
  const LogCapture log;
  for (const char* id : {"Null", "Kazoo", "Bang"}) bank.Play(id);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Kazoo"), HasSubstr(kBang)));
  EXPECT_EQ(bank.PlayingCount("Bang"), 0);
}

// SDL has no driver called "absent", so that round runs without a device.
INSTANTIATE_TEST_SUITE_P(Driver, AudioBankTest, testing::Values("dummy", "absent"),
                         [](const auto& test) { return test.param; });

// Runs frames, as the loudspeaker plays on in real time, until `done` holds.
bool RunUntilHeard(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(AudioDevice, WhatIsPlayedReachesTheLoudspeakerUnlessItsCategoryIsSilenced) {
  const std::string recording = DataFolder::Path() + "recording.raw";
  // SDL's disk driver writes the mix to this file in place of a loudspeaker.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  const auto isHeard = [&](const char* id, AudioCategory silenced) {
    constexpr std::uintmax_t kQuarterSecond = 44100;
    AudioDevice::Open();
    AudioBank& bank = *Instantiate("Audio/AudioContainer").GetComponent<AudioBank>();
    bank.SetVolume(silenced, 0);
    bank.Play(id);
    // Measured after Play(), so the wait covers output written since the sound was started.
    const std::uintmax_t enough = std::filesystem::file_size(recording) + kQuarterSecond;
    EXPECT_TRUE(RunUntilHeard([&] { return std::filesystem::file_size(recording) >= enough; }));
    Engine::Shutdown();
    AudioDevice::Close();
    // Read only once the device is closed, when the file is complete. Silence is written as zero
    // bytes, so a single other byte proves sound.
    return ReadWholeFile(recording).find_first_not_of('\0') != std::string::npos;
  };

  // A short sound, and a long one that is decoded as it is played.
  for (const char* sound : {"Bang", "Win"}) {
    EXPECT_TRUE(isHeard(sound, AudioCategory::Music)) << sound;
    EXPECT_FALSE(isHeard(sound, AudioCategory::Sound)) << sound;
  }
  EXPECT_TRUE(isHeard("GameBackground", AudioCategory::Sound));
  EXPECT_FALSE(isHeard("GameBackground", AudioCategory::Music));
}

// Four of the loudest crashes at once over the race music: as they are, they sum to twice full scale.
TEST(AudioDevice, LoudVoicesThatMeetReachTheLoudspeakerUnclipped) {
  const std::string recording = DataFolder::Path() + "loud.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  AudioDevice::Open();
  AudioBank& bank = *Instantiate("Audio/AudioContainer").GetComponent<AudioBank>();
  bank.Play("GameBackground");
  for (int copy = 0; copy < 4; ++copy) bank.Play("CarCrashFly");
  constexpr std::uintmax_t kSecond = 44100 * 2 * sizeof(float);
  EXPECT_TRUE(RunUntilHeard([&] { return std::filesystem::file_size(recording) >= kSecond; }));
  Engine::Shutdown();
  AudioDevice::Close();

  const std::string heard = ReadWholeFile(recording);
  std::vector<float> samples(heard.size() / sizeof(float));
  std::memcpy(samples.data(), heard.data(), samples.size() * sizeof(float));
  // The projection only decides the order: max() returns the sample itself, sign included, hence
  // the abs() in the checks below.
  const float peak = std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
  EXPECT_LE(std::abs(peak), Limiter::kCeiling);
  // The ceiling check alone would also pass if the limiter turned the mix down to almost nothing.
  EXPECT_GT(std::abs(peak), 0.8F);
}

// Together they are more than the room kept.
TEST(AudioDevice, LongSoundsAreDecodedAsTheyArePlayedAndKeptOnlyWhileThereIsRoom) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioDevice::Open();
  AudioBank& bank = *Instantiate("Audio/AudioContainer").GetComponent<AudioBank>();
  RunSeconds(10);  // the short ones are all decoded by then
  // Taken any earlier, this baseline would leave short sounds still being decoded to count as long
  // ones.
  const std::size_t shortBytes = AudioDevice::DecodedBytes();
  const auto longBytes = [&] { return AudioDevice::DecodedBytes() - shortBytes; };
  constexpr double kBytesASecond = 44100 * 2 * sizeof(float);

  bank.Play("Win");
  EXPECT_EQ(longBytes(), 0);
  ASSERT_TRUE(RunUntilHeard([&] { return longBytes() > 0; }));
  // Two channels of float at 44100 frames make 352800 bytes a second, and the margin is 0.05
  // seconds of that.
  EXPECT_NEAR(static_cast<double>(longBytes()), ClipSeconds("Audio/Sounds/Win.ogg") * kBytesASecond,
              0.05 * kBytesASecond);

  const char* others[] = {"WinCheer",        "Lose",    "CompleteLevel", "StartGo",
                          "UpgredeMaxLevel", "LastLap", "Drifting"};
  for (const char* id : others) bank.Play(id);
  // The room may be exceeded while the sounds play. Once they stop the excess has to go, yet more
  // than half of the room stays filled, so the store is not simply emptied.
  ASSERT_TRUE(RunUntilHeard([&] { return longBytes() > AudioDevice::kLongSoundBytesKept; }));

  bank.StopAll();
  EXPECT_TRUE(RunUntilHeard([&] { return longBytes() <= AudioDevice::kLongSoundBytesKept; }));
  EXPECT_GT(longBytes(), AudioDevice::kLongSoundBytesKept / 2);
  Engine::Shutdown();
  AudioDevice::Close();
}

}  // namespace
}  // namespace brakkovar
