// What the save, the scene flow and the tutorial need of the menus.
#include "app/wiring/Wiring.h"
#include "data/Roles.h"
#include "menus/CharacterDetailControllor.h"
#include "menus/LevelInfoControllor.h"
#include "menus/LockTipControllor.h"
#include "menus/MainInterfaceControllor.h"
#include "menus/shop/ShopControllor.h"
#include "ui/Roles.h"

namespace brakkovar {
namespace {

// The instance is used without a test, so the main interface has to exist when one of these is
// called.
class Main : public MainScreen {
  void ZaohuanOnClick() override { MainInterfaceControllor::Instance()->ZaohuanOnClick(); }
  void LevelGameOnClick() override { MainInterfaceControllor::Instance()->LevelGameOnClick(); }
  void LeftOnClick() override { MainInterfaceControllor::Instance()->LeftOnClick(); }
};

// The briefing dialog must exist too. The role's InitData takes a level id and lands in
// InitDataForLevel, a different name on the dialog's side.
class Briefing : public BriefingScreen {
  void SetModelIndex(int modelIndex) override { LevelInfoControllor::Instance()->SetModelIndex(modelIndex); }
  void InitData(int levelId) override { LevelInfoControllor::Instance()->InitDataForLevel(levelId); }
  void StartOnClick() override { LevelInfoControllor::Instance()->StartOnClick(); }
};

class HeroDetail : public HeroDetailScreen {
  void ZaohuanOnClick() override { CharacterDetailControllor::Instance()->ZaohuanOnClick(); }
};

class EndlessTip : public LockTipScreen {
  // The role offers this one tip, so its type is fixed here and callers need not know LockTipType.
  void InitUnlockTip() override { LockTipControllor::Instance()->InitData(LockTipType::UnlockTip); }
};

class OpenShop : public ShopWindow {
  void RefreshDoubleCoinShow() override {
    // The shop may be absent, unlike the dialogs above. There is then nothing to refresh, and the
    // call does nothing.
    if (const auto shop = ShopControllor::Instance()) shop->RefreshDoubleCoinShow();
  }
};

}  // namespace

// Names the adapters alone. They look up their dialogs when called, so this can run before the
// menu scene is loaded.
void ConnectMenus() {
  MainScreen::Connect<Main>();
  BriefingScreen::Connect<Briefing>();
  HeroDetailScreen::Connect<HeroDetail>();
  LockTipScreen::Connect<EndlessTip>();
  ShopWindow::Connect<OpenShop>();
}

}  // namespace brakkovar
