// The text of the dialogs: one mesh of glyphs with a vertical gradient, a drop shadow and an outline made of
// offset copies. However much changes in a frame, the mesh is rebuilt once; colours change in place.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Font.h"

namespace brakkovar {

struct TextLayout;

class GlyphonTextMesh : public Renderer {
 public:
  // An upper anchor puts the middle of the first line on the node, and a lower one the middle of the last.
  BRAK_NESTED_ENUM(TEXT_ANCHOR, UpperLeft, UpperRight, UpperCenter, MiddleLeft, MiddleRight, MiddleCenter,
                   LowerLeft, LowerRight, LowerCenter);
  BRAK_NESTED_ENUM(TEXT_ALIGNMENT, left, right, center);
  enum class TEXT_COMPONENT { Main, Shadow, Outline };

  // Line breaks may also be written as a backslash and an 'n'.
  const std::string& Text() const { return properties.text; }
  // With a LineOfNum above 1, the text loses its own line breaks and is wrapped to that many units.
  void SetText(std::string value);
  void SetText(int number) { SetText(std::to_string(number)); }
  int LineOfNum() const { return properties.lineOfNum; }
  void SetLineOfNum(int value) { properties.lineOfNum = value; }

  Font& FontType() const { return *properties.font; }
  void SetFontType(Font& value);
  const std::shared_ptr<Material>& CustomFillMaterial() const { return properties.customFillMaterial; }
  void SetCustomFillMaterial(const std::shared_ptr<Material>& value) {
    Change(properties.customFillMaterial, value);
  }
  // The size for which the glyphs are rasterised; they are then scaled to Size. It follows Size, which is
  // sharpest, until it is set: larger suits a text whose node is scaled up.
  int FontSize() const { return properties.fontSize.value_or(static_cast<int>(Size())); }
  void SetFontSize(int value) { Change(properties.fontSize, std::optional(value)); }
  float Size() const { return properties.size; }
  void SetSize(float value) { Change(properties.size, value); }
  int OrderInLayer() const { return SortingOrder(); }
  void SetOrderInLayer(int value) { SetSortingOrder(value); }

  TEXT_ANCHOR Textanchor() const { return properties.textAnchor; }
  void SetTextanchor(TEXT_ANCHOR value) { Change(properties.textAnchor, value); }
  TEXT_ALIGNMENT Textalignment() const { return properties.textAlignment; }
  void SetTextalignment(TEXT_ALIGNMENT value) { Change(properties.textAlignment, value); }
  float Spacing() const { return properties.spacing; }
  void SetSpacing(float value) { Change(properties.spacing, value); }
  float LineSpacing() const { return properties.lineSpacing; }
  void SetLineSpacing(float value) { Change(properties.lineSpacing, value); }

  const Color& FontColorTop() const { return properties.fontColorTop; }
  void SetFontColorTop(const Color& value) { SetColor(value, FontColorBottom()); }
  const Color& FontColorBottom() const { return properties.fontColorBottom; }
  void SetFontColorBottom(const Color& value) { SetColor(FontColorTop(), value); }
  void SetColor(const Color& top, const Color& bottom);
  void SetColor(const Color& color) { SetColor(color, color); }

  // The shadow's distance and the outline's width are in tenths of the size.
  bool EnableShadow() const { return properties.enableShadow; }
  void SetEnableShadow(bool value) { Change(properties.enableShadow, value); }
  const Color& ShadowColor() const { return properties.shadowColor; }
  void SetShadowColor(const Color& value);
  Vec3 ShadowDistance() const { return properties.shadowDistance; }
  void SetShadowDistance(Vec3 value) { Change(properties.shadowDistance, value); }

  bool EnableOutline() const { return properties.enableOutline; }
  void SetEnableOutline(bool value) { Change(properties.enableOutline, value); }
  const Color& OutlineColor() const { return properties.outlineColor; }
  void SetOutlineColor(const Color& value);
  float OutLineWidth() const { return properties.outLineWidth; }
  void SetOutLineWidth(float value) { Change(properties.outLineWidth, value); }
  // Eight copies make the outline, in place of four.
  bool HighQualityOutline() const { return properties.highQualityOutline; }
  void SetHighQualityOutline(bool value) { Change(properties.highQualityOutline, value); }

  // The room that the text takes, in the node's units.
  Vec2 Extent();
  void RefreshMesh();
  void RefreshMeshEditor() { RefreshMesh(); }
  void FontTexureRebuild() { isDirty = true; }
  // Of the last rebuild: four for each character of the shadow, of each outline copy and of the text itself.
  std::span<const QuadVertex> Vertices() const { return vertices; }
  int GetVertexCount() const { return static_cast<int>(vertices.size()); }

  void Submit(DrawList& list) override;
  void Describe(Fields& fields) override;

  float opacity = 1;  // fades all passes together

 private:
  struct TextProperties {
    std::string text = "Hello World!";
    Font* font = &Font::Load();
    // Draws the main pass. Its fill texture lies in the text's units, from the start of the first baseline.
    std::shared_ptr<Material> customFillMaterial;
    std::optional<int> fontSize;
    float size = 16;
    int lineOfNum = 0;
    float maxWidth = 0;  // a wider text is set smaller; 0 for no limit
    TEXT_ANCHOR textAnchor = TEXT_ANCHOR::MiddleCenter;
    TEXT_ALIGNMENT textAlignment = TEXT_ALIGNMENT::left;
    float spacing = 1;
    float lineSpacing = 1;
    Color fontColorTop = kWhite;
    Color fontColorBottom = kWhite;
    bool enableShadow = false;
    Color shadowColor = kBlack;
    Vec3 shadowDistance{0, -1, 0};
    bool enableOutline = false;
    Color outlineColor = kBlack;
    float outLineWidth = 0.3F;
    bool highQualityOutline = false;
  };

  struct Pass {
    TEXT_COMPONENT kind;
    Vec3 offset;  // in tenths of the size
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override { RefreshIfStale(); }

  template <class T>
  void Change(T& property, const T& value) {
    isDirty |= property != value;
    property = value;
  }

  void FollowFont();
  void RefreshIfStale();
  float RasterScale() const;
  void AppendPass(const TextLayout& layout, const Pass& pass);
  std::vector<Pass> PlanPasses() const;
  void Paint();

  TextProperties properties;
  bool updateAlwaysOnEnable = true;

  // The renderer's own material draws every pass, whatever font or fill material is set.
  bool dontOverrideMaterials = false;
  bool isDirty = true;
  float builtPixelsPerUnit = 0;
  Vec2 extent{0};
  std::vector<Pass> passes;
  std::vector<QuadVertex> vertices;
};

}  // namespace brakkovar
