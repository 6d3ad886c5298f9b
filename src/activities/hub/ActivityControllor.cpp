/*
 * Collects the hub's four rows and holds the count behind the main screen's mark. SetTipCount
 * replaces the count, so a caller that adds a reward has to start from TipCount.
 */
#include "activities/hub/ActivityControllor.h"

#include "activities/hub/ActivityItem.h"
#include "menus/MainInterfaceControllor.h"

namespace brakkovar {
namespace {

constexpr int kRowCount = 4;

}  // namespace

BRAK_COMPONENT(ActivityControllor);

void ActivityControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, ItemContainer);
}

void ActivityControllor::Init() {
  SetTipCount(0);
  InitData();
  Dialog::Init();
}

void ActivityControllor::InitData() {
  for (int id = 1; id <= kRowCount; ++id) {
    // The layout's children must be named ActivityItem1 to ActivityItem4 in the order of Row:
    // ActivityItem1 becomes entry 0, which MarkRow finds as Row::LuckyNumbers.
    const auto row = ItemContainer->Find(fmt::format("ActivityItem{}", id))->GetComponent<ActivityItem>();
    row->Init(id);
    ActivityItemList.push_back(row);
  }
}

void ActivityControllor::SetTipCount(int value) {
  tipCount = value;
  MainInterfaceControllor::Instance()->ActivityTips->SetActive(tipCount > 0);
}

void ActivityControllor::MarkRow(Row row, bool isRewardWaiting) {
  ActivityItemList.at(static_cast<std::size_t>(row))->TipsGameobj->SetActive(isRewardWaiting);
}

}  // namespace brakkovar
