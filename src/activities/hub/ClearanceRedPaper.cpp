/*
 * Lays out the envelope rows and, on first use, makes the save's lists of their levels and states.
 * Entry 0 of each list belongs to the envelope with table id 1, and so on.
 */
#include "activities/hub/ClearanceRedPaper.h"

#include "activities/hub/ClearanceRedPaperItem.h"
#include "activities/rewards/RowPool.h"
#include "data/save/PlayerData.h"
#include "data/tables/ClearanceRedPaperData.h"
#include "engine/sprites/ScrollArea.h"

namespace brakkovar {
namespace {

constexpr float kFirstRowY = 100;
constexpr float kScrollDistance = 240;

}  // namespace

BRAK_COMPONENT(ClearanceRedPaper);

void ClearanceRedPaper::Describe(Fields& fields) {
  HubActivity::Describe(fields);
  BRAK_FIELDS(fields, ItemContainer, scroll, ItemLength);
}

void ClearanceRedPaper::Build() {
  // Has to come before the rows, whose Init looks up their level in these lists.
  InitData();
  for (int k = 0; k < itemCount; ++k) {
    // With an ItemLength of 110 the rows stand at 100, -10, -120, -230 and -340.
    const Vec3 place{0, kFirstRowY - ItemLength * static_cast<float>(k), 0};
    SpawnRow<ClearanceRedPaperItem>("ClearanceRedPaperItem", *ItemContainer,
                                    fmt::format("ClearanceRePaperItem{}", k), place)
        ->Init(k + 1);
  }
  // The way to scroll is 240 whatever the number of rows, so kScrollDistance has to follow
  // itemCount.
  scroll->SetContentLength(scroll->VisibleLength() + kScrollDistance);
}

void ClearanceRedPaper::InitData() {
  PlayerData& save = PlayerData::Instance();
  if (save.GetClearanceRedInit()) return;
  IntList levels;
  for (int id = 1; id <= itemCount; ++id) {
    levels.push_back(TextCodec::Parse<int>(ClearanceRedPaperData::Instance().GetTargetLevel(id)));
  }
  save.SetClearanceRedIds(levels);
  save.SetClearanceRedState(IntList(itemCount));
  save.SetClearanceRedAlreadyIsGet(IntList(itemCount));
  // Set last, when the lists are there. From then on a level changed in the table is not in the
  // save's list, and its row stays NotYet.
  save.SetClearanceRedInit(true);
}

}  // namespace brakkovar
