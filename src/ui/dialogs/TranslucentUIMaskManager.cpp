/*
 * Turns a dialog type's row in the table into the look of two sprites, a picture and a black veil.
 * Init must run before Show, since it publishes the instance and works out the scale at which the
 * picture covers the screen. The chosen look is kept in members, so a type without a backdrop
 * entry repeats the last one.
 */
#include "ui/dialogs/TranslucentUIMaskManager.h"

#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "ui/layout/ScreenCover.h"

namespace brakkovar {

BRAK_COMPONENT(TranslucentUIMaskManager);

void TranslucentUIMaskManager::Describe(Fields& fields) {
  BRAK_FIELDS(fields, blackBg, imgBG, hideColor, showColor);
}

void TranslucentUIMaskManager::Init() {
  PublishInstance();
  GetNode().SetActive(true);
  GetNode().SetLocalPosition(kZero);
  blackBg->GetNode().SetActive(false);
  imgBG->GetNode().SetActive(false);
  diffScreenScale = ScreenCover::ScaleFor(imgBG->Size());
}

void TranslucentUIMaskManager::Show(UISceneModuleType dialogType, float showTime) {
  const DialogKind* kind = FindDialogKind(dialogType);
  bool mirrored = false;
  if (kind != nullptr && kind->backdrop) {
    const int tier = kind->backdrop->tier;
    maskType = kind->backdrop->sprite;
    mirrored = kind->backdrop->mirrored;
    sortingOrder = TierBackdropOrder(tier);
    color = tier > 0 ? showColor : hideColor;
    // At tier 0 the layer stays, so the backdrop fades out where it last lay.
    if (tier > 0) layer = TierLayer(tier);
  }

  imgBG->GetNode().SetActive(maskType != MaskType::BlackBG);
  blackBg->GetNode().SetActive(maskType != MaskType::ImageBG);
  if (maskType == MaskType::ImageBG) {
    Fade(*imgBG, "ImageBgTween", showTime);
  } else {
    // With Both, only the veil is changed: when ShopSecondSure opens over Shop, the picture stays
    // at tier 3 and the veil comes in at tier 4.
    Fade(*blackBg, "BlackBgTween", showTime);
  }
  imgBG->GetNode().SetLocalScale({mirrored ? -diffScreenScale : diffScreenScale, diffScreenScale, 0});
}

void TranslucentUIMaskManager::SetLayer(int veilLayer) {
  blackBg->GetNode().SetLayer(veilLayer);
}

void TranslucentUIMaskManager::Fade(Sprite& sprite, const std::string& tweenId, float seconds) {
  sprite.SetSortingOrder(sortingOrder);
  sprite.GetNode().SetLayer(layer);
  // Ends a fade still running under this id, which would otherwise go on writing the same colour.
  Tween::Kill(tweenId);
  Tween::To(sprite, sprite.color, color, seconds).Id(tweenId);
}

}  // namespace brakkovar
