// The loudspeaker. Until it is opened, and where there is none, nothing is decoded and no voice starts.
// Voices are summed in floating point, and a limiter keeps the sum under full scale.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace brakkovar {

// A clip that is sounding. Letting go of a sound's voice lets it ring out; music stops.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void SetVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void Stop() = 0;
};

class AudioDevice {
 public:
  // The long sounds kept between plays take no more than this, unless more are sounding at once.
  static constexpr std::size_t kLongSoundBytesKept = std::size_t{2} << 20;

  static void Open();
  // Only once every voice is gone.
  static void Close();

  // Clips are Ogg Vorbis files of the assets. Each of these throws AssetError for one that cannot be read.
  // A short sound is decoded when it is preloaded and then kept. A long one is not: it is decoded when it is
  // played, away from the game's thread, so that its voice starts a frame later, and kept while there is
  // room.
  static void Preload(const std::string& clip);
  static std::unique_ptr<Voice> PlaySound(const std::string& clip, bool loop, float volume);
  // Streams the clip. There is one such voice at a time.
  static std::unique_ptr<Voice> PlayMusic(const std::string& clip, bool loop, float volume);

  // Once a frame: starts the long sounds that have been decoded since, and lets go of those beyond the room.
  // A clip that turns out to be damaged is logged.
  static void Update();
  // What the sounds that are kept take, decoded.
  static std::size_t DecodedBytes();
};

}  // namespace brakkovar
