/*
 * Builds the disc's prize sectors and turns disc and pointer together. SetAngle works out the
 * pointer from the disc's angle alone, so neither time nor the angle before matters.
 */
#include "activities/draws/WheelDisc.h"

#include "activities/rewards/RewardTile.h"
#include "data/tables/TurnplateData.h"
#include "engine/scene/Prefab.h"

namespace brakkovar {
namespace {

// A peg pushes the pointer over the last degrees before it, and lets it swing back over the first few after.
constexpr float kPushDegrees = 7;
constexpr float kSwingBackDegrees = 5;
constexpr float kPointerDeflection = -28;

// Pegs stand halfway between slots, at 22.5 degrees and then every 45. With the disc at 20 the
// next peg is 2.5 away, so the pointer is at -28 * (1 - 2.5 / 7) = -18. On a slot's own angle it
// is at 0.
float PointerAngle(float discAngle) {
  const float pastPeg = std::remainder(discAngle - WheelDisc::perAwardAngle / 2, WheelDisc::perAwardAngle);
  const float away = pastPeg < 0 ? -pastPeg / kPushDegrees : pastPeg / kSwingBackDegrees;
  return kPointerDeflection * Clamp01(1 - away);
}

}  // namespace

BRAK_COMPONENT(WheelDisc);

void WheelDisc::Describe(Fields& fields) {
  BRAK_FIELDS(fields, pointer);
}

void WheelDisc::AddPrizes() {
  const TurnplateData& table = TurnplateData::Instance();
  for (int slot = 0; slot < WheelDraw::kSlotCount; ++slot) {
    Node& sector = Instantiate("Activities/WheelPrize", GetNode());
    // Turned back by the slot's angle, so that turning the disc forward by AngleOf(slot) brings
    // the sector upright: slot 2 sits at -90.
    sector.SetLocalRotation(AngleAxis(-AngleOf(slot), kForward));
    RewardTile& tile = *sector.GetComponent<RewardTile>();
    if (table.IsPhoneCredit(slot)) {
      tile.SetPrize(table.GetSpriteName(slot));
    } else {
      tile.SetPrize(table.GetSpriteName(slot), table.GetAwardCount(slot));
    }
  }
}

void WheelDisc::SetAngle(float degrees) {
  angle = degrees;
  GetNode().SetLocalRotation(AngleAxis(angle, kForward));
  pointer->SetLocalRotation(AngleAxis(PointerAngle(angle), kForward));
}

}  // namespace brakkovar
