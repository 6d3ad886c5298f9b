// Shows a picture of the sprite library: plain, nine-sliced when the picture has a border, tiled or clipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"

namespace brakkovar {

struct Picture;

class Sprite : public Renderer {
 public:
  // How the picture takes a size that is not its own. Fit keeps its shape and stays inside.
  BRAK_NESTED_ENUM(Sizing, Stretch, Tile, Fit);

  std::string SpriteName() const;
  // An unknown name is a logged error and changes nothing; an empty one shows nothing.
  void SetSprite(std::string_view name);

  // Unless it is set, the size is the picture's own.
  Vec2 Size() const;
  void SetSize(Vec2 value) { size = value; }
  // Less than the size for a picture that is fitted into it.
  Vec2 DrawnSize() const;

  void Submit(DrawList& list) override;
  void Describe(Fields& fields) override;

  Color color = kWhite;
  // The part that shows, in shares of the size from the bottom left.
  Rect clip{0, 0, 1, 1};

 private:
  const Picture* sprite = nullptr;
  std::optional<Vec2> size;
  Vec2 pivot{0.5F};  // the point that lies on the node, in shares from the bottom left
  Sizing sizing = Sizing::Stretch;
};

void ReadField(const FieldSource& source, const Picture*& field);

}  // namespace brakkovar
