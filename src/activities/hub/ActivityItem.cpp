/*
 * Fills a hub row from the activity table and opens its dialog. The row's number picks the texts
 * and the dialog, and the host's switch for that dialog picks which of the two buttons shows. The
 * switch is read in Init alone, so a later change shows only after another Init.
 */
#include "activities/hub/ActivityItem.h"

#include "data/edition/PlatformSetting.h"
#include "data/tables/ActivityData.h"
#include "engine/sprites/Sprite.h"
#include "ui/Sounds.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(ActivityItem);

void ActivityItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, goGetButton, grayGetButton, IconImage, TitleText, DescText, TipsGameobj);
  BRAK_ACTIONS(fields, GoOnClick);
}

bool ActivityItem::IsSwitchedOn(UISceneModuleType activity) {
  const PlatformSetting& edition = *PlatformSetting::Instance();
  switch (activity) {
    case UISceneModuleType::ExchangeActivity:
      return edition.isOpenExchangeActivity;
    case UISceneModuleType::LuckyNumbers:
      return edition.isOpenLuckyNumbersActivity;
    case UISceneModuleType::GamePlayingActivity:
      return edition.isOpenGamePlayingActivity;
    case UISceneModuleType::ClearanceRedPaper:
      return edition.isOpenClearanceRedPaper;
    // A new activity needs a case of its own above, or its row stays grey.
    default:
      return false;
  }
}

void ActivityItem::Init(int index) {
  const ActivityData& table = ActivityData::Instance();
  SetIconImage(table.GetIconName(index));
  SetTitleText(table.GetTitle(index));
  SetDescText(table.GetDesc(index));
  goSceneModuleType = table.GetUISceneModuleType(index);
  // Has to follow the line that sets goSceneModuleType: with the starting value MainInterface the
  // button would be grey.
  SetBtnState();
}

void ActivityItem::SetBtnState() {
  const bool isOn = IsSwitchedOn(goSceneModuleType);
  goGetButton->SetActive(isOn);
  grayGetButton->SetActive(!isOn);
}

void ActivityItem::GoOnClick() {
  PlayClickSound();
  Dialogs().ShowModule(goSceneModuleType);
}

void ActivityItem::SetIconImage(std::string_view iconName) {
  IconImage->SetSprite(iconName);
}

void ActivityItem::SetTitleText(std::string title) {
  TitleText->SetText(std::move(title));
}

void ActivityItem::SetDescText(std::string desc) {
  DescText->SetText(std::move(desc));
}

}  // namespace brakkovar
