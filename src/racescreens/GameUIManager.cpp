#include "racescreens/GameUIManager.h"

#include "data/services/GlobalConst.h"
#include "menus/PropertyDisplayControllor.h"
#include "offers/online/AdmobAdsSet.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/widgets/DialogBox.h"

namespace brakkovar {
namespace {

constexpr float kBannerDelay = 2;

}  // namespace

BRAK_COMPONENT(GameUIManager);

void GameUIManager::OnCreate() {
  DialogStack::OnCreate();
  PublishInstance();
}

void GameUIManager::OnStart() {
  AdmobAdsSet::Instance()->HideBanner();
}

// The top bar is hidden during a race and hears of no pause. Its next point of stamina would renew the stamp,
// and the time away would be lost.
void GameUIManager::OnAppPause(bool paused) {
  const Ref<PropertyDisplayControllor> bar = PropertyDisplayControllor::Instance();
  if (!paused && bar && !bar->GetNode().IsActive()) bar->InitStrengthRecover();
}

void GameUIManager::Init() {
  PrepareScene();
  StartRoutine(UIBoxInit());
  CallAfter(kBannerDelay, ShowBan);
}

Routine GameUIManager::UIBoxInit() {
  co_await EndOfFrame();
  CreateBackdrop();

  const std::vector<DialogKind> kinds = DialogKindsOf(SceneType::GameScene);
  for (const DialogKind& kind : kinds) {
    co_await EndOfFrame();
    CreateDialog(kind);
    if (kind.type != UISceneModuleType::GameSkill) continue;

    // With the HUD and the countdown the race can begin. The rest is there long before it takes any input.
    GlobalConst::IsUIReady = true;
    co_await EndOfFrame();
    CreateUIBox("DialogBox", *ThirdCanvas).GetComponent<DialogBox>()->Init();
  }
}

void GameUIManager::ShowBan() {
  AdmobAdsSet::Instance()->showBanner();
}

}  // namespace brakkovar
