/*
 * Plays listed items by id and keeps a record of every copy that is playing, with a countdown on
 * game time. Start finds the item, asks the device for a voice and stores the record; each frame
 * runs the countdowns, drops the records that have run out and lets the device catch up. Stop,
 * pause and volume calls work on the same records. A record may have no voice, so counting works
 * the same when the device gives none.
 */
#include "engine/audio/AudioBank.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace brakkovar {

BRAK_COMPONENT(AudioBank);

AudioBank::AudioBank() = default;
AudioBank::~AudioBank() = default;

bool AudioBank::Has(std::string_view id) const {
  return Find(id) != nullptr;
}

// A bad clip must not cut short the game code that asked for it.
void AudioBank::Play(std::string_view id, float volume) {
  Guarded([&] { Start(id, volume); }, [this] { return Whereabouts(this); });
}

void AudioBank::Start(std::string_view id, float volume) {
  const Item* item = Find(id);
  if (item == nullptr) throw AssetError(fmt::format("no audio item \"{}\"", id));
  const bool isMusic = item->category == AudioCategory::Music;
  // This comes before the check for a clip, so a music item without one silences the music before
  // it.
  if (isMusic) Stop(AudioCategory::Music);
  if (item->clip.empty()) return;

  const float seconds = ClipSeconds(item->clip);
  // The stored volume leaves out the category's, so that UpdateVoices can apply a new one later:
  // item 0.5 played at 0.8 stores 0.4, and sounds at 0.2 while the category is at 0.5. A looping
  // copy's infinite time never runs down, so it stays until it is stopped.
  Copy copy{item, item->volume * volume, item->loop ? std::numeric_limits<float>::infinity() : seconds,
            false};
  const auto play = isMusic ? AudioDevice::PlayMusic : AudioDevice::PlaySound;
  copy.voice = play(item->clip, item->loop, copy.volume * Volume(item->category));
  copies.push_back(std::move(copy));
}

int AudioBank::PlayingCount(std::string_view id) const {
  return static_cast<int>(
      std::ranges::count_if(copies, [&](const Copy& copy) { return copy.item->id == id; }));
}

void AudioBank::Stop(std::string_view id) {
  StopWhere([&](const Item& item) { return item.id == id; });
}

void AudioBank::Stop(AudioCategory category) {
  StopWhere([&](const Item& item) { return item.category == category; });
}

void AudioBank::StopAll() {
  StopWhere([](const Item& /*item*/) { return true; });
}

void AudioBank::Pause(AudioCategory category) {
  SetPaused(category, true);
}

void AudioBank::PauseAll() {
  for (const AudioCategory category : EnumValues<AudioCategory>()) Pause(category);
}

void AudioBank::Resume(AudioCategory category) {
  SetPaused(category, false);
}

void AudioBank::ResumeAll() {
  for (const AudioCategory category : EnumValues<AudioCategory>()) Resume(category);
}

float AudioBank::Volume(AudioCategory category) const {
  return volumes.at(static_cast<std::size_t>(category));
}

void AudioBank::SetVolume(AudioCategory category, float volume) {
  volumes.at(static_cast<std::size_t>(category)) = Clamp01(volume);
  UpdateVoices();
}

void AudioBank::Describe(Fields& fields) {
  BRAK_FIELDS(fields, items);
}

void AudioBank::Item::Describe(Fields& fields) {
  BRAK_FIELDS(fields, id, category, clip, volume, loop);
}

void AudioBank::OnFrame() {
  for (Copy& copy : copies) {
    // A paused copy keeps the time it has left.
    if (!copy.paused) copy.secondsLeft -= Time::Delta();
  }
  // This also destroys the voice, so a sound's channel can be used again once it has rung out.
  std::erase_if(copies, [](const Copy& copy) { return copy.secondsLeft <= 0; });
  PreloadNextSound();
  AudioDevice::Update();
}

void AudioBank::OnAppPause(bool paused) {
  appPaused = paused;
  UpdateVoices();
}

// With duplicate ids the first one counts. Copies keep this pointer into items, so items must not
// grow or be reordered while anything is playing.
const AudioBank::Item* AudioBank::Find(std::string_view id) const {
  const auto found = std::ranges::find(items, id, &Item::id);
  return found != items.end() ? &*found : nullptr;
}

void AudioBank::SetPaused(AudioCategory category, bool paused) {
  for (Copy& copy : copies) {
    if (copy.item->category == category) copy.paused = paused;
  }
  UpdateVoices();
}

// One a frame from the start, so that neither the launch nor a race waits for the decoder.
void AudioBank::PreloadNextSound() {
  if (preloaded == items.size()) return;
  // The count moves on before the decoding, so a clip that throws is not tried again on the next
  // frame.
  const Item& item = items[preloaded++];
  if (item.category == AudioCategory::Sound && !item.clip.empty()) AudioDevice::Preload(item.clip);
}

void AudioBank::StopWhere(const std::function<bool(const Item&)>& matches) {
  // Voices are stopped while the copies still own them, since dropping a sound's voice alone would
  // let it ring out.
  for (const Copy& copy : copies) {
    if (copy.voice && matches(*copy.item)) copy.voice->Stop();
  }
  std::erase_if(copies, [&](const Copy& copy) { return matches(*copy.item); });
}

void AudioBank::UpdateVoices() const {
  for (const Copy& copy : copies) {
    if (!copy.voice) continue;
    copy.voice->SetVolume(copy.volume * Volume(copy.item->category));
    // The two reasons to pause are kept apart, so a category that was paused stays so when the app
    // comes back.
    copy.voice->SetPaused(copy.paused || appPaused);
  }
}

}  // namespace brakkovar
