// One mission's line on the briefing.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;

class TaskItem : public Component {
 public:
  void SetIcon(std::string_view spriteName);
  void SetContentText(std::string text);
  // Sets the node either way, so a line that is filled again for another mission needs this call
  // with false as well as with true.
  void SetGetImage(bool done) { GetImage->SetActive(done); }

  void Describe(Fields& fields) override;

 private:
  Ref<Sprite> IconImage;
  Ref<GlyphonTextMesh> ContentText;
  Ref<Node> GetImage;
};

}  // namespace brakkovar
