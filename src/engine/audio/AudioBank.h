// Sounds and music by id, as a prefab lists them. What is playing is counted on game time, so a run with
// no audio device behaves the same. An id that is not listed is an error; one without a clip is silence.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

class Voice;

BRAK_ENUM(AudioCategory, Music, Sound);

class AudioBank : public Component {
 public:
  AudioBank();
  ~AudioBank() override;

  bool Has(std::string_view id) const;

  // Starts one more copy of a sound. Music takes the place of the music before it.
  void Play(std::string_view id, float volume = 1);
  // Paused copies count too.
  int PlayingCount(std::string_view id) const;

  void Stop(std::string_view id);
  void Stop(AudioCategory category);
  void StopAll();
  // Pausing holds what is playing; what is started later plays.
  void Pause(AudioCategory category);
  void PauseAll();
  void Resume(AudioCategory category);
  void ResumeAll();

  float Volume(AudioCategory category) const;
  // From 0 to 1; also for what is playing.
  void SetVolume(AudioCategory category, float volume);

  void Describe(Fields& fields) override;

 private:
  struct Item {
    std::string id;
    AudioCategory category = AudioCategory::Sound;
    std::string clip;
    float volume = 1;
    bool loop = false;

    void Describe(Fields& fields);
  };

  struct Copy {
    const Item* item;
    float volume;
    float secondsLeft;
    bool paused;
    std::unique_ptr<Voice> voice;
  };

  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnDisable() override { StopAll(); }

  const Item* Find(std::string_view id) const;
  void Start(std::string_view id, float volume);
  void SetPaused(AudioCategory category, bool paused);
  void PreloadNextSound();
  void StopWhere(const std::function<bool(const Item&)>& matches);
  void UpdateVoices() const;

  std::vector<Item> items;
  std::vector<Copy> copies;
  std::array<float, 2> volumes{1, 1};
  std::size_t preloaded = 0;
  bool appPaused = false;
};

}  // namespace brakkovar
