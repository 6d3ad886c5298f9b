// One car's row of the ranking table.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;

class GameRankItem : public Component {
 public:
  static constexpr float kNoTime = -1;

  void SetData(int rank, int carId, float useTime, bool isPlayer);

  void Describe(Fields& fields) override;

 private:
  Ref<GlyphonTextMesh> rankIndexText;
  Ref<GlyphonTextMesh> nameText;
  Ref<GlyphonTextMesh> timeText;
  Ref<GlyphonTextMesh> unFinishText;
  Ref<Sprite> iconSprite;
  Ref<Node> particleGO;  // marks the player's row
};

}  // namespace brakkovar
