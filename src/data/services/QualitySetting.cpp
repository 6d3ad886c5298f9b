/*
 * Sorts the device into a quality tier once Init is called, from its graphics API, memory and
 * processor count.
 */
#include "data/services/QualitySetting.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

namespace brakkovar {
namespace {

// A device with no more than one of these is of the middle tier.
constexpr int kModestVideoMemoryMb = 180;
constexpr int kModestSystemMemoryMb = 1024;
constexpr int kModestProcessorCount = 1;

}  // namespace

void QualitySetting::Init() {
  deviceQualityLevel = TierOf(Device::Facts());
}

DeviceQualityLevel QualitySetting::TierOf(const DeviceFacts& device) {
  // The version text can overrule the API: OpenGLES3 with "OpenGL ES 2.0" in the text is still
  // low.
  if (device.graphicsApi != GraphicsApi::OpenGLES3 ||
      ToLower(device.graphicsVersion).find("opengl es 2") != std::string::npos) {
    return DeviceQualityLevel::Low;
  }
  // The limits themselves count as modest: 1024 MB of system memory gives Middle.
  const bool isModest = device.graphicsMemoryMb <= kModestVideoMemoryMb ||
                        device.systemMemoryMb <= kModestSystemMemoryMb ||
                        device.processorCount <= kModestProcessorCount;
  return isModest ? DeviceQualityLevel::Middle : DeviceQualityLevel::High;
}

}  // namespace brakkovar
