// An authoring tool: builds a title as one tile for each character, centred on its node.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/sprites/Font.h"

namespace brakkovar {

class TitleTextGenerator : public Component {
 public:
  // Does nothing unless bApplyNow is set, which it clears.
  void RebuildText();

  void Describe(Fields& fields) override;

  std::string sTitleText = "标题";
  bool bApplyNow = false;

 private:
  Node& CreateTile(const std::string& name) const;
  void SetHorizontalPosition(const std::vector<Ref<Node>>& tiles) const;

  std::string imageTextBG;
  Font* fontTextFont = &Font::Load();
  int iFontSize = 45;
  float fCharSpacing = 2;
};

}  // namespace brakkovar
