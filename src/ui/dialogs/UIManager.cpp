#include "ui/dialogs/UIManager.h"

#include "data/services/GlobalConst.h"
#include "ui/Roles.h"
#include "ui/dialogs/DialogTable.h"

namespace brakkovar {

BRAK_COMPONENT(UIManager);

void UIManager::OnCreate() {
  DialogStack::OnCreate();
  PublishInstance();
}

void UIManager::OnStart() {
  PrepareScene();
  StartRoutine(UIBoxInit());
}

void UIManager::OnFrame() {
  BannerAd::Get().HideIfJustLoaded();
}

Routine UIManager::UIBoxInit() {
  CreateBackdrop();
  const std::vector<DialogKind> kinds = DialogKindsOf(SceneType::UIScene);
  for (const DialogKind& kind : kinds) {
    // The phone number's dialog is small enough to share a frame with the one before it.
    if (kind.type != UISceneModuleType::PhoneNumberInput) co_await EndOfFrame();
    CreateDialog(kind);
  }
  GlobalConst::IsReady = true;
  GlobalConst::IsUIReady = true;
}

}  // namespace brakkovar
