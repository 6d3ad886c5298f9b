/*
 * Decodes pictures into plain pixels and holds a texture's changes in memory until it is drawn.
 * Update queues patches, and OnDevice writes them in the order they came, so the later one wins
 * where two overlap. Alpha is multiplied into the colours only there, once for each patch, as the
 * queue is emptied afterwards. The first call of OnDevice also makes the device's texture, so it
 * needs a graphics context.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <new>
#include <utility>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/render/AssetCache.h"
#include "engine/render/gl/GpuTexture.h"

namespace brakkovar {
namespace {

constexpr int kLargestSide = 8192;
constexpr int kFull = 255;

// Alpha is a pixel's last channel: bytes 3, 7, 11 and so on in Rgba, each byte in Alpha. An image
// without pixels has no holes.
bool HasNoHoles(const Image& image) {
  const auto step = static_cast<std::size_t>(image.Channels());
  for (std::size_t alpha = step - 1; alpha < image.pixels.size(); alpha += step) {
    if (image.pixels[alpha] != kFull) return false;
  }
  return true;
}

// Filtering then cannot bleed the colour of invisible pixels into an edge.
void MultiplyAlphaIn(Image& image) {
  if (image.format != Image::Format::Rgba) return;
  std::uint8_t* const end = image.pixels.data() + image.pixels.size();
  for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == kFull) continue;
    for (int channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
      pixel[channel] = (pixel[channel] * alpha + kFull / 2) / kFull;
    }
  }
}

// A band of rows at a time, so that a large page needs no transparent picture of its whole size.
void ClearToTransparent(GpuTexture& texture, int width, int height, Image::Format format) {
  constexpr int kBandRows = 32;
  const Image band(width, std::min(height, kBandRows), format);
  // The last band is moved up to end at the bottom edge: at height 100 the bands start at 0, 32,
  // 64 and 68.
  for (int top = 0; top < height; top += band.height)
    texture.Write(0, std::min(top, height - band.height), band);
}

}  // namespace

Pixels::Pixels(std::size_t size)
    : bytes(static_cast<std::uint8_t*>(std::calloc(size, 1)), std::free), count(size) {
  // For a size of zero calloc may return null without having failed.
  if (size > 0 && !bytes) throw std::bad_alloc();
}

Pixels::Pixels(std::initializer_list<std::uint8_t> bytes) : Pixels(bytes.size()) {
  std::ranges::copy(bytes, data());
}

Pixels::Pixels(std::uint8_t* bytes, std::size_t size, Release release) : bytes(bytes, release), count(size) {}

Pixels::Pixels(const Pixels& other) : Pixels(other.count) {
  std::copy_n(other.data(), count, data());
}

Pixels::Pixels(Pixels&& other) noexcept
    : bytes(std::move(other.bytes)), count(std::exchange(other.count, 0)) {}

// Taking the argument by value serves copying, moving and self-assignment alike. The old buffer
// leaves with `other`, along with the release function that belongs to it.
Pixels& Pixels::operator=(Pixels other) noexcept {
  std::swap(bytes, other.bytes);
  std::swap(count, other.count);
  return *this;
}

// Offset reads width and format, so pixels must stay declared after them. Offset(0, height) is the
// size of the whole: 2 by 3 in Rgba makes 24 bytes.
Image::Image(int width, int height, Format format)
    : width(width), height(height), format(format), pixels(Offset(0, height)) {}

Image Image::Load(std::string_view path) {
  const std::string bytes = Assets::Read(path);
  return Reading(path, [&] { return Decode(bytes); });
}

Image Image::Decode(std::string_view bytes) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  // Reads the header alone, so that too large a picture is refused before memory is taken for its
  // pixels.
  if (stbi_info_from_memory(data, size, &width, &height, nullptr) == 0) throw AssetError("not a picture");
  if (width > kLargestSide || height > kLargestSide) throw AssetError("the picture is too large");

  stbi_uc* decoded = stbi_load_from_memory(data, size, &width, &height, nullptr, STBI_rgb_alpha);
  if (decoded == nullptr) throw AssetError("the picture is damaged");
  Image image;
  image.width = width;
  image.height = height;
  image.pixels = Pixels(decoded, image.Offset(0, height), stbi_image_free);
  return image;
}

void Image::SavePng(const std::string& file) const {
  if (stbi_write_png(file.c_str(), width, height, Channels(), pixels.data(), 0) == 0) {
    throw std::runtime_error("cannot write " + file);
  }
}

// Starts out opaque because Update can only take that away.
Texture::Texture(Image image, Sampling sampling)
    : width(image.width), height(image.height), format(image.format), sampling(sampling), opaque(true) {
  Update(0, 0, std::move(image));
}

Texture::Texture(int width, int height, Image::Format format, Sampling sampling)
    : width(width), height(height), format(format), sampling(sampling) {}

// Defined here because the header only declares GpuTexture, and unique_ptr needs the whole type to
// delete it.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
  return Forever<AssetCache<Texture>>().Get(path, [&] {
    return std::make_shared<Texture>(Image::Load(path),
                                     Sampling{.mipmaps = true, .repeatU = true, .repeatV = true});
  });
}

std::size_t Texture::Bytes() const {
  return static_cast<std::size_t>(width) * height * static_cast<int>(format);
}

void Texture::Update(int x, int y, Image patch) {
  if (patch.format != format || x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
    throw std::invalid_argument("the patch does not fit the texture");
  }
  opaque = opaque && HasNoHoles(patch);
  // The patch covers all that is waiting, so none of it need be uploaded.
  if (patch.width == width && patch.height == height) waiting.clear();
  waiting.push_back({x, y, std::move(patch)});
}

GpuTexture& Texture::OnDevice() const {
  if (!uploaded) {
    uploaded = std::make_unique<GpuTexture>(width, height, format, sampling);
    // Update lets in only patches that fit, so one with as many bytes as the texture covers it
    // all, and clearing first would be wasted.
    const bool isCovered = !waiting.empty() && waiting.front().image.pixels.size() == Bytes();
    if (!isCovered) ClearToTransparent(*uploaded, width, height, format);
  }
  if (waiting.empty()) return *uploaded;
  for (Patch& patch : waiting) {
    MultiplyAlphaIn(patch.image);
    uploaded->Write(patch.x, patch.y, patch.image);
  }
  waiting.clear();
  // After the last patch, since the smaller levels are made from the largest.
  if (sampling.mipmaps) uploaded->MakeMipmaps();
  return *uploaded;
}

}  // namespace brakkovar
