// The loudspeaker. Until it is opened, and where there is none, nothing is decoded and no voice starts.
#pragma once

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
  static void Open();
  // Only once every voice is gone.
  static void Close();

  // Clips are Ogg Vorbis files of the assets. Each of these throws AssetError for one that cannot be read.
  static void Preload(const std::string& clip);
  static std::unique_ptr<Voice> PlaySound(const std::string& clip, bool loop, float volume);
  // Streams the clip. There is one such voice at a time.
  static std::unique_ptr<Voice> PlayMusic(const std::string& clip, bool loop, float volume);
};

}  // namespace brakkovar
