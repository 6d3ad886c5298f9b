// Plain text in one colour.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/sprites/Font.h"
#include "engine/sprites/TextLayout.h"

namespace brakkovar {

class Label : public Renderer {
 public:
  // The width of the text as it is shown.
  float Width() const { return Layout().extent.x; }

  void Submit(DrawList& list) override;
  void Describe(Fields& fields) override;

  std::string text;
  Color color = kWhite;
  Font* font = &Font::Load();
  TextStyle style;

 private:
  TextLayout Layout() const;
};

}  // namespace brakkovar
