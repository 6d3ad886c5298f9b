/*
 * Lays out text in screen pixels and converts each vertex to the world through the camera being
 * drawn. Submit stores the draw list before it calls OnGui, and Write relies on that, so Write may
 * only be called from within OnGui.
 */
#include "engine/sprites/ScreenLabels.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/sprites/Font.h"
#include "engine/sprites/Quads.h"
#include "engine/sprites/TextLayout.h"

namespace brakkovar {

BRAK_COMPONENT(ScreenLabels);

void ScreenLabels::Submit(DrawList& list) {
  target = &list;
  OnGui();
}

void ScreenLabels::OnGui() {
  for (const auto& [area, text, color] : DebugDraw::Labels()) Write(area, text, color);
}

void ScreenLabels::Write(const Rect& area, std::string_view text, const Color& color) {
  Font& font = Font::Load();
  const TextStyle style{.size = labelPixels, .anchor = {0, 1}, .maxWidth = area.width};
  std::vector<QuadVertex> vertices;
  for (const PlacedGlyph& glyph : TextLayout::Of(DecodeUtf8(text), font, style, 1).glyphs) {
    AppendQuad(vertices, glyph.area, glyph.uv, color, color);
  }
  // The area counts down from the top and the screen up from the bottom. On a screen 1080 high, y
  // 100 with 16-pixel text gives 1080 - 100 - 8 = 972.
  const Vec3 origin = glm::round(Vec3(area.x, Screen::Size().y - area.y - labelPixels / 2, 1));
  for (QuadVertex& vertex : vertices) {
    vertex.position = target->GetCamera().ScreenToWorldPoint(vertex.position + origin);
  }
  target->AddWorldQuads(vertices, &font.GetTexture(), nullptr);
}

}  // namespace brakkovar
