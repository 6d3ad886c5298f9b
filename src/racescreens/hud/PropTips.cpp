/*
 * Plays one of three pop-up variants, from ShowTip through ShowAnimate to Recycle. curTransform is
 * both the variant on show and the busy mark: it is set before the animation starts and cleared
 * when that completes.
 */
#include "racescreens/hud/PropTips.h"

#include "data/tables/ModelData.h"
#include "data/tables/PropConfigData.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr float kBurstScale = 2;
constexpr float kBurstSeconds = 0.1F;
constexpr float kSettleSeconds = 0.2F;
constexpr float kStaySeconds = 1;
constexpr float kVanishSeconds = 0.2F;

}  // namespace

BRAK_COMPONENT(PropTips);

void PropTips::Describe(Fields& fields) {
  BRAK_FIELDS(fields, typeUseGO, typeBeHit, typeHit, useSprite, beHitSprite, hitSprite, useText);
}

void PropTips::ShowUse(int carId, PropType prop) {
  // ShowTip checks this too, but by then the text of the tip on show would have been overwritten.
  if (IsShowing()) return;
  useText->SetText(ModelData::Instance().GetName(carId) + " used");
  ShowTip(*typeUseGO, *useSprite, prop);
}

void PropTips::ShowTip(Node& variant, Sprite& icon, PropType prop) {
  if (IsShowing()) return;
  icon.SetSprite(PropConfigData::Instance().GetIconName(prop));
  ShowAnimate(variant);
}

void PropTips::ShowAnimate(Node& trans) {
  curTransform = trans;
  trans.SetActive(true);
  trans.SetLocalScale(0);
  // The steps add up to 0.1 + 0.2 + 1 + 0.2 = 1.5 seconds, during which new tips are dropped.
  Tween::Sequence(*this)
      .Append(Tween::ScaleTo(trans, kBurstScale, kBurstSeconds))
      .Append(Tween::ScaleTo(trans, 1, kSettleSeconds))
      .Wait(kStaySeconds)
      .Append(Tween::ScaleTo(trans, 0, kVanishSeconds))
      .OnComplete([this] { Recycle(); });
}

void PropTips::Recycle() {
  curTransform->SetActive(false);
  curTransform = nullptr;
}

}  // namespace brakkovar
