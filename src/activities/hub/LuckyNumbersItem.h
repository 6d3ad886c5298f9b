// The prize of one lucky number. It can be claimed once for each time that its flag is raised.
#pragma once

#include "data/enums/LuckyNumbersType.h"
#include "data/tables/Reward.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class ParticleSystem;
class Sprite;

class LuckyNumbersItem : public Component {
 public:
  enum class BtnState { UnFinishState, ReciveState };

  void Init(int id);
  // Reads the number's flag in the save, and clears it.
  bool GetBtnState() const;
  void SetBtnState();
  void OnClick();

  void Describe(Fields& fields) override;

 private:
  void ShowState(BtnState state);

  Ref<ParticleSystem> uiJiangLiPs;
  Ref<Node> uiFangkuangPs;  // shown while the prize is waiting
  Ref<Sprite> iconImage;
  Ref<GlyphonTextMesh> numberText;
  Ref<GlyphonTextMesh> awardCount;
  Ref<GlyphonTextMesh> desc;
  Ref<Node> greenBtnImage;   // not yet
  Ref<Node> yellowBtnImage;  // claim

  LuckyNumbersType luckyNumbersType = LuckyNumbersType::One;
  BtnState curBtnState = BtnState::UnFinishState;
  Reward award;
};

}  // namespace brakkovar
