/*
 * Creates a scene's dialogs hidden, then opens and closes them as a linked stack: curBoxType names
 * the top, and each dialog's preBoxType names the one below. ShowModule links a dialog to the old
 * top before it becomes current, and HideModule steps back along that link. Both end in
 * ApplyCurrentType, which works out input, layers and backdrop anew from the whole stack, so no
 * change has to be undone by hand.
 */
#include "ui/dialogs/DialogStack.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/services/GlobalConst.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Prefab.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/dialogs/TranslucentUIMaskManager.h"
#include "ui/dialogs/UIBoxBase.h"
#include "ui/flow/LoadingPage.h"
#include "ui/input/EventLayerController.h"
#include "ui/input/PublicSceneObject.h"

namespace brakkovar {
namespace {

constexpr std::string_view kPool = "UIModulesPool";
constexpr float kBackdropFadeSeconds = 0.3F;
constexpr float kSmallestCanvasScale = 0.000001F;

}  // namespace

void DialogStack::Describe(Fields& fields) {
  BRAK_FIELDS(fields, UICanvas, FirstCanvas, SecondCanvas, ThirdCanvas);
}

void DialogStack::OnEnable() {
  PublicSceneObject& input = PublicSceneObject::Instance();
  input.ChangeScene();
  // Clearing has to come before subscribing, or it would remove this manager's own handler from
  // the back key.
  input.ClearAndroidBackKeyEvent();
  input.AndroidBackKeyEvent.Subscribe(*this, [this] { AndroidBackOnClick(); });
}

void DialogStack::PrepareScene() {
  // Reading FirstIn also clears it, so the block runs once and later scenes go straight to the
  // input layers.
  if (std::exchange(GlobalConst::FirstIn, false)) {
    Instantiate("UIScene/PlatformSetting").SetActive(true);
    GlobalConst::SceneName = scene;
    Instantiate("UIScene/LoadingPage").GetComponentInChildren<LoadingPage>()->InitScene();
  }
  EventLayerController::Instance()->Init();
}

void DialogStack::CreateBackdrop() {
  CreateUIBox("TranslucentUIMask", GetNode()).GetComponent<TranslucentUIMaskManager>()->Init();
}

void DialogStack::CreateDialog(const DialogKind& kind) {
  const std::string name = EnumName(kind.type);
  const std::array canvases{UICanvas, FirstCanvas, SecondCanvas, ThirdCanvas};
  // The array follows the order of the Canvas enum: UI is 0 and Third is 3.
  Node& canvas = *canvases.at(static_cast<std::size_t>(kind.In(scene).canvas));
  // One broken dialog must not keep the scene behind the loading page for good.
  Guarded(
      [&] {
        UIBoxBase& dialog = *CreateUIBox(name, canvas).GetComponent<UIBoxBase>();
        dialogs[kind.type] = dialog;
        // Before anything is shown curBoxType is the bottom type, so the bottom dialog gets a link
        // to itself, which is where OpenDialogs stops.
        dialog.preBoxType = curBoxType;
        dialog.Adopt(kind.type);
        dialog.Init();
      },
      [&] { return "creating the dialog " + name; });
}

Node& DialogStack::CreateUIBox(std::string_view asset, Node& parent) {
  // A scale of exactly zero cannot be inverted, so such a parent gets one that is merely too small
  // to see.
  if (parent.LocalScale() == kZero) parent.SetLocalScale(kSmallestCanvasScale);
  Node& box = *Pool::Named(kPool).Spawn(asset, parent);
  box.SetLocalPosition(kZero);
  box.SetActive(false);
  return box;
}

Ref<UIBoxBase> DialogStack::DialogOf(UISceneModuleType boxType) const {
  const auto found = dialogs.find(boxType);
  return found != dialogs.end() ? found->second : Ref<UIBoxBase>();
}

std::vector<Ref<UIBoxBase>> DialogStack::OpenDialogs() const {
  std::vector<Ref<UIBoxBase>> open;
  Ref<UIBoxBase> dialog = DialogOf(curBoxType);
  // The bottom one links to itself.
  while (dialog && std::ranges::find(open, dialog) == open.end()) {
    open.push_back(dialog);
    dialog = DialogOf(dialog->preBoxType);
  }
  return open;
}

void DialogStack::ShowModule(UISceneModuleType boxType) {
  const Ref<UIBoxBase> dialog = DialogOf(boxType);
  if (boxType != UISceneModuleType::PropertyDisplay) {
    // One that is open already keeps its link, or closing it would lead back to itself.
    if (dialog && std::ranges::count(OpenDialogs(), dialog) == 0) dialog->preBoxType = curBoxType;
    curBoxType = boxType;
    ApplyCurrentType();
  }
  if (dialog) dialog->Show();
}

void DialogStack::HideModule(UISceneModuleType boxType) {
  const Ref<UIBoxBase> dialog = DialogOf(boxType);
  if (dialog && boxType == UISceneModuleType::PropertyDisplay) {
    // This Hide must not call HideModule in turn, or the two would call each other without end.
    dialog->Hide();
  } else if (dialog && boxType != UISceneModuleType::MainInterface) {
    // The dialog is about to drop out of OpenDialogs, so ApplyCurrentType will no longer reach it
    // to close its gate.
    dialog->SetResponsive(false);
    curBoxType = dialog->preBoxType;
  }
  ApplyCurrentType();
}

void DialogStack::ApplyCurrentType() {
  // Layers alone do not part two dialogs of one tier, nor put a low tier's over a high one's.
  const DialogKind* kind = FindDialogKind(curBoxType);
  const int tier = kind != nullptr && kind->backdrop ? kind->backdrop->tier : 0;
  for (const Ref<UIBoxBase>& dialog : OpenDialogs()) {
    const bool isCurrent = dialog->Type() == curBoxType;
    dialog->SetResponsive(isCurrent);
    // Undoes any earlier sinking first, as the tier may have changed. When Shop opens over
    // CharacterDetail the tier is 3, so CharacterDetail is restored and then sunk below tier 3.
    dialog->Surface();
    if (!isCurrent && tier > 0) dialog->SinkBelow(tier);
  }

  EventLayerController::Instance()->SetEventLayer(curBoxType);
  if (const auto backdrop = TranslucentUIMaskManager::Instance()) {
    backdrop->Show(curBoxType, kBackdropFadeSeconds);
  }
}

void DialogStack::AndroidBackOnClick() {
  if (const Ref<UIBoxBase> dialog = DialogOf(curBoxType)) dialog->Back();
}

}  // namespace brakkovar
