/*
 * Connects two sliders with the game's music and sound volume. Init takes both values from the
 * save and gives them to the audio and the sliders alike. From then on a slider is read only while
 * it is held, once per frame and once more on release. Show arranges the two optional buttons by
 * what the edition offers.
 */
#include "menus/SettingControllor.h"

#include <algorithm>

#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/services/AudioManger.h"
#include "engine/sprites/Slider.h"

namespace brakkovar {
namespace {

constexpr float kQuietestMusic = 0.001F;
constexpr Vec3 kContentAboveButtons{0, 20, 0};
constexpr Vec3 kButtonAside{80, 0, 0};

}  // namespace

BRAK_COMPONENT(SettingControllor);

void SettingControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, goAboutButton, goMoreButton, ContentTran, MusicValueBar, SoundValueBar);
  BRAK_ACTIONS(fields, MusicVolumeBtDown, MusicVolumeBtUp, SoundVolumeBtDown, SoundVolumeBtUp, AboutOnClick,
               MoreGameOnClick);
}

void SettingControllor::Init() {
  const float music = PlayerData::Instance().GetMusicVolume();
  const float sound = PlayerData::Instance().GetSoundVolume();
  AudioManger::Instance().SetMusicVolume(music);
  AudioManger::Instance().SetSoundVolume(sound);
  MusicValueBar->SetValue(music);
  SoundValueBar->SetValue(sound);
  Dialog::Init();
}

void SettingControllor::Show() {
  Dialog::Show();
  const bool more = PlatformSetting::Instance()->showMoreGame;
  const bool about = PlatformSetting::Instance()->showAboutInfo;
  goMoreButton->SetActive(more);
  goAboutButton->SetActive(about);
  // One button is enough to move the content up by 20.
  ContentTran->SetLocalPosition(more || about ? kContentAboveButtons : kZero);
  // Two buttons stand 80 to either side of the middle, and a single one takes the middle itself.
  const Vec3 aside = more && about ? kButtonAside : kZero;
  goMoreButton->SetLocalPosition(aside);
  goAboutButton->SetLocalPosition(-aside);
}

void SettingControllor::Back() {
  PlayClickSound();
  Hide();
}

void SettingControllor::FollowHeldSliders() {
  AudioManger& audio = AudioManger::Instance();
  // A music slider pulled down to 0 gives 0.001, while the sound may go all the way to 0.
  if (IsChangingMusicVolume) audio.SetMusicVolume(std::max(MusicValueBar->Value(), kQuietestMusic));
  if (IsChangingSoundVolume) audio.SetSoundVolume(SoundValueBar->Value());
}

void SettingControllor::LetGo(bool& isChanging) {
  // The knob may have moved since the last frame.
  FollowHeldSliders();
  // Lowered only after the copy, which passes over a slider whose flag is down.
  isChanging = false;
}

void SettingControllor::AboutOnClick() {
  PlatformSetting::AboutInfo();
}

void SettingControllor::MoreGameOnClick() {
  PlatformSetting::MoreGame();
}

}  // namespace brakkovar
