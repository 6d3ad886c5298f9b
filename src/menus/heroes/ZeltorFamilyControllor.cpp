/*
 * Plays a theme while the offer is open and, when granted, unlocks the listed hero types that the
 * player still lacks. Grant goes through Hide, which also stops the theme.
 */
#include "menus/heroes/ZeltorFamilyControllor.h"

#include "data/codecs/IDTool.h"
#include "data/save/PlayerData.h"
#include "menus/MainInterfaceControllor.h"

namespace brakkovar {
namespace {

// Type 1 isn't listed, so the grant leaves that hero as it is.
constexpr int kFamilyTypes[] = {2, 3, 4, 5};
constexpr auto kTheme = AudioManger::SoundName::ZeltorXiongdi;

}  // namespace

BRAK_COMPONENT(ZeltorFamilyControllor);

void ZeltorFamilyControllor::Describe(Fields& fields) {
  OfferBox::Describe(fields);
  BRAK_FIELDS(fields, goHeads);
  BRAK_ACTIONS(fields, CancleOnClick);
}

void ZeltorFamilyControllor::Show() {
  OfferBox::Show();
  AudioManger::Instance().PlaySound(kTheme);
}

void ZeltorFamilyControllor::Hide() {
  AudioManger::Instance().StopSound(kTheme);
  OfferBox::Hide();
}

void ZeltorFamilyControllor::SetCancelBt(bool show) {
  OfferBox::SetCancelBt(show);
  goHeads->SetActive(!show);
}

void ZeltorFamilyControllor::Grant() {
  Hide();
  PlayerData& save = PlayerData::Instance();
  save.SetZeltBrotherState(true);
  for (const int type : kFamilyTypes) {
    // The id stored is that of level 1, so owned heroes are skipped to keep the levels they have
    // reached.
    if (!save.OwnsModelType(type)) save.UpdateModelState(IDTool::GetModelId(type, 1));
  }
  MainInterfaceControllor::Instance()->goCharactersButton->SetActive(false);
}

}  // namespace brakkovar
