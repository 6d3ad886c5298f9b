#include "engine/platform/Device.h"

#include <fstream>
#include <random>

#include <GLES3/gl3.h>
#include <SDL_cpuinfo.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"

namespace brakkovar {
namespace {

std::string FirstLine(const char* path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return std::string(Trim(line));
}

std::string GlText(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

void AddGraphicsFacts(DeviceFacts& facts) {
  facts.graphicsVersion = GlText(GL_VERSION);
  facts.graphicsName = GlText(GL_RENDERER);
  facts.graphicsVendor = GlText(GL_VENDOR);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
}

std::string StoredRandomId() {
  constexpr std::string_view kKey = "DeviceId";
  if (Preferences::GetString(kKey).empty()) {
    std::random_device chance;
    Preferences::SetString(kKey,
                           fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance()));
  }
  return Preferences::GetString(kKey);
}

}  // namespace

DeviceFacts Device::Facts() {
  constexpr int kSystemMemoryPerGraphicsMemory = 4;
  utsname system{};
  uname(&system);
  const std::string product = FirstLine("/sys/class/dmi/id/product_name");

  DeviceFacts facts{.model = product.empty() ? "PC" : product,
                    .name = system.nodename,
                    .type = "Desktop",
                    .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
                    .processorType = system.machine,
                    .processorCount = SDL_GetCPUCount(),
                    .systemMemoryMb = SDL_GetSystemRAM()};
  facts.graphicsMemoryMb = facts.systemMemoryMb / kSystemMemoryPerGraphicsMemory;
  if (Window::IsOpen()) AddGraphicsFacts(facts);
  return facts;
}

std::string Device::UniqueId() {
  constexpr std::size_t kDigits = 32;
  const std::string machineId = FirstLine("/etc/machine-id");
  // Hashed with the game's name, because the machine's own id must not leave the machine.
  return Crypto::Hash((machineId.empty() ? StoredRandomId() : machineId) + "Brakkovar").substr(0, kDigits);
}

bool Device::IsNetworkReachable() {
  if (assumedReachable) return *assumedReachable;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool isUp = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    reachable |= isUp && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(interfaces);
  return reachable;
}

}  // namespace brakkovar
