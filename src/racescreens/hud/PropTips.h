// The small pop-up that shows which prop has just hit a rival or the player. It shows one tip at a time, and
// drops any that comes meanwhile.
#pragma once

#include "data/enums/PropType.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;

class PropTips : public Component, public SceneInstance<PropTips> {
 public:
  void ShowHit(PropType prop) { ShowTip(*typeHit, *hitSprite, prop); }
  void ShowBeHit(PropType prop) { ShowTip(*typeBeHit, *beHitSprite, prop); }
  void ShowUse(int carId, PropType prop);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { PublishInstance(); }

  bool IsShowing() const { return static_cast<bool>(curTransform); }
  void ShowTip(Node& variant, Sprite& icon, PropType prop);
  void ShowAnimate(Node& trans);
  void Recycle();

  Ref<Node> typeUseGO;
  Ref<Node> typeBeHit;
  Ref<Node> typeHit;
  Ref<Sprite> useSprite;
  Ref<Sprite> beHitSprite;
  Ref<Sprite> hitSprite;
  Ref<GlyphonTextMesh> useText;

  Ref<Node> curTransform;  // the variant on show
};

}  // namespace brakkovar
