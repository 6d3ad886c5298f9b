// How much the device can take. Only the high tier animates dialogs, and the low tier drops particles.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

struct DeviceFacts;

BRAK_ENUM(DeviceQualityLevel, High, Middle, Low);

class QualitySetting {
 public:
  static inline DeviceQualityLevel deviceQualityLevel = DeviceQualityLevel::High;

  // Decides the tier from the device.
  static void Init();
  static DeviceQualityLevel TierOf(const DeviceFacts& device);
  static bool IsHighQuality() { return deviceQualityLevel == DeviceQualityLevel::High; }
};

}  // namespace brakkovar
