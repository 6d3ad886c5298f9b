/*
 * Draws two overlays as labels on the screen: a frame rate averaged over short windows of real
 * time, and two columns of facts about the device. The rate's window opens at start, gathers
 * frames and begins anew as soon as a rate is computed, so drawing just repeats the last result.
 * The device facts are read afresh at each draw.
 */
#include "ui/debug/DebugOverlays.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace brakkovar {
namespace {

constexpr Color kRateColor{1, 0, 0, 1};
constexpr float kRatePixels = 20;
constexpr Rect kRateArea{10, 10, 200, 200};

constexpr float kLeftColumn = 100;
constexpr float kRightColumn = 500;
constexpr Vec2 kFactSize{400, 200};

}  // namespace

BRAK_COMPONENT(ShowFPS);
BRAK_COMPONENT(ShowSystemInfo);

void ShowFPS::Describe(Fields& fields) {
  ScreenLabels::Describe(fields);
  BRAK_FIELDS(fields, f_UpdateInterval);
}

std::string ShowFPS::Text() const {
  return fmt::format("FPS:{:.2f}", f_Fps);
}

void ShowFPS::OnStart() {
  f_LastInterval = Time::RealNow();
  GetNode().KeepAcrossScenes();
}

void ShowFPS::OnFrame() {
  const double elapsed = Time::RealNow() - f_LastInterval;
  // The frame in which it starts has taken no time yet.
  if (elapsed > 0) ++i_Frames;
  // Until the window is longer than f_UpdateInterval the previous rate stands; before the first
  // window ends it reads 0.00.
  if (elapsed <= f_UpdateInterval) return;
  // Dividing by the time that really elapsed, not by the interval, keeps the rate right when a
  // frame overshoots: 31 frames in 0.517 s give about 60. The exchange also restarts the count.
  f_Fps = std::exchange(i_Frames, 0) / elapsed;
  f_LastInterval = Time::RealNow();
}

void ShowFPS::OnGui() {
  labelColor = kRateColor;
  labelPixels = kRatePixels;
  Write(kRateArea, Text());
}

void ShowSystemInfo::Describe(Fields& fields) {
  ScreenLabels::Describe(fields);
  BRAK_FIELDS(fields, eachY);
}

void ShowSystemInfo::OnGui() {
  const DeviceFacts device = Device::Facts();
  labelColor = kBlack;
  WriteColumn(kRightColumn,
              {"Device model:" + device.model, "Device name:" + device.name, "Device type:" + device.type,
               fmt::format("Graphics id:{}", device.graphicsId), "Graphics name:" + device.graphicsName,
               "Graphics API:" + EnumName(device.graphicsApi), "Graphics vendor:" + device.graphicsVendor});
  WriteColumn(kLeftColumn,
              {fmt::format("Graphics vendor id:{}", device.graphicsVendorId),
               "Graphics version:" + device.graphicsVersion,
               fmt::format("Graphics memory (MB):{}", device.graphicsMemoryMb),
               fmt::format("Processors:{}", device.processorCount), "Processor type:" + device.processorType,
               fmt::format("System memory (MB):{}", device.systemMemoryMb)});
}

void ShowSystemInfo::WriteColumn(float x, std::initializer_list<std::string> facts) {
  Rect area{x, 0, kFactSize.x, kFactSize.y};
  for (const std::string& fact : facts) {
    Write(area, fact);
    // With eachY at 80, the seven facts of the right column start at 0, 80 and so on to 480.
    area.y += eachY;
  }
}

}  // namespace brakkovar
