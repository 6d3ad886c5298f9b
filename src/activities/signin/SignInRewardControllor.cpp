/*
 * Fills a cell for each prize of the day and grants it in the same pass, so the rewards belong to
 * the player before the button is clicked. The button then closes both dialogs and tells
 * SignInControllor to refresh its marks.
 */
#include "activities/signin/SignInRewardControllor.h"

#include <fmt/ranges.h>

#include "activities/rewards/ClaimEffects.h"
#include "activities/signin/SignInControllor.h"
#include "activities/signin/SignInPrize.h"
#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(SignInRewardControllor);

void SignInRewardControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, Contents, textRewardHint);
  BRAK_ACTIONS(fields, GetOnClick);
}

void SignInRewardControllor::Init() {
  // InitData switches cells on but not off, so they have to be hidden before it runs.
  for (const Ref<Node>& cell : Contents) cell->SetActive(false);
  Dialog::Init();
}

void SignInRewardControllor::InitData(int day) {
  std::vector<std::string> names;
  // The whole list is built before the first grant, so a hero granted here cannot turn a later
  // prize into items.
  for (const SignInPrize& prize : SignInPrize::OfDay(day)) {
    // The number of names so far is also the index of the next free cell.
    Node& cell = *Contents.at(names.size());
    cell.SetActive(true);
    cell.Find("IconImage")->GetComponent<Sprite>()->SetSprite(prize.Icon());
    cell.Find("CountText")->GetComponent<GlyphonTextMesh>()->SetText(prize.CountText());
    names.push_back(fmt::format("{}x{}", prize.Name(), prize.Count()));
    prize.Grant();
  }
  textRewardHint->SetText(fmt::format("Congratulations：{}", fmt::join(names, "、")));
}

void SignInRewardControllor::Hide() {
  GetNode().SetActive(false);
  Dialogs().HideModule(Type());
}

void SignInRewardControllor::GetOnClick() {
  PlayClickSound();
  Hide();
  SignInControllor::Instance()->Hide();
  PlayCashSound();
  SignInControllor::Instance()->SetSignIn();
}

}  // namespace brakkovar
