/*
 * Divides a sprite into spans along each axis and draws one quad for each pairing of a column with
 * a row. Sliced or Tiled makes spans for the whole drawn size, Cut trims them to the clip together
 * with the share of the picture they show, and Submit joins them into quads. Naming a picture only
 * looks it up; its texture is asked for in Submit, once the sprite is known to be in view.
 */
#include "engine/sprites/Sprite.h"

#include <algorithm>

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/sprites/Quads.h"
#include "engine/sprites/SpriteLibrary.h"

namespace brakkovar {
namespace {

// A stretch of one axis of the sprite, and the share of the picture that it shows.
struct Span {
  // Places are measured from the left or bottom edge of the sprite, and shares run from 0 to 1 in
  // the same direction.
  float from;
  float to;
  float pictureFrom;
  float pictureTo;
};
using Spans = std::vector<Span>;

// The factor by which all four borders shrink when there is no room for them, so that corners stay round.
float BorderSqueeze(Vec2 size, Vec4 border) {
  // The borders go left, bottom, right, top, so an axis finds its low border at its own index and
  // its high one two further on.
  const Vec2 needed{border[0] + border[2], border[1] + border[3]};
  // Borders of 20 and 20 in a width of 20 give 0.5. The size must be above zero, which Submit
  // checks first.
  return 1 / std::max({1.0F, needed.x / size.x, needed.y / size.y});
}

Spans Sliced(float length, float natural, float lowBorder, float highBorder, float squeeze) {
  if (lowBorder + highBorder == 0) return {{0, length, 0, 1}};
  const float low = lowBorder * squeeze;
  const float high = length - highBorder * squeeze;
  // The shares use the full borders even when the places are squeezed, so a corner shrinks but
  // still shows whole. With length 300, picture 100 and borders of 20, the places split at 20 and
  // 280 and the shares at 0.2 and 0.8.
  return {{0, low, 0, lowBorder / natural},
          {low, high, lowBorder / natural, 1 - highBorder / natural},
          {high, length, 1 - highBorder / natural, 1}};
}

// The last tile overhangs, and is cut off with the clip.
Spans Tiled(float length, float natural) {
  Spans tiles;
  // A length of 250 with tiles of 100 gives three, the last from 200 to 300. The natural length
  // must be above zero, or the loop would not end.
  for (float from = 0; from < length; from += natural) tiles.push_back({from, from + natural, 0, 1});
  return tiles;
}

void Cut(Spans& spans, float from, float to) {
  // This also drops spans of no length, such as the middle of a squeezed sprite, which would
  // divide by zero below.
  std::erase_if(spans, [&](const Span& span) { return std::min(span.to, to) <= std::max(span.from, from); });
  for (Span& span : spans) {
    const Span whole = span;
    const auto pictureAt = [&](float place) {
      return Lerp(whole.pictureFrom, whole.pictureTo, (place - whole.from) / (whole.to - whole.from));
    };
    span = {std::max(whole.from, from), std::min(whole.to, to), pictureAt(from), pictureAt(to)};
  }
}

const Picture* PictureNamed(std::string_view name) {
  return name.empty() ? nullptr : &SpriteLibrary::Named(name);
}

}  // namespace

BRAK_COMPONENT(Sprite);

// An unknown name throws out of here, so reading the field fails; SetSprite guards the same lookup
// instead.
void ReadField(const FieldSource& source, const Picture*& field) {
  field = PictureNamed(source.value.AsText());
}

void Sprite::Describe(Fields& fields) {
  Renderer::Describe(fields);
  BRAK_FIELDS(fields, sprite, size, pivot, sizing, color, clip);
}

std::string Sprite::SpriteName() const {
  return sprite != nullptr ? sprite->name : "";
}

void Sprite::SetSprite(std::string_view name) {
  // The lookup throws before the assignment, so the picture shown so far stays.
  Guarded([&] { sprite = PictureNamed(name); }, [this] { return Whereabouts(this); });
}

Vec2 Sprite::Size() const {
  return size.value_or(sprite != nullptr ? sprite->Size() : Vec2(0));
}

Vec2 Sprite::DrawnSize() const {
  if (sizing != Sizing::Fit || sprite == nullptr) return Size();
  const Vec2 room = Size() / sprite->Size();
  // A 200 by 100 picture in a 100 by 100 space has factors 0.5 and 1; the smaller one gives 100 by
  // 50.
  return sprite->Size() * std::min(room.x, room.y);
}

void Sprite::Submit(DrawList& list) {
  if (sprite == nullptr || color.a <= 0) return;
  const Vec2 drawn = DrawnSize();
  const Vec2 corner = -drawn * pivot;
  if (drawn.x <= 0 || drawn.y <= 0) return;
  if (!IsInView(list, GetNode(), {corner.x, corner.y, drawn.x, drawn.y})) return;

  const float squeeze = BorderSqueeze(drawn, sprite->border);
  const auto spansAlong = [&](int axis, float clipStart, float clipLength) {
    const float natural = sprite->Size()[axis];
    Spans spans = sizing == Sizing::Tile
                      ? Tiled(drawn[axis], natural)
                      : Sliced(drawn[axis], natural, sprite->border[axis], sprite->border[axis + 2], squeeze);
    // Clamping both ends keeps a clip that reaches past the sprite from drawing outside it, and
    // cuts off the overhang of the last tile.
    Cut(spans, drawn[axis] * Clamp01(clipStart), drawn[axis] * Clamp01(clipStart + clipLength));
    return spans;
  };
  const Spans columns = spansAlong(0, clip.x, clip.width);
  // Loading after the view check spares the texture of a sprite that is out of sight. The call is
  // made at every drawing, as it also marks a picture with its own texture as still in use.
  const auto& [texture, uv] = SpriteLibrary::Load(*sprite);

  std::vector<QuadVertex> vertices;
  for (const Span& y : spansAlong(1, clip.y, clip.height)) {
    for (const Span& x : columns) {
      const Rect area{corner.x + x.from, corner.y + y.from, x.to - x.from, y.to - y.from};
      // Shares count from the bottom and uv from the top, so the upper end of the span gives the
      // start in v.
      const Rect part{uv.x + uv.width * x.pictureFrom, uv.y + uv.height * (1 - y.pictureTo),
                      uv.width * (x.pictureTo - x.pictureFrom), uv.height * (y.pictureTo - y.pictureFrom)};
      AppendQuad(vertices, area, part, color, color);
    }
  }
  list.AddQuads(vertices, texture.get(), SharedMaterial().get());
}

}  // namespace brakkovar
