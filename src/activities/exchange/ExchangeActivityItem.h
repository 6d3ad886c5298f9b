// One prize of the colour-egg exchange. Game items are granted at once, as often as the eggs allow. A real
// gift can be claimed once, while the server offers it, by leaving a phone number.
#pragma once

#include "activities/exchange/ExchangeActivityData.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class RewardTile;

class ExchangeActivityItem : public Component {
 public:
  void SetData(const ExchangeActivityData::DataStruct& row);
  void OnClick();
  // The player has left a phone number for the real gift.
  void InPutCallBack();

  void Describe(Fields& fields) override;

 private:
  bool CanExchange() const;
  void ExchangeForItems() const;

  Ref<GlyphonTextMesh> titleText;
  Ref<GlyphonTextMesh> priceText;
  Ref<GlyphonTextMesh> restText;
  Ref<GlyphonTextMesh> grayBtnText;
  Ref<RewardTile> tile;
  Ref<Node> GetBtn;
  Ref<Node> GrayBtn;

  ExchangeActivityData::DataStruct data;
};

}  // namespace brakkovar
