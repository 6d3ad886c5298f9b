// Shows the rewards of one day of the streak: as many of them as it has cells.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class ParticleSystem;
class Sprite;

class SignInItem : public Component {
 public:
  void Init(int day);
  void GetedReward(bool received) { GetedImage->SetActive(received); }
  void PlayParticleEffect(int day);

  void Describe(Fields& fields) override;

 private:
  Ref<GlyphonTextMesh> DayText;
  std::vector<Ref<Sprite>> IconImages;  // the parent of each is its cell
  std::vector<Ref<GlyphonTextMesh>> CountTexts;
  Ref<Node> GetedImage;
  Ref<ParticleSystem> ParticleEffect0;
  Ref<ParticleSystem> ParticleEffect1;
  Ref<ParticleSystem> ParticleEffect2;
};

}  // namespace brakkovar
