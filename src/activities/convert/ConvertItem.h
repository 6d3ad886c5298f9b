// One recipe of the convert centre. Each press turns a fixed number of a fruit into one item.
#pragma once

#include "data/enums/ItemType.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class ParticleSystem;
class ProgressBarNoMask;
class Sprite;

class ConvertItem : public Component {
 public:
  void Init(int id);
  // Reads the counts in the save again.
  void InitData();
  bool IsReady() const { return convertFlag; }
  void ConvertOnClick();

  void Describe(Fields& fields) override;

 private:
  void SetProgress(float percent);
  void SetIconImage(std::string_view iconName);
  void SetFruitImage(std::string_view iconName);
  void SetTitleText(std::string title);
  void SetCountText(int count);
  void SetFruitCountText(int held, int needed);

  Ref<ParticleSystem> particle;
  Ref<ParticleSystem> OnClickParticle;
  Ref<Node> goConvertButton;
  Ref<Node> TipText;  // in place of the button while fruit is short
  Ref<Sprite> IconImage;
  Ref<Sprite> FruitImage;
  Ref<GlyphonTextMesh> TitleText;
  Ref<GlyphonTextMesh> CountText;
  Ref<GlyphonTextMesh> FruitCountText;
  Ref<ProgressBarNoMask> progress;

  int index = 0;
  int fruitCount = 0;
  int totalCount = 0;
  ItemType itemType = ItemType::Coin;
  ItemType fruitItemType = ItemType::Apple;
  bool convertFlag = false;
};

}  // namespace brakkovar
