/*
 * Works out a clip's playing time by stepping through its Ogg pages and dividing the last page's
 * sample count by the rate in the first page's header. Lengths are kept by clip, so a file is
 * measured once; one that fails is not kept, and is read again on the next call.
 */
#include "engine/audio/ClipLength.h"

#include <cstdint>
#include <map>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Forever.h"

namespace brakkovar {
namespace {

// Places in an Ogg page, and in the Vorbis header that is the first page's content.
constexpr std::size_t kSampleCountAt = 6;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kSampleRateAt = 12;

struct Lengths {
  std::map<std::string, float> seconds;
};

void Require(bool condition) {
  if (!condition) throw AssetError("not a whole Ogg Vorbis file");
}

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  Require(at + size <= bytes.size());
  std::uint64_t number = 0;
  // Goes from the last byte to the first: 44 AC 00 00 in hexadecimal gives 0xAC44, or 44100. The
  // cast keeps bytes above 127 from turning negative.
  for (std::size_t i = size; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  return number;
}

// Takes the first page off `rest`, and returns its content.
std::string_view TakePage(std::string_view& rest) {
  Require(rest.starts_with("OggS"));
  const std::size_t segments = LittleEndian(rest, kSegmentCountAt, 1);
  const std::size_t headerSize = kSegmentCountAt + 1 + segments;
  std::size_t size = 0;
  // The content's size is the sum of the segment sizes: 255, 255 and 10 give 520 bytes after a
  // header of 30.
  for (std::size_t at = kSegmentCountAt + 1; at < headerSize; ++at) size += LittleEndian(rest, at, 1);
  Require(headerSize + size <= rest.size());
  const std::string_view content = rest.substr(headerSize, size);
  rest.remove_prefix(headerSize + size);
  return content;
}

float Measure(std::string_view rest) {
  const std::string_view header = TakePage(rest);
  const std::uint64_t rate = LittleEndian(header, kSampleRateAt, sizeof(std::uint32_t));
  Require(header.starts_with("\1vorbis") && rate > 0);
  std::uint64_t samples = 0;
  // The count is a running total, so each page replaces the one before: 441000 on the last page at
  // a rate of 44100 is 10 seconds.
  for (; !rest.empty(); TakePage(rest)) samples = LittleEndian(rest, kSampleCountAt, sizeof samples);
  return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

float ClipSeconds(const std::string& clip) {
  auto& known = Forever<Lengths>().seconds;
  if (!known.contains(clip)) {
    const std::string bytes = Assets::Read(clip);
    known.emplace(clip, Reading(clip, [&] { return Measure(bytes); }));
  }
  return known.at(clip);
}

}  // namespace brakkovar
