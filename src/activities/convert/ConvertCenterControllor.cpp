/*
 * Lays out a card for each recipe in the table and keeps the main screen's badge in step with
 * them. RefreshData runs once at creation, so the badge is right before the dialog is first
 * opened, then on each opening and after each conversion.
 */
#include "activities/convert/ConvertCenterControllor.h"

#include <algorithm>

#include "activities/convert/ConvertItem.h"
#include "activities/rewards/RowPool.h"
#include "data/tables/ConvertCenterData.h"
#include "engine/sprites/ScrollArea.h"
#include "menus/MainInterfaceControllor.h"

namespace brakkovar {
namespace {

constexpr float kFirstCardX = -165;
constexpr int kCardsInView = 4;

}  // namespace

BRAK_COMPONENT(ConvertCenterControllor);

void ConvertCenterControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, ItemContainer, scroll, ItemLength);
}

void ConvertCenterControllor::Init() {
  InitData();
  Dialog::Init();
}

void ConvertCenterControllor::InitData() {
  const int itemCount = ConvertCenterData::Instance().DataRow;
  for (int id = 1; id <= itemCount; ++id) {
    // With a length of 165, the first three cards lie at -165, 0 and 165.
    const Vec3 place{kFirstCardX + ItemLength * static_cast<float>(id - 1), 0, 0};
    recipes.push_back(
        SpawnRow<ConvertItem>("ConvertItem", *ItemContainer, fmt::format("ConvertItem{}", id), place));
    recipes.back()->Init(id);
  }
  // Four cards fit the view, so each further one adds its length: six recipes make the content 330
  // longer than the view.
  scroll->SetContentLength(scroll->VisibleLength() +
                           ItemLength * static_cast<float>(itemCount - kCardsInView));
  RefreshData();
}

void ConvertCenterControllor::Show() {
  Dialog::Show();
  RefreshData();
}

void ConvertCenterControllor::Back() {
  PlayClickSound();
  Hide();
}

void ConvertCenterControllor::RefreshData() {
  for (const Ref<ConvertItem>& recipe : recipes) recipe->InitData();
  // IsReady returns a flag that InitData has just set, so the cards have to be read before they
  // are counted.
  const auto ready = std::ranges::count_if(recipes, [](const auto& recipe) { return recipe->IsReady(); });
  MainInterfaceControllor::Instance()->SetConvertCount(static_cast<int>(ready));
}

}  // namespace brakkovar
