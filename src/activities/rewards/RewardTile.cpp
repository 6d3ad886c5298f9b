/*
 * Fills a tile's icon and count. SetReward passes a reward's values to the counted SetPrize, where
 * 5 reads "x5".
 */
#include "activities/rewards/RewardTile.h"

#include "data/tables/Reward.h"
#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(RewardTile);

void RewardTile::Describe(Fields& fields) {
  BRAK_FIELDS(fields, icon, countText);
}

void RewardTile::SetReward(const Reward& reward) {
  SetPrize(reward.Icon(), reward.count);
}

void RewardTile::SetPrize(std::string_view iconName, int count) {
  icon->SetSprite(iconName);
  countText->SetText(fmt::format("x{}", count));
}

void RewardTile::SetPrize(std::string_view iconName) {
  icon->SetSprite(iconName);
  // Emptied and not left alone, or a tile used again would keep the count of its earlier prize.
  countText->SetText("");
}

}  // namespace brakkovar
