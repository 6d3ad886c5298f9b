// One red envelope. The save knows it by its target level; one that the save does not list stays shut.
#pragma once

#include <vector>

#include "data/tables/Reward.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class ParticleSystem;
class Sprite;

class ClearanceRedPaperItem : public Component {
 public:
  void Init(int id);
  void OnClick();

  void Describe(Fields& fields) override;

 private:
  enum class State { NotYet, Claimable, Opened };

  void SetBtnState();
  void ShowState(State value);
  Routine IEPlayPs();

  Ref<Node> effects;  // holds the next four, which play in this order
  Ref<ParticleSystem> uiDianjiPs;
  Ref<ParticleSystem> uiHongbaoPs;
  Ref<ParticleSystem> uiJinagliPs;
  Ref<ParticleSystem> uiFangkuangPs;
  Ref<Node> getBtnTran;
  Ref<Node> beforeGetTran;
  Ref<Sprite> beforeGetSpite;
  Ref<Sprite> envelopeSprite;
  Ref<GlyphonTextMesh> targetLevelText;
  Ref<GlyphonTextMesh>
      noteText;  // what opens it: the target level won on the map, where replays do not count
  std::vector<Ref<Sprite>> awardTypeSprit;
  std::vector<Ref<GlyphonTextMesh>> awardCountText;

  std::vector<Reward> awards;
  int targetLevelId = 0;
  int index = 0;  // in the save's lists
  State state = State::NotYet;
};

}  // namespace brakkovar
