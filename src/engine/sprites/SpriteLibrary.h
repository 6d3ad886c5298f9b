// The pictures of assets/Sprites/, by name. Their pixels are read only when one is first drawn: the small
// ones go onto shared atlas pages in the order in which they are wanted, whatever their folder, and each
// large one gets a texture of its own, which goes again once it has not been drawn for a few seconds. None
// outlast the scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace brakkovar {

class Texture;

struct Picture {
  std::string name;
  std::string path;
  glm::ivec2 pixels{0};
  float density = 2;  // pixels a unit
  Vec4 border{0};     // left, bottom, right and top of a nine-slice picture, in units

  Vec2 Size() const { return Vec2(pixels) / density; }
};

struct PictureOnTexture {
  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
};

class SpriteLibrary {
 public:
  static bool Has(std::string_view name);
  // Throws AssetError for an unknown name or a file that is no picture.
  static const Picture& Named(std::string_view name);
  static const PictureOnTexture& Load(const Picture& picture);
};

}  // namespace brakkovar
