/*
 * Plays clips through SDL_mixer, with the decoded chunks, the decodes under way and the channels
 * in use held in one Mixer. Sounds under kLongSeconds are decoded on the calling thread and kept
 * until Close. For longer ones a worker decodes while the voice waits, and Update starts the voice
 * once the chunk is ready, so Update has to run regularly. Unless Open has succeeded, playing
 * returns null and the other calls do nothing. The limiter runs on the audio thread, after mixing.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/ClipLength.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/QuietProbe.h"

namespace brakkovar {
namespace {

constexpr int kChannelCount = 48;
// Decoded, a sound takes some thirty times the room of its file. The long ones are most of them, and most
// play once a race at most, so only so many are kept.
constexpr float kLongSeconds = 1;

class SoundVoice;

struct LongSound {
  Mix_Chunk* chunk = nullptr;
  // A reading of Mixer::plays, not a time; the smallest is the one played longest ago.
  std::uint64_t lastPlayed = 0;
};

// The waiting voices are not owned. Each takes itself off the list when it is destroyed, so Update
// does not start one that is gone.
struct Decoding {
  std::future<Mix_Chunk*> chunk;
  std::vector<SoundVoice*> waiting;
};

struct Mixer {
  bool isOpen = false;
  std::unique_ptr<Limiter> limiter;
  std::map<std::string, Mix_Chunk*> shortSounds;
  std::map<std::string, LongSound> longSounds;
  std::map<std::string, Decoding> decodings;
  std::uint64_t plays = 0;
  // True while a voice object holds the channel, even if its sound has not started or is already
  // over.
  std::array<bool, kChannelCount> hasVoice{};
};

Mixer& TheMixer() {
  return Forever<Mixer>();
}

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and anything above 1 gives 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

// SDL keeps its error text per thread, so this must run on the thread where the decoding failed,
// as it does inside Decode.
template <class Decoded>
Decoded* Checked(Decoded* decoded, const std::string& clip) {
  if (decoded == nullptr) throw AssetError(clip + ": " + Mix_GetError());
  return decoded;
}

// A missing file gives an empty path, which fails to load, so Checked reports it under the clip's
// name.
std::string PathOf(const std::string& clip) {
  return Assets::Locate(clip).value_or("");
}

Mix_Chunk* Decode(const std::string& clip, const std::string& path) {
  return Checked(Mix_LoadWAV(path.c_str()), clip);
}

bool IsLong(const std::string& clip) {
  return ClipSeconds(clip) >= kLongSeconds;
}

Mix_Chunk* ShortSound(const std::string& clip) {
  Mix_Chunk*& chunk = TheMixer().shortSounds[clip];
  if (chunk == nullptr) chunk = Decode(clip, PathOf(clip));
  return chunk;
}

// Mix_GetChunk still names the last chunk after a channel has finished, hence the second test. A
// paused channel counts as playing, so its chunk is not freed under it.
bool IsSounding(const Mix_Chunk* chunk) {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (Mix_GetChunk(channel) == chunk && Mix_Playing(channel) != 0) return true;
  }
  return false;
}

std::size_t LongBytes() {
  std::size_t bytes = 0;
  for (const auto& [clip, sound] : TheMixer().longSounds) bytes += sound.chunk->alen;
  return bytes;
}

// The one played longest ago first, but none that is still sounding.
void LetGoOfLongSoundsBeyondTheRoom() {
  auto& sounds = TheMixer().longSounds;
  // The room is 2,097,152 bytes. With 900,000, 800,000 and 700,000 kept, the sum is 2,400,000;
  // letting go of an idle 900,000 leaves 1,500,000, and the loop ends.
  for (std::size_t bytes = LongBytes(); bytes > AudioDevice::kLongSoundBytesKept;) {
    auto oldest = sounds.end();
    for (auto it = sounds.begin(); it != sounds.end(); ++it) {
      if (IsSounding(it->second.chunk)) continue;
      if (oldest == sounds.end() || it->second.lastPlayed < oldest->second.lastPlayed) oldest = it;
    }
    // Everything left is sounding, so the room stays exceeded until a later Update finds one that
    // has ended.
    if (oldest == sounds.end()) return;
    bytes -= oldest->second.chunk->alen;
    Mix_FreeChunk(oldest->second.chunk);
    sounds.erase(oldest);
  }
}

class SoundVoice : public Voice {
 public:
  SoundVoice(int channel, bool loop, float volume) : channel(channel), loop(loop), volume(volume) {
    TheMixer().hasVoice.at(channel) = true;
  }
  // The channel is not halted, so the sound rings out; FreeChannel passes over it until then.
  ~SoundVoice() override {
    TheMixer().hasVoice.at(channel) = false;
    for (auto& [clip, decoding] : TheMixer().decodings) std::erase(decoding.waiting, this);
  }

  // For a long sound this runs frames after the play, so volume and pause set in the meantime are
  // applied here, and one stopped in the meantime stays silent. The volume is set before playing
  // because a channel keeps the level of its last sound.
  void Start(Mix_Chunk* chunk) {
    if (stopped) return;
    started = true;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (paused) Mix_Pause(channel);
  }

  void SetVolume(float newVolume) override {
    volume = newVolume;
    if (started) Mix_Volume(channel, MixerVolume(volume));
  }

  void SetPaused(bool pause) override {
    paused = pause;
    if (started) paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }

  // A sound that is cut off in mid-wave clicks.
  void Stop() override {
    constexpr int kFadeMilliseconds = 50;
    stopped = true;
    if (!started) return;
    // A paused channel is not mixed, so a fade on it would not advance; it is halted at once. So
    // is one on which no fade could be started.
    if (Mix_Paused(channel) != 0 || Mix_FadeOutChannel(channel, kFadeMilliseconds) == 0) {
      Mix_HaltChannel(channel);
    }
  }

 private:
  int channel;
  bool loop;
  float volume;
  bool paused = false;
  bool stopped = false;
  bool started = false;
};

class MusicVoice : public Voice {
 public:
  explicit MusicVoice(Mix_Music* music) : music(music, Mix_FreeMusic) {}

  // These calls act on the mixer's one music stream and not on this object's music, so an older
  // voice still in use would steer the newer music.
  void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
  void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  void Stop() override { Mix_HaltMusic(); }

 private:
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

// The voices are summed in floating point, which has room above full scale, and the limiter brings the sum
// back under it. Summed in whole numbers, loud voices that meet would be cut off flat, and crackle.
bool OpenMixer() {
  constexpr int kRate = 44100;
  constexpr int kStereo = 2;
  constexpr int kBufferFrames = 1024;
  const QuietProbe quiet;
  // The device may change the rate and the channel count but not the sample format, because Limit
  // reads the stream as floats.
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr,
                             SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0;
}

// On the audio thread, once the voices and the music are summed.
void SDLCALL Limit(void* limiter, Uint8* stream, int bytes) {
  const std::span samples(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
  static_cast<Limiter*>(limiter)->Process(samples);
}

// The limiter is built from the rate and channels the device really granted, and before the hook
// is set, since the audio thread may call it at once. The hook holds a bare pointer, so Close has
// to remove it before the limiter goes.
void StartLimiter() {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  TheMixer().limiter = std::make_unique<Limiter>(rate, channels);
  Mix_SetPostMix(Limit, TheMixer().limiter.get());
}

// Both tests are needed: hasVoice covers a voice still waiting for its decode, and Mix_Playing a
// sound ringing out after its voice has gone. With all 48 channels taken there is none.
std::optional<int> FreeChannel() {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (!TheMixer().hasVoice.at(channel) && Mix_Playing(channel) == 0) return channel;
  }
  return std::nullopt;
}

}  // namespace

void AudioDevice::Open() {
  TheMixer().isOpen = OpenMixer();
  if (TheMixer().isOpen) {
    Mix_AllocateChannels(kChannelCount);
    StartLimiter();
  } else {
    Log::Warning("running silent: {}", SDL_GetError());
  }
}

void AudioDevice::Close() {
  if (!TheMixer().isOpen) return;
  // This waits for the audio thread to be done with the limiter.
  Mix_SetPostMix(nullptr, nullptr);
  for (auto& [clip, decoding] : TheMixer().decodings) {
    try {
      // Waits for a decode still under way, so that no worker is using the mixer when it is
      // closed.
      Mix_FreeChunk(decoding.chunk.get());
    } catch (const AssetError& /*damaged*/) {  // nobody is left to hear of it
    }
  }
  for (const auto& [clip, chunk] : TheMixer().shortSounds) Mix_FreeChunk(chunk);
  for (const auto& [clip, sound] : TheMixer().longSounds) Mix_FreeChunk(sound.chunk);
  // Destroys the limiter, and clears isOpen so that a second Close does nothing.
  TheMixer() = {};
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Preload(const std::string& clip) {
  if (TheMixer().isOpen && !IsLong(clip)) ShortSound(clip);
}

std::unique_ptr<Voice> AudioDevice::PlaySound(const std::string& clip, bool loop, float volume) {
  if (!TheMixer().isOpen) return nullptr;
  const std::optional<int> channel = FreeChannel();
  if (!channel) return nullptr;
  // Made before the decoding, so that if that throws, the voice's destructor gives the channel
  // back.
  auto voice = std::make_unique<SoundVoice>(*channel, loop, volume);
  if (!IsLong(clip)) {
    voice->Start(ShortSound(clip));
    return voice;
  }
  Mixer& mixer = TheMixer();
  if (const auto kept = mixer.longSounds.find(clip); kept != mixer.longSounds.end()) {
    kept->second.lastPlayed = ++mixer.plays;
    voice->Start(kept->second.chunk);
    return voice;
  }
  Decoding& decoding = mixer.decodings[clip];
  // Plays of a clip that is already being decoded join the same decode. The path is looked up
  // here, before the worker starts, so the worker touches neither the asset folders nor the Mixer.
  if (!decoding.chunk.valid()) {
    decoding.chunk = std::async(std::launch::async, Decode, clip, PathOf(clip));
  }
  decoding.waiting.push_back(voice.get());
  return voice;
}

std::unique_ptr<Voice> AudioDevice::PlayMusic(const std::string& clip, bool loop, float volume) {
  if (!TheMixer().isOpen) return nullptr;
  Mix_Music* music = Checked(Mix_LoadMUS(PathOf(clip).c_str()), clip);
  auto voice = std::make_unique<MusicVoice>(music);
  voice->SetVolume(volume);
  // Music counts plays and channels count repeats, so once is 1 here but 0 in SoundVoice::Start.
  Mix_PlayMusic(music, loop ? -1 : 1);
  return voice;
}

void AudioDevice::Update() {
  Mixer& mixer = TheMixer();
  if (!mixer.isOpen) return;
  for (auto it = mixer.decodings.begin(); it != mixer.decodings.end();) {
    auto& [clip, decoding] = *it;
    // A wait of zero only asks whether the decode is done, so the frame is not held up.
    if (decoding.chunk.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    const std::vector<SoundVoice*> waiting = std::exchange(decoding.waiting, {});
    Guarded(
        [&] {
          // Rethrows what the worker threw; the waiting voices then never start.
          Mix_Chunk* chunk = decoding.chunk.get();
          mixer.longSounds[clip] = {chunk, ++mixer.plays};
          for (SoundVoice* voice : waiting) voice->Start(chunk);
        },
        [] { return "decoding a sound"; });
    // Also after a failure, so that a later play decodes the clip again. It comes last because
    // clip refers to the key in this entry.
    it = mixer.decodings.erase(it);
  }
  // After the starts, so that a sound that has just begun counts as sounding and is not let go.
  LetGoOfLongSoundsBeyondTheRoom();
}

std::size_t AudioDevice::DecodedBytes() {
  std::size_t bytes = LongBytes();
  for (const auto& [clip, chunk] : TheMixer().shortSounds) bytes += chunk->alen;
  return bytes;
}

}  // namespace brakkovar
