/*
 * Sets up a small game for the interface tests, in which probes that report to Heard take the
 * place of the dialogs, the race, its controls, the briefing and the exchange. The constructor
 * defines the scenes and prefabs and connects the probes, and has to come before Boot, which loads
 * the menu scene by name. After that ChangeScene goes through the loading page and Open shows a
 * dialog, both running frames until things have settled. The guide and the backdrop are built from
 * the game's own prefabs.
 */
#include "ui/Stage.h"

#include "engine/core/Forever.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "ui/Roles.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/flow/LoadingPage.h"

namespace brakkovar {
namespace {

void Hear(std::string what) {
  Heard().push_back(std::move(what));
}

class Probe : public Dialog<Probe> {
 public:
  // One class serves all these dialogs, so the type is asked at run time: the top bar goes
  // straight to UIBoxBase and skips what Dialog does on hiding.
  void Hide() override { Type() == UISceneModuleType::PropertyDisplay ? UIBoxBase::Hide() : Dialog::Hide(); }

  // The names must match the "click" entries in DefineProbe. CloseOnClick is not added here and
  // has to come from Dialog.
  void Describe(Fields& fields) override {
    Dialog::Describe(fields);
    fields.Handle("StartOnClick", [this] { Hear(EnumName(Type()) + " sure"); });
    fields.Handle("Other", [this] { Hear(EnumName(Type()) + " other"); });
  }
};
BRAK_COMPONENT(Probe);

class RaceProbes : public DialogStack {
 public:
  RaceProbes() : DialogStack(SceneType::GameScene, UISceneModuleType::GamePlayerUI) {}

 private:
  void OnStart() override {
    PrepareScene();
    CreateBackdrop();
    for (const DialogKind& kind : DialogKindsOf(SceneType::GameScene)) CreateDialog(kind);
    // Set last, once the dialogs exist, because the loading page stays up until the interface is
    // ready.
    GlobalConst::IsReady = GlobalConst::IsUIReady = true;
  }
};
BRAK_COMPONENT(RaceProbes);

struct Hud : HudControls {
  void LeftDown() override { Hear("left down"); }
  void LeftUp() override { Hear("left up"); }
  void RightDown() override { Hear("right down"); }
  void RightUp() override { Hear("right up"); }
  void UsePropOnClick() override { Hear("prop"); }
  void UseFlyBmobProp() override { Hear("fly bomb"); }
  void UseSpeedUpProp() override { Hear("speed-up"); }
};

struct Briefing : BriefingScreen {
  void InitData(int levelId) override { Hear(fmt::format("briefing {}", levelId)); }
  void StartOnClick() override { Hear("start"); }
};

struct Exchange : ExchangeState {
  void SaveData() override { Hear("exchange saved"); }
};

// A kind without a backdrop counts as tier 0 and lies on the screen's layer; the others take the
// layer of their tier. The order is ten above the tier's backdrop, which gives Shop 60 + 10 = 70.
// The button list is passed as an argument, not as part of the format, so its braces are single.
void DefineProbe(const DialogKind& kind) {
  const std::string name = EnumName(kind.type);
  const int tier = kind.backdrop ? kind.backdrop->tier : 0;
  const bool isTopBar = kind.type == UISceneModuleType::PropertyDisplay;
  Prefab::Define("Probes/" + name, fmt::format(R"({{"layer": {}, "order": {},
    "components": {{"Probe": {{}}, "UIBoxTween": {{}}}}, "children": [{}]}})",
                                               tier > 0 ? TierLayer(tier) : kScreenLayer,
                                               TierBackdropOrder(tier) + 10, isTopBar ? "" : R"(
      {"name": "Other", "base": "UI/HitArea", "at": [-100, -100], "click": "Other"},
      {"name": "Sure", "base": "UI/HitArea", "at": [100, -100], "click": "StartOnClick"},
      {"name": "Close", "base": "UI/HitArea", "at": [200, 150], "click": "CloseOnClick"})"));
}

// The pool's folder is "Probes", so dialogs are looked up under the paths that DefineProbe and the
// Stage constructor define. `manager` names the component that runs the scene, and it must accept
// the four canvas fields.
void DefineScene(std::string_view name, std::string_view manager) {
  Prefab::Define(fmt::format("Scenes/{}", name), fmt::format(R"({{"children": [
    {{"name": "Rig", "base": "UI/CameraRig"}},
    {{"name": "UIModulesPool", "components": {{"Pool": {{"folder": "Probes"}}}}}},
    {{"name": "Manager", "components": {{"{}": {{"UICanvas": "UICanvas", "FirstCanvas": "FirstCanvas",
                                        "SecondCanvas": "SecondCanvas", "ThirdCanvas": "ThirdCanvas"}}}}}}]}})",
                                                             manager));
}

// The page may not exist yet, hence the check of Instance. A failed ASSERT leaves only this
// function, so the caller goes on. The further 21 frames let the dialogs that open on arrival
// finish their entrance.
void WaitOutLoading() {
  ASSERT_TRUE(RunUntil([] { return LoadingPage::Instance() && !LoadingPage::Instance()->IsShown(); }, 5));
  RunSeconds(0.7);
}

}  // namespace

struct Stage::Race : RaceFlow {
  void StartFromLoading() override { Hear("race started"); }
  // Clears the same flag that the tests set, which is how they see that a guide step has resumed
  // the race.
  void ResumeGame() override { isRacePaused = false; }
  bool IsPause() override { return isRacePaused; }
};

std::vector<std::string>& Heard() {
  return Forever<std::vector<std::string>>();
}

Stage::Stage() {
  DefineScene("UIScene", "UIManager");
  DefineScene("GameScene", "RaceProbes");
  Prefab::Define("Probes/TranslucentUIMask", R"({"base": "Dialogs/TranslucentUIMask"})");
  Prefab::Define("Probes/UIGuide", R"({"base": "Dialogs/UIGuide"})");
  for (const UISceneModuleType type : EnumValues<UISceneModuleType>()) {
    // The guide already has its prefab from above. Each other value of the enum needs an entry in
    // the dialog table, since the result is dereferenced without a check.
    if (type != UISceneModuleType::UIGuide) DefineProbe(*FindDialogKind(type));
  }
  RaceFlow::Connect<Race>();
  HudControls::Connect<Hud>();
  BriefingScreen::Connect<Briefing>();
  ExchangeState::Connect<Exchange>();
}

void Stage::Boot() {
  World::Get().LoadSceneNow("UIScene");
  WaitOutLoading();
}

void Stage::ChangeScene(SceneType scene) {
  // LoadScene takes no argument and reads its target from here, so this has to come first.
  GlobalConst::SceneName = scene;
  LoadingPage::Instance()->LoadScene();
  WaitOutLoading();
}

// Returns with the entrance over. A test that wants to see the transition calls ShowModule itself.
void Stage::Open(UISceneModuleType type) {
  Dialogs().ShowModule(type);
  RunSeconds(0.7);
}

}  // namespace brakkovar
