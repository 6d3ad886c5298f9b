// Two overlays for developers. No shipped scene holds them; their prefabs are in Debug/.
#pragma once

#include <string>

#include "engine/sprites/ScreenLabels.h"

namespace brakkovar {

// The frame rate, measured in real time.
class ShowFPS : public ScreenLabels {
 public:
  std::string Text() const;
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  float f_UpdateInterval = 0.5F;
  double f_LastInterval = 0;
  int i_Frames = 0;
  double f_Fps = 0;
};

// What is known of the device.
class ShowSystemInfo : public ScreenLabels {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnGui() override;
  void WriteColumn(float x, std::initializer_list<std::string> facts);

  float eachY = 80;
};

}  // namespace brakkovar
