#include "race/camera/CameraEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"

namespace brakkovar {

BRAK_COMPONENT(CameraEffect);

void CameraEffect::Describe(Fields& fields) {
  BRAK_FIELDS(fields, RadialBlurShader, SampleDist, SampleStrength, centerX, centerY, isUse);
}

void CameraEffect::OnStart() {
  if (RadialBlurShader == nullptr) RadialBlurShader = Shader::Find("Quorvane/ImageEffect/Unlit/RadialBlur");
  if (RadialBlurShader == nullptr || !Graphics::SupportsImageEffects()) return SetEnabled(false);
  RadialBlurMaterial.emplace(*RadialBlurShader);
}

bool CameraEffect::AltersImage() const {
  return isUse && RadialBlurMaterial && SampleDist != 0 && SampleStrength != 0;
}

// Blurs a small copy of the picture, which is cheap, and blends that in toward the edges.
void CameraEffect::OnRenderImage(const RenderTarget& source, const RenderTarget& destination) {
  constexpr int kReduction = 8;
  constexpr int kBlurPass = 0;
  constexpr int kBlendPass = 1;
  constexpr int kLayOverPass = 2;

  Material& material = *RadialBlurMaterial;
  material.SetFloat("_SampleDist", SampleDist);
  material.SetFloat("_SampleStrength", SampleStrength);
  material.SetFloat("_CenterX", centerX);
  material.SetFloat("_CenterY", centerY);

  const TemporaryTarget small(source.Width() / kReduction, source.Height() / kReduction);
  const TemporaryTarget blurred(small.Width(), small.Height());
  Blit(source, small);
  Blit(small, blurred, material, kBlurPass);

  // A copy, so that the material does not keep a target that is gone after this frame.
  Material blend = material;
  blend.SetTexture("_BlurTex", blurred);
  if (&source.Buffer() != &destination.Buffer()) return Blit(source, destination, blend, kBlendPass);
  blend.alphaMode = Material::AlphaMode::Blend;
  Blit(source, destination, blend, kLayOverPass);
}

}  // namespace brakkovar
