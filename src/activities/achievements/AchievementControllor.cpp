/*
 * Builds a row for each slot in the save and keeps the rows in order of state, level and id.
 * RefreshData makes the rows read the save again and counts the waiting rewards, but moves
 * nothing. Sorting happens when the dialog is shown and after a claim, the first time at once and
 * the second with tweens. Both use RowPlace, and both stop an earlier shuffle first.
 */
#include "activities/achievements/AchievementControllor.h"

#include <algorithm>
#include <tuple>

#include "activities/achievements/AchievementCheckManager.h"
#include "activities/achievements/AchievementItem.h"
#include "activities/rewards/RowPool.h"
#include "data/save/PlayerData.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/ScrollArea.h"
#include "engine/tween/Tween.h"
#include "menus/MainInterfaceControllor.h"

namespace brakkovar {
namespace {

constexpr float kFirstRowY = 110;
// The scroll lengths, in rows.
constexpr float kSpareRows = 0.9F;
constexpr float kVisibleRows = 3.7F;
// How long the list takes to glide to a row that the remote has focused.
constexpr float kCentreSeconds = 0.3F;

constexpr const char* kShuffleTween = "AchievementShuffle";
constexpr float kSlideOutX = 1500;
constexpr float kSlideSeconds = 0.2F;
constexpr float kStaggerSeconds = 0.05F;

}  // namespace

BRAK_COMPONENT(AchievementControllor);

void AchievementControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, ItemContainer, scroll, ItemLength);
}

void AchievementControllor::Init() {
  InitData();
  Dialog::Init();
}

void AchievementControllor::InitData() {
  // The manager goes first, because it may have to create the ids that are read next.
  AchievementCheckManager::Instance().Init();
  const std::vector<int> ids = PlayerData::Instance().GetAchievementIds();
  for (int slot = 0; slot < std::ssize(ids); ++slot) {
    const auto row = SpawnRow<AchievementItem>("AchievementItem", *ItemContainer,
                                               fmt::format("AchievementItem{}", slot), RowPlace(slot));
    // The row keeps its slot number itself, since its position in the list stops matching the slot
    // after the first sort.
    row->Init(ids[slot], slot);
    AchievementItemList.push_back(row);
  }
  scroll->SetContentLength((static_cast<float>(ids.size()) + kSpareRows) * ItemLength);
  scroll->SetVisibleLength(kVisibleRows * ItemLength);
  RefreshData();
}

void AchievementControllor::Show() {
  Dialog::Show();
  SortAchievementItem();
  scroll->SetValue(0);
}

void AchievementControllor::RefreshData() {
  for (const Ref<AchievementItem>& row : AchievementItemList) row->InitData();
  const auto waiting =
      std::ranges::count(AchievementItemList, GetState::NowGet, [](const auto& row) { return row->State(); });
  MainInterfaceControllor::Instance()->SetAchievementCount(static_cast<int>(waiting));
}

// --- The order of the rows

bool AchievementControllor::CompareAchievementItem(const Ref<AchievementItem>& x,
                                                   const Ref<AchievementItem>& y) {
  return std::tuple(x->State(), x->Level(), x->Id()) < std::tuple(y->State(), y->Level(), y->Id());
}

// With a length of 115, positions 0, 1 and 2 lie at 110, -5 and -120.
Vec3 AchievementControllor::RowPlace(int position) const {
  return {0, kFirstRowY - ItemLength * static_cast<float>(position), 0};
}

void AchievementControllor::SortAchievementItem() {
  // A shuffle that is still running would drag the rows away from the places set here.
  Tween::Kill(kShuffleTween);
  std::ranges::sort(AchievementItemList, CompareAchievementItem);
  for (int i = 0; i < std::ssize(AchievementItemList); ++i) {
    AchievementItemList[i]->GetNode().SetLocalPosition(RowPlace(i));
  }
}

void AchievementControllor::MoveItemPosAfterGet(Node& curTrans) {
  Tween::Kill(kShuffleTween);
  std::ranges::sort(AchievementItemList, CompareAchievementItem);
  Tween::LocalMoveAxisTo(curTrans, 0, kSlideOutX, kSlideSeconds).Id(kShuffleTween);
  for (int i = 0; i < std::ssize(AchievementItemList); ++i) {
    Tween::LocalMoveTo(AchievementItemList[i]->GetNode(), RowPlace(i), kSlideSeconds)
        .Delay(kSlideSeconds + kStaggerSeconds * static_cast<float>(i))
        .Id(kShuffleTween);
  }
}

void AchievementControllor::SetCenterPosition(Ref<Button> item) {
  // Without a button the focus falls on the row made for slot 0, wherever the sort has put it.
  const Ref<Node> focused = item ? Ref<Node>(item->GetNode()) : ItemContainer->Find("AchievementItem0");
  const auto row = std::ranges::find(AchievementItemList, focused->GetComponentInParents<AchievementItem>());
  if (row == AchievementItemList.end()) return;
  // Its place in the list, to which it may still be on its way.
  const float y = RowPlace(static_cast<int>(row - AchievementItemList.begin())).y;
  // The scroll value is a fraction of the hidden length. With twelve rows of 115 that length is
  // (12.9 - 3.7) * 115 = 1058, so the row at position 5, with y = -465, gives about 0.44.
  scroll->SlideTo(-y / (scroll->ContentLength() - scroll->VisibleLength()), kCentreSeconds);
}

}  // namespace brakkovar
