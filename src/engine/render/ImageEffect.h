// A component beside a Camera that reworks the picture once that camera has drawn. Several effects run in the
// order of the node's components.
//
//   void Blur::OnRenderImage(const RenderTarget& source, const RenderTarget& destination) {
//     const TemporaryTarget small(source.Width() / 8, source.Height() / 8);
//     Blit(source, small);
//     material.SetTexture("_BlurTex", small);
//     Blit(source, destination, material, 1);
//   }
#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class ImageEffect : public Component {
 public:
  // False while the effect would leave the picture as it is. It is then skipped, and costs nothing.
  virtual bool AltersImage() const = 0;
  // Must fill the whole of `destination`.
  virtual void OnRenderImage(const RenderTarget& source, const RenderTarget& destination) = 0;
  // Whether the effect can also work in place, given one target as both: it then reads the picture only by
  // `Blit` without a material, and lays its own over it. That spares a copy of the whole picture.
  virtual bool WorksInPlace() const { return false; }
};

}  // namespace brakkovar
