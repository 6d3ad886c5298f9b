/*
 * Shows one stamina offer and sells it. Init copies the amounts from the table, and a click pays
 * with them, starts the icon's flight to the top bar and adds the stamina. The rows share one
 * flight id, so a new purchase in any row ends the flight in progress.
 */
#include "menus/shop/StrengthItem.h"

#include <fmt/format.h>

#include "data/save/PlayerData.h"
#include "data/tables/StrengthData.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "ui/Sounds.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr const char* kFlightId = "IconAnimation";
constexpr float kFlightSeconds = 0.6F;
constexpr Vec3 kTakeOff{-130.4F, 1, 0};
constexpr float kFlyingScale = 0.8F;
// The top bar's stamina icon, which lies higher above each further row.
constexpr Vec3 kLanding{-367, 96, 0};
constexpr Vec3 kLandingPerRow{0, 85, 0};
constexpr Vec3 kParked{-100, 1, 0};
constexpr float kParkedScale = 0.7F;

}  // namespace

BRAK_COMPONENT(StrengthItem);

void StrengthItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, tranIconForAnimation, CountText, CostTypeImage, CostCountText, CountTipsText);
  BRAK_ACTIONS(fields, BuyButtonOnClick);
}

void StrengthItem::Init(int id) {
  const StrengthData& offers = StrengthData::Instance();
  iItemID = id;
  count = offers.GetCount(id);
  costCount = offers.GetCostCount(id);
  itemType = offers.GetItemType(id);

  CountText->SetText(fmt::format("x{}", count));
  CountTipsText->SetText(count);
  CostCountText->SetText(costCount);
  CostTypeImage->SetSprite(offers.GetTypeName(id));
}

void StrengthItem::BuyButtonOnClick() {
  PlayClickSound();
  PlayerData& save = PlayerData::Instance();
  // Without enough to spend the click ends here, with no flight and no stamina added.
  if (!save.Spend(itemType, costCount)) return;
  FlyIcon();
  // The stamina is added at once and does not wait for the icon to land.
  save.AddItemNum(ItemType::Strength, count);
}

void StrengthItem::FlyIcon() {
  // One icon flies at a time. Another row's would hang in the air where its flight was cut short.
  Tween::Kill(kFlightId);
  // Parks this row's icon too, so a second click on the same row also starts from a known state.
  for (const auto& row : GetNode().Parent()->GetComponentsInChildren<StrengthItem>()) row->ParkIcon();

  Node& icon = *tranIconForAnimation;
  icon.SetActive(true);
  icon.SetLocalPosition(kTakeOff);
  icon.SetLocalScale(kFlyingScale);
  // The landing point is relative to the row, and lower rows must reach further up: row 1 ends at
  // y 96 + 85 = 181, row 2 at 266 and row 3 at 351.
  const Vec3 landing = kLanding + kLandingPerRow * static_cast<float>(iItemID);
  Tween::LocalMoveTo(icon, landing, kFlightSeconds).Id(kFlightId).OnComplete([this] { ParkIcon(); });
}

// Hides the icon and puts back its resting place and size. It runs both when a flight lands and
// before the next one starts.
void StrengthItem::ParkIcon() {
  tranIconForAnimation->SetActive(false);
  tranIconForAnimation->SetLocalPosition(kParked);
  tranIconForAnimation->SetLocalScale(kParkedScale);
}

}  // namespace brakkovar
