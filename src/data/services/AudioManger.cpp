/*
 * Turns requests for named sounds and music into calls on one AudioBank. PlaySound picks the clip:
 * pickups take the next number of a series, a few hero sounds get a suffix for the selected hero,
 * and the rest use the enumerator's name. These ways meet in PlayAudio, which applies the save's
 * sound switch and the limit on copies. Music has its own switch and no such limit, while pausing
 * and resuming reach the bank whatever the switches say.
 */
#include "data/services/AudioManger.h"

#include <algorithm>
#include <utility>

#include "data/codecs/IDTool.h"
#include "data/save/PlayerData.h"
#include "engine/audio/AudioBank.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace brakkovar {
namespace {

constexpr double kRepeatSoundTimeGap = 0.5;
constexpr int kFemaleHeroType = 5;

// Asked again for each sound, so a change of hero is heard at once. Fly becomes "FlyFemale" or
// "FlyMale", and the bank needs clips under both names.
std::string_view VoiceOfSelectedHero() {
  return IDTool::GetModelType(PlayerData::Instance().GetSelectedModel()) == kFemaleHeroType ? "Female"
                                                                                            : "Male";
}

}  // namespace

AudioManger& AudioManger::Instance() {
  static Ref<AudioManger> instance;
  if (!instance) {
    Node& container = Instantiate("Audio/AudioContainer", World::Get().Persistent());
    instance = container.AddComponent<AudioManger>();
    // The prefab has to carry the bank, since the methods below use it without a test.
    instance->bank = container.GetComponent<AudioBank>();
  }
  return *instance;
}

void AudioManger::PlaySound(SoundName soundName) {
  switch (soundName) {
    case SoundName::Get:
      return PlayNextOf(coinSeries);
    case SoundName::GetPower:
      return PlayNextOf(powerSeries);
    case SoundName::Fly:
    case SoundName::SecondJump:
    case SoundName::Exert:
      return PlayAudio(EnumName(soundName).append(VoiceOfSelectedHero()));
    default:
      return PlayAudio(EnumName(soundName));
  }
}

// After a gap the series starts again at 0 but keeps no time, so the next pickup plays 1 whenever it comes.
void AudioManger::PlayNextOf(RisingSeries& series) {
  const double now = Time::Now();
  // Pickups at the same instant make one sound and one step. An empty lastTime equals no time, so
  // the first pickup passes.
  if (series.lastTime == now) return;
  // Pickups at 1.0, 1.2 and 1.4 play 0, 1 and 2; one at 2.0 comes 0.6 later and plays 0 again.
  const bool isOver = series.lastTime && now - *series.lastTime >= kRepeatSoundTimeGap;
  if (isOver) series.next = 0;
  PlayAudio(fmt::format("{}{}", series.name, series.next));
  // Stays at the top once there: coins repeat "Get14" until a gap.
  series.next = std::min(series.next + 1, series.highest);
  series.lastTime = isOver ? std::nullopt : std::optional(now);
}

void AudioManger::PlayAudio(std::string_view audioId) {
  // With three copies playing, a fourth is dropped, not queued.
  if (PlayerData::Instance().GetSoundState() && bank->PlayingCount(audioId) < MaxSoundNum) {
    bank->Play(audioId);
  }
}

void AudioManger::StopSoundByName(std::string_view audioId) {
  if (PlayerData::Instance().GetSoundState()) bank->Stop(audioId);
}

void AudioManger::PlayDriftSound(SoundName soundName) {
  // The exchange sets the flag and returns its old value, so further calls do nothing until
  // StopDriftSound clears it.
  if (!std::exchange(isPlayDriftSound, true)) PlaySound(soundName);
}

// Only the flag is remembered, so the caller must pass the name it started with.
void AudioManger::StopDriftSound(SoundName soundName) {
  isPlayDriftSound = false;
  StopSound(soundName);
}

void AudioManger::PlayMusic(std::string_view audioId) {
  if (PlayerData::Instance().GetMusicState()) bank->Play(audioId);
}

Routine AudioManger::UnPauseMusicWhenBattleHeighEnd() {
  co_await NextFrame();
  UnPauseMusic();
}

int AudioManger::GetPlayingAudioNumber(std::string_view audioId) const {
  return bank->PlayingCount(audioId);
}

void AudioManger::PlaySoundByName(std::string_view soundName) {
  PlaySound(ParseEnum<SoundName>(soundName));
}

void AudioManger::StopSound(SoundName soundName) {
  StopSoundByName(EnumName(soundName));
}

void AudioManger::PauseSound() {
  bank->Pause(AudioCategory::Sound);
}

void AudioManger::UnPauseSound() {
  bank->Resume(AudioCategory::Sound);
}

void AudioManger::PlayMusic(MusicName musicName) {
  PlayMusic(EnumName(musicName));
}

void AudioManger::StopMusic() {
  bank->Stop(AudioCategory::Music);
}

void AudioManger::PauseMusic() {
  bank->Pause(AudioCategory::Music);
}

void AudioManger::UnPauseMusic() {
  bank->Resume(AudioCategory::Music);
}

void AudioManger::StopAll() {
  bank->StopAll();
}

void AudioManger::PauseAll() {
  bank->PauseAll();
}

void AudioManger::UnPauseAll() {
  bank->ResumeAll();
}

float AudioManger::MusicVolume() const {
  return bank->Volume(AudioCategory::Music);
}

void AudioManger::SetMusicVolume(float volume) {
  bank->SetVolume(AudioCategory::Music, volume);
  PlayerData::Instance().SetMusicVolume(volume);
}

float AudioManger::SoundVolume() const {
  return bank->Volume(AudioCategory::Sound);
}

void AudioManger::SetSoundVolume(float volume) {
  bank->SetVolume(AudioCategory::Sound, volume);
  PlayerData::Instance().SetSoundVolume(volume);
}

}  // namespace brakkovar
