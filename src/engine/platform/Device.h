// What is known of the machine. Without a window the graphics facts are those of a plain OpenGL ES 3 device.
#pragma once

#include <optional>
#include <string>

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(GraphicsApi, OpenGLES2, OpenGLES3, Other);

struct DeviceFacts {
  std::string model;
  std::string name;
  std::string type;
  std::string operatingSystem;
  std::string processorType;
  int processorCount = 0;
  int systemMemoryMb = 0;

  GraphicsApi graphicsApi = GraphicsApi::OpenGLES3;
  std::string graphicsVersion = "OpenGL ES 3.0";
  std::string graphicsName;
  std::string graphicsVendor;
  int graphicsId = 0;  // OpenGL ES tells neither id
  int graphicsVendorId = 0;
  int graphicsMemoryMb = 0;  // nor this: it is estimated from the system's memory
  int maxTextureSize = 2048;
};

class Device {
 public:
  static DeviceFacts Facts();
  // 32 hexadecimal digits that stay the same on this machine.
  static std::string UniqueId();
  // Whether any network besides the loopback is up. Opens no connection.
  static bool IsNetworkReachable();
  // For tests and tools, whose results must not depend on the machine.
  static void AssumeNetworkReachable(bool reachable) { assumedReachable = reachable; }

 private:
  static inline std::optional<bool> assumedReachable;
};

}  // namespace brakkovar
