// Holds the picture behind the menu scene, which the level map hides while it is open.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class BGManager : public Component, public SceneInstance<BGManager> {
 public:
  void Show() { tranMainBg->SetActive(true); }
  void Hide() { tranMainBg->SetActive(false); }

 private:
  void OnCreate() override { PublishInstance(); }
  void OnStart() override { InitBG(); }
  void InitBG();
  // An inactive instance of an asset of the dialog pool.
  Node& CreateBg(std::string_view asset);

  Ref<Node> tranMainBg;
};

}  // namespace brakkovar
