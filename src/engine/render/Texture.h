// Pictures. An Image is plain pixels; a Texture is an image that can be drawn with. Neither needs a graphics
// context: a texture goes to the device when it is first drawn.
//
// Rows run from the top down, and so does v: (0, 0) is the top left corner. Alpha is straight.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brakkovar {

// An image's bytes. A decoder's own buffer is taken over, so that a picture being read is never in memory
// twice.
class Pixels {
 public:
  using Release = void (*)(void*);

  Pixels() = default;
  explicit Pixels(std::size_t size);  // zeros
  Pixels(std::initializer_list<std::uint8_t> bytes);
  // Of `bytes`, which `release` lets go of.
  Pixels(std::uint8_t* bytes, std::size_t size, Release release);
  Pixels(const Pixels& other);
  Pixels(Pixels&& other) noexcept;
  Pixels& operator=(Pixels other) noexcept;
  ~Pixels() = default;

  std::uint8_t* data() { return bytes.get(); }
  const std::uint8_t* data() const { return bytes.get(); }
  std::size_t size() const { return count; }
  std::uint8_t& operator[](std::size_t i) { return bytes[i]; }
  const std::uint8_t& operator[](std::size_t i) const { return bytes[i]; }

 private:
  std::unique_ptr<std::uint8_t[], Release> bytes{nullptr, std::free};
  std::size_t count = 0;
};

struct Image {
  enum class Format { Alpha = 1, Rgba = 4 };  // Alpha is white with that coverage

  Image() = default;
  Image(int width, int height, Format format = Format::Rgba);  // transparent

  // A PNG or JPEG file of the assets, with its ending. Throws an AssetError that names the file.
  static Image Load(std::string_view path);
  static Image Decode(std::string_view bytes);
  // Throws when the file cannot be written.
  void SavePng(const std::string& file) const;

  int Channels() const { return static_cast<int>(format); }
  std::uint8_t* At(int x, int y) { return &pixels[Offset(x, y)]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[Offset(x, y)]; }

  int width = 0;
  int height = 0;
  Format format = Format::Rgba;
  Pixels pixels;

 private:
  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * Channels(); }
};

struct Sampling {
  bool mipmaps = false;
  int smallestMipmap = 16;  // an atlas stops at the level where its gutters run out
  bool repeatU = false;
  bool repeatV = false;
};

class GpuTexture;

class Texture {
 public:
  explicit Texture(Image image, Sampling sampling = {});
  // A transparent texture, to be filled by Update.
  Texture(int width, int height, Image::Format format, Sampling sampling = {});
  ~Texture();

  // A file of the assets, mipmapped and repeating, shared by all who ask. Throws AssetError.
  static std::shared_ptr<Texture> Load(std::string_view path);

  int Width() const { return width; }
  int Height() const { return height; }
  std::size_t Bytes() const;
  // No pixel lets anything through.
  bool IsOpaque() const { return opaque; }

  // Replaces the pixels from (x, y) on. The patch has the texture's format and fits inside it.
  void Update(int x, int y, Image patch);

  // For the renderer: uploads what is still waiting, and lets go of those pixels.
  GpuTexture& OnDevice() const;

 private:
  struct Patch {
    int x;
    int y;
    Image image;
  };

  int width;
  int height;
  Image::Format format;
  Sampling sampling;
  bool opaque = false;
  mutable std::vector<Patch> waiting;
  mutable std::unique_ptr<GpuTexture> uploaded;
};

}  // namespace brakkovar
