// An optional full-screen blur whose strength ramps up and down.
#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

struct Shader;

class CameraMotionBlurEffects : public ImageEffect, public SceneInstance<CameraMotionBlurEffects> {
 public:
  void TurnOnEffect();
  // Leaves the current strength as it is; OnFrame then lowers it step by step, so the blur fades
  // out.
  void TurnOffEffect() { isTurnOn = false; }

  bool AltersImage() const override;
  void OnRenderImage(const RenderTarget& source, const RenderTarget& destination) override;
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  bool EnableEffect = false;
  bool isTurnOn = false;
  const Shader* CurShader = nullptr;
  float IterationNumber = 15;
  // The ceiling of the ramp. At the default delta it takes about 125 frames to reach, as 0.125 /
  // 0.001.
  float Intensity = 0.125F;
  float OffsetX = 0.5F;
  float OffsetY = 0.5F;
  float IntensityChangeDelta = 0.001F;  // a frame
  // The present strength, kept between zero and Intensity.
  float IntensityChangeValue = 0;
};

}  // namespace brakkovar
