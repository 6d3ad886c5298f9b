/*
 * Draws a full-screen blur whose strength climbs a little each frame while it is on and falls back
 * when it is off. OnFrame moves IntensityChangeValue, AltersImage reports whether that value would
 * change the picture, and OnRenderImage hands it to the shader.
 */
#include "race/camera/CameraMotionBlurEffects.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"

namespace brakkovar {

BRAK_COMPONENT(CameraMotionBlurEffects);

void CameraMotionBlurEffects::Describe(Fields& fields) {
  BRAK_FIELDS(fields, EnableEffect, isTurnOn, IterationNumber, Intensity, OffsetX, OffsetY,
              IntensityChangeDelta);
}

void CameraMotionBlurEffects::OnStart() {
  PublishInstance();
  CurShader = Shader::Find("Custom/CameraMotionBlurShader");
  // With EnableEffect cleared, TurnOnEffect and OnFrame return at once, so the strength stays at
  // zero.
  if (!Graphics::SupportsImageEffects()) EnableEffect = isTurnOn = false;
}

void CameraMotionBlurEffects::TurnOnEffect() {
  if (!EnableEffect) return;
  isTurnOn = true;
  // A new blur starts from nothing, even if the last one is still fading.
  IntensityChangeValue = 0;
}

void CameraMotionBlurEffects::OnFrame() {
  if (!EnableEffect) return;
  const float step = isTurnOn ? IntensityChangeDelta : -IntensityChangeDelta;
  IntensityChangeValue = std::clamp(IntensityChangeValue + step, 0.0F, Intensity);
}

bool CameraMotionBlurEffects::AltersImage() const {
  // The clamp in OnFrame lands on exactly zero, so this comparison is reliable. OnRenderImage
  // dereferences CurShader unchecked and relies on this test.
  return CurShader != nullptr && EnableEffect && IntensityChangeValue != 0;
}

void CameraMotionBlurEffects::OnRenderImage(const RenderTarget& source, const RenderTarget& destination) {
  Material material(*CurShader);
  material.SetFloat("_IterationNumber", IterationNumber);
  material.SetFloat("_Value", IntensityChangeValue);
  material.SetFloat("_Value2", OffsetX);
  material.SetFloat("_Value3", OffsetY);
  material.SetVector("_ScreenResolution", Vec4(source.Width(), source.Height(), 0, 0));
  Blit(source, destination, material);
}

}  // namespace brakkovar
