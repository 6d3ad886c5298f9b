// Something to draw into: the game's part of the window, or a picture on the device.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace brakkovar {

class Framebuffer : public Object {
 public:
  enum class Kind {
    Readable,  // a texture
    Canvas     // multisampled, with depth
  };

  enum class Alpha { AsWindow, Kept };

  explicit Framebuffer(const Rect& partOfWindow);
  Framebuffer(glm::ivec2 size, Kind kind, Alpha alpha = Alpha::AsWindow);
  ~Framebuffer() override;

  glm::ivec2 Origin() const { return origin; }
  glm::ivec2 Size() const { return size; }
  bool HasDepth() const { return depth != 0; }
  bool IsTexture() const { return texture != 0; }

  // Where the game's picture lies on it from now on. What overhangs is not drawn.
  void PlacePicture(glm::ivec2 corner, glm::ivec2 pictureSize);

  void Bind() const;
  void BindAsTexture() const;
  // Binds it too.
  void Clear(std::optional<Color> background, bool wipeDepth) const;
  // The two have one size; a canvas can only be copied to the origin.
  void CopyTo(const Framebuffer& destination) const { CopyTo(destination, size); }
  // Only this much of the bottom left corner.
  void CopyTo(const Framebuffer& destination, glm::ivec2 extent) const;
  // Bilinearly, from all of its picture to all of the other's. Not from a canvas.
  void StretchTo(const Framebuffer& destination) const;
  Image ReadPixels() const;

 private:
  glm::ivec2 origin{0, 0};
  glm::ivec2 size;
  unsigned id = 0;
  unsigned texture = 0;
  unsigned samples = 0;
  unsigned depth = 0;
};

}  // namespace brakkovar
