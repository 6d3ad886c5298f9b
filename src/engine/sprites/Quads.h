// What sprites and texts do alike with their upright rectangles.
#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace brakkovar {

class Node;

inline constexpr int kQuadCorners = 4;

// The corners go lower right, lower left, upper left, upper right. `area` starts at its bottom left and `uv`
// at its top left.
void AppendQuad(std::vector<QuadVertex>& vertices, const Rect& area, const Rect& uv, const Color& top,
                const Color& bottom);
void PaintQuads(std::span<QuadVertex> vertices, const Color& top, const Color& bottom);

// Whether the camera sees any of a rectangle given in the node's space.
bool IsInView(const DrawList& list, const Node& node, const Rect& area);

// Adds quads given in the node's space, with the node moved to the nearest pixel: glyphs stay crisp that way.
void AddQuadsOnPixels(DrawList& list, const Node& node, std::span<const QuadVertex> vertices,
                      const Texture& texture, const Material* material, float opacity = 1);

}  // namespace brakkovar
