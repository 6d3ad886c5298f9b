// The radial blur that is drawn while the player's car is boosted.
#pragma once

#include <optional>

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

// Switches the blur on and off through isUse; the renderer's work depends on AltersImage.
class CameraEffect : public ImageEffect, public SceneInstance<CameraEffect> {
 public:
  void StartEffect() { isUse = true; }
  void StopEffect() { isUse = false; }

  // True only while the material exists, which OnRenderImage dereferences unchecked.
  bool AltersImage() const override;
  // OnRenderImage handles a shared buffer by blending over it.
  bool WorksInPlace() const override { return true; }
  void OnRenderImage(const RenderTarget& source, const RenderTarget& destination) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { PublishInstance(); }
  void OnStart() override;
  // Without the material AltersImage is false.
  void OnDisable() override { RadialBlurMaterial.reset(); }

  const Shader* RadialBlurShader = nullptr;
  std::optional<Material> RadialBlurMaterial;
  // Zero here or in SampleStrength turns the effect off.
  float SampleDist = 0.17F;
  float SampleStrength = 1.3F;
  float centerX = 0.5F;
  float centerY = 0.5F;
  bool isUse = false;
};

}  // namespace brakkovar
