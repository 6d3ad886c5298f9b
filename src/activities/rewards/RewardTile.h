// A prize as the player sees it: an icon and a count.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;
struct Reward;

class RewardTile : public Component {
 public:
  void SetReward(const Reward& reward);
  void SetPrize(std::string_view iconName, int count);
  // For a prize that is not counted.
  void SetPrize(std::string_view iconName);

  void Describe(Fields& fields) override;

 private:
  Ref<Sprite> icon;
  Ref<GlyphonTextMesh> countText;
};

}  // namespace brakkovar
