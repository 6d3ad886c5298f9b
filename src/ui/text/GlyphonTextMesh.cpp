/*
 * Turns a string into textured quads and draws them. Change marks the mesh stale when a property
 * gets a new value; RefreshIfStale then lays the text out once and appends the same glyphs once
 * for each pass, from back to front, before Paint colours them. Every pass therefore has the same
 * number of vertices, and Paint and Submit find a pass by division alone. The passes and the
 * vertices must change together, as they do in RefreshMesh.
 */
#include "ui/text/GlyphonTextMesh.h"

#include <algorithm>
#include <array>

#include "engine/sprites/Quads.h"
#include "engine/sprites/TextLayout.h"
#include "ui/text/TextLayer.h"

namespace brakkovar {
namespace {

// By TEXT_ANCHOR and by TEXT_ALIGNMENT.
constexpr std::array<Vec2, 9> kAnchors{
    {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0.5F}, {1, 0.5F}, {0.5F, 0.5F}, {0, 0}, {1, 0}, {0.5F, 0}}};
// TEXT_ALIGNMENT lists right before center, so 1 comes before 0.5.
constexpr std::array<float, 3> kAlignments{0, 1, 0.5F};

constexpr float kOffsetUnit = 0.1F;  // of the size

std::u32string Unescaped(std::string_view text) {
  constexpr std::u32string_view kEscape = U"\\n";
  std::u32string characters = DecodeUtf8(text);
  for (auto at = characters.find(kEscape); at != std::u32string::npos; at = characters.find(kEscape, at)) {
    characters.replace(at, kEscape.size(), 1, '\n');
  }
  return characters;
}

}  // namespace

BRAK_COMPONENT(GlyphonTextMesh);

void GlyphonTextMesh::Describe(Fields& fields) {
  Renderer::Describe(fields);
  auto& [text, font, customFillMaterial, fontSize, size, lineOfNum, maxWidth, textAnchor, textAlignment,
         spacing, lineSpacing, fontColorTop, fontColorBottom, enableShadow, shadowColor, shadowDistance,
         enableOutline, outlineColor, outLineWidth, highQualityOutline] = properties;
  BRAK_FIELDS(fields, text, font, customFillMaterial, fontSize, size, lineOfNum, maxWidth, textAnchor,
              textAlignment, spacing, lineSpacing, fontColorTop, fontColorBottom, enableShadow, shadowColor,
              shadowDistance, enableOutline, outlineColor, outLineWidth, highQualityOutline, opacity,
              updateAlwaysOnEnable, dontOverrideMaterials);
}

void GlyphonTextMesh::OnCreate() {
  FollowFont();
  // The text from the fields has not been wrapped yet, so it goes the same way as one set by code.
  SetText(properties.text);
}

void GlyphonTextMesh::OnEnable() {
  if (updateAlwaysOnEnable) RefreshIfStale();
}

void GlyphonTextMesh::SetText(std::string value) {
  if (properties.lineOfNum > 1) {
    value = TextLayer::WarpWord(TextLayer::WithoutLineBreaks(std::move(value)), properties.lineOfNum);
  }
  Change(properties.text, value);
}

void GlyphonTextMesh::SetFontType(Font& value) {
  // This must come before the change: afterwards FontType is the new font, and the old one would
  // keep marking this mesh as stale.
  FontType().TextureRebuilt.Unsubscribe(*this);
  Change(properties.font, &value);
  FollowFont();
  if (!dontOverrideMaterials && !CustomFillMaterial()) SetSharedMaterial(nullptr);
}

void GlyphonTextMesh::FollowFont() {
  FontType().TextureRebuilt.Unsubscribe(*this);
  FontType().TextureRebuilt.Subscribe(*this, [this] { FontTexureRebuild(); });
}

void GlyphonTextMesh::SetColor(const Color& top, const Color& bottom) {
  properties.fontColorTop = top;
  properties.fontColorBottom = bottom;
  Paint();
}

void GlyphonTextMesh::SetShadowColor(const Color& value) {
  properties.shadowColor = value;
  Paint();
}

void GlyphonTextMesh::SetOutlineColor(const Color& value) {
  properties.outlineColor = value;
  Paint();
}

Vec2 GlyphonTextMesh::Extent() {
  RefreshIfStale();
  return extent;
}

void GlyphonTextMesh::RefreshIfStale() {
  // The density can change without any setter being called, so it is compared with that of the
  // last build.
  if (isDirty || builtPixelsPerUnit != LayoutPixelsPerUnit()) RefreshMesh();
}

void GlyphonTextMesh::RefreshMesh() {
  const TextStyle style{.size = properties.size,
                        .spacing = properties.spacing,
                        .lineSpacing = properties.lineSpacing,
                        .anchor = kAnchors.at(static_cast<std::size_t>(properties.textAnchor)),
                        .alignment = kAlignments.at(static_cast<std::size_t>(properties.textAlignment)),
                        .maxWidth = properties.maxWidth};
  builtPixelsPerUnit = LayoutPixelsPerUnit();
  const TextLayout layout =
      TextLayout::Of(Unescaped(Text()), FontType(), style, builtPixelsPerUnit * RasterScale());
  // Cleared after the layout, so that a TextureRebuilt raised while it was made does not cause a
  // second rebuild.
  isDirty = false;
  extent = layout.extent;

  passes = PlanPasses();
  vertices.clear();
  for (const Pass& pass : passes) AppendPass(layout, pass);
  Paint();
}

float GlyphonTextMesh::RasterScale() const {
  // A FontSize of 32 at a Size of 16 gives 2, so the glyphs get twice the pixels each way. The
  // check on Size avoids a division by zero.
  return properties.fontSize && Size() > 0 ? static_cast<float>(FontSize()) / Size() : 1;
}

void GlyphonTextMesh::AppendPass(const TextLayout& layout, const Pass& pass) {
  // With a layout size of 16, the default shadow distance of -1 lowers the copy by 1 * 16 * 0.1 =
  // 1.6 units.
  const Vec2 offset = pass.offset * layout.size * kOffsetUnit;
  for (const auto& [area, uv, unanchored] : layout.glyphs) {
    AppendQuad(vertices, {area.x + offset.x, area.y + offset.y, area.width, area.height}, uv, kWhite, kWhite);
    for (QuadVertex& corner : std::span(vertices).last(kQuadCorners)) {
      // Measured from the unanchored glyph, so that the anchor does not shift the fill texture.
      corner.uv2 = Vec2(corner.position) - Vec2(area.x, area.y) + unanchored;
    }
  }
}

// From the back to the front.
std::vector<GlyphonTextMesh::Pass> GlyphonTextMesh::PlanPasses() const {
  std::vector<Pass> planned;
  if (EnableShadow()) planned.push_back({TEXT_COMPONENT::Shadow, ShadowDistance()});
  if (EnableOutline()) {
    const int degreesApart = HighQualityOutline() ? 45 : 90;
    for (int degrees = 0; degrees < 360; degrees += degreesApart) {
      const Vec3 direction = AngleAxis(static_cast<float>(degrees), kForward) * kRight;
      planned.push_back({TEXT_COMPONENT::Outline, direction * OutLineWidth()});
    }
  }
  // The main pass is always planned, so a built mesh has at least one pass to divide by, and it is
  // always last, where Submit looks for it.
  planned.push_back({TEXT_COMPONENT::Main, kZero});
  return planned;
}

void GlyphonTextMesh::Paint() {
  for (std::size_t i = 0; i < passes.size(); ++i) {
    // Ten glyphs with a shadow and four outline copies make 6 passes and 240 vertices, so 40 each.
    // Before the first build there are no passes, and the loop never gets to divide by zero.
    const std::size_t passLength = vertices.size() / passes.size();
    const auto quads = std::span(vertices).subspan(i * passLength, passLength);
    if (passes[i].kind == TEXT_COMPONENT::Main) {
      PaintQuads(quads, FontColorTop(), FontColorBottom());
    } else {
      const Color& color = passes[i].kind == TEXT_COMPONENT::Shadow ? ShadowColor() : OutlineColor();
      PaintQuads(quads, color, color);
    }
  }
}

void GlyphonTextMesh::Submit(DrawList& list) {
  RefreshIfStale();
  // Wherever the anchor is, the text lies within its own extent of the node.
  if (opacity <= 0 || !IsInView(list, GetNode(), {-extent.x, -extent.y, 2 * extent.x, 2 * extent.y})) return;

  const std::size_t mainLength = vertices.size() / passes.size();
  const auto add = [&](std::span<const QuadVertex> quads, const Material* material, float alpha) {
    AddQuadsOnPixels(list, GetNode(), quads, FontType().GetTexture(), material, alpha);
  };
  const Material* own = SharedMaterial().get();
  // The fill material is for the main pass alone; the copies then get none, not even the
  // renderer's own.
  const Material* fill = dontOverrideMaterials ? nullptr : CustomFillMaterial().get();
  // The copies overlap, so they must fade sooner than the text itself.
  add(Vertices().first(vertices.size() - mainLength), fill != nullptr ? nullptr : own,
      opacity * opacity * opacity);
  add(Vertices().last(mainLength), fill != nullptr ? fill : own, opacity);
}

}  // namespace brakkovar
