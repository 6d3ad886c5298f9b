/*
 * Draws a day of the streak from the prizes that SignInPrize works out when Init runs. The
 * received mark and the particle effects are separate calls, left to the owner.
 */
#include "activities/signin/SignInItem.h"

#include "activities/rewards/ClaimEffects.h"
#include "activities/signin/SignInPrize.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(SignInItem);

void SignInItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, DayText, IconImages, CountTexts, GetedImage, ParticleEffect0, ParticleEffect1,
              ParticleEffect2);
}

void SignInItem::Init(int day) {
  DayText->SetText(fmt::format("Day {}", day));
  const std::vector<SignInPrize> prizes = SignInPrize::OfDay(day);
  for (std::size_t i = 0; i < IconImages.size(); ++i) {
    // With three cells and two prizes, the third cell is hidden whole. Prizes beyond the last cell
    // are not shown.
    IconImages[i]->GetNode().Parent()->SetActive(i < prizes.size());
    if (i >= prizes.size()) continue;
    IconImages[i]->SetSprite(prizes[i].Icon());
    CountTexts.at(i)->SetText(prizes[i].CountText());
  }
}

void SignInItem::PlayParticleEffect(int day) {
  ShowEffect(*ParticleEffect0);
  // The last day of the streak adds two more effects to the usual one.
  if (day != SignInPrize::kStreakDays) return;
  ShowEffect(*ParticleEffect1);
  ShowEffect(*ParticleEffect2);
}

}  // namespace brakkovar
