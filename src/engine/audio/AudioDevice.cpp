#include "engine/audio/AudioDevice.h"

#include <array>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/QuietProbe.h"

namespace brakkovar {
namespace {

constexpr int kChannelCount = 48;

struct Mixer {
  bool isOpen = false;
  std::map<std::string, Mix_Chunk*> chunks;
  std::array<bool, kChannelCount> hasVoice{};
};

Mixer& TheMixer() {
  return Forever<Mixer>();
}

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

template <class Decoded>
Decoded* Checked(Decoded* decoded, const std::string& clip) {
  if (decoded == nullptr) throw AssetError(clip + ": " + Mix_GetError());
  return decoded;
}

Mix_Chunk* ChunkOf(const std::string& clip) {
  Mix_Chunk*& chunk = TheMixer().chunks[clip];
  if (chunk == nullptr) chunk = Checked(Mix_LoadWAV(Assets::Locate(clip).value_or("").c_str()), clip);
  return chunk;
}

bool OpenMixer() {
  constexpr int kRate = 44100;
  constexpr int kStereo = 2;
  constexpr int kBufferFrames = 1024;
  const QuietProbe quiet;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0;
}

class SoundVoice : public Voice {
 public:
  explicit SoundVoice(int channel) : channel(channel) { TheMixer().hasVoice.at(channel) = true; }
  ~SoundVoice() override { TheMixer().hasVoice.at(channel) = false; }

  void SetVolume(float volume) override { Mix_Volume(channel, MixerVolume(volume)); }
  void SetPaused(bool paused) override { paused ? Mix_Pause(channel) : Mix_Resume(channel); }

  // A sound that is cut off in mid-wave clicks.
  void Stop() override {
    constexpr int kFadeMilliseconds = 50;
    if (Mix_Paused(channel) != 0 || Mix_FadeOutChannel(channel, kFadeMilliseconds) == 0) {
      Mix_HaltChannel(channel);
    }
  }

 private:
  int channel;
};

class MusicVoice : public Voice {
 public:
  explicit MusicVoice(Mix_Music* music) : music(music, Mix_FreeMusic) {}

  void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
  void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  void Stop() override { Mix_HaltMusic(); }

 private:
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

}  // namespace

void AudioDevice::Open() {
  TheMixer().isOpen = OpenMixer();
  if (TheMixer().isOpen) {
    Mix_AllocateChannels(kChannelCount);
  } else {
    Log::Warning("running silent: {}", SDL_GetError());
  }
}

void AudioDevice::Close() {
  if (!TheMixer().isOpen) return;
  for (const auto& [clip, chunk] : TheMixer().chunks) Mix_FreeChunk(chunk);
  TheMixer() = {};
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Preload(const std::string& clip) {
  if (TheMixer().isOpen) ChunkOf(clip);
}

std::unique_ptr<Voice> AudioDevice::PlaySound(const std::string& clip, bool loop, float volume) {
  if (!TheMixer().isOpen) return nullptr;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (TheMixer().hasVoice.at(channel) || Mix_Playing(channel) != 0) continue;
    auto voice = std::make_unique<SoundVoice>(channel);
    voice->SetVolume(volume);
    Mix_PlayChannel(channel, ChunkOf(clip), loop ? -1 : 0);
    return voice;
  }
  return nullptr;
}

std::unique_ptr<Voice> AudioDevice::PlayMusic(const std::string& clip, bool loop, float volume) {
  if (!TheMixer().isOpen) return nullptr;
  Mix_Music* music = Checked(Mix_LoadMUS(Assets::Locate(clip).value_or("").c_str()), clip);
  auto voice = std::make_unique<MusicVoice>(music);
  voice->SetVolume(volume);
  Mix_PlayMusic(music, loop ? -1 : 1);
  return voice;
}

}  // namespace brakkovar
