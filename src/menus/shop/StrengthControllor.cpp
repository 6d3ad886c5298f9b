/*
 * Builds the rows of the stamina offer from the pool and opens and closes the dialog around them.
 * Each row looks after its own purchase once it has its id. Hide undoes the steps of Show in
 * reverse order, with one ChangeLayer call in each.
 */
#include "menus/shop/StrengthControllor.h"

#include <fmt/format.h>

#include "engine/scene/Pool.h"
#include "menus/PropertyDisplayControllor.h"
#include "menus/shop/StrengthItem.h"

namespace brakkovar {
namespace {

constexpr int kOfferCount = 3;
constexpr float kFirstRowY = 60;
constexpr float kRowHeight = 102;

}  // namespace

BRAK_COMPONENT(StrengthControllor);

void StrengthControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, ItemContainer);
  BRAK_ACTIONS(fields, CloseButtonOnClick);
}

void StrengthControllor::Init() {
  InitData();
  Dialog::Init();
}

void StrengthControllor::InitData() {
  for (int id = 1; id <= kOfferCount; ++id) {
    Node& row = *Pool::Named("UIItemsPool").Spawn("StrengthItem", *ItemContainer);
    row.SetName(fmt::format("StrengthItem{}", id));
    // Ids start at 1, so the first row sits at 60, the second at -42 and the third at -144.
    row.SetLocalPosition({0, kFirstRowY - kRowHeight * static_cast<float>(id - 1), 0});
    row.GetComponent<StrengthItem>()->Init(id);
  }
}

// The top bar comes along, so that the player sees what there is to spend and what it buys.
void StrengthControllor::Show() {
  PropertyDisplayControllor::Instance()->ChangeLayer();
  Dialog::Show();
}

void StrengthControllor::Hide() {
  Dialog::Hide();
  PropertyDisplayControllor::Instance()->ChangeLayer();
}

}  // namespace brakkovar
