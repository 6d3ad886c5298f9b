// Three screens on which a developer tries the online services by hand. Nothing in the game opens them: spawn
// their prefabs of assets/Debug/.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;

// Shows the service object's debug text, which is empty unless its `isDebug` is on.
class ServiceTestScreen : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  Ref<GlyphonTextMesh> txtError;
};

// No social network is attached, so its buttons have nothing to call.
class FacebookTest : public ServiceTestScreen {
 public:
  static void OnLoginClick() {}
  static void OnInviteClick() {}
  static void OnSubmitScoreClick();

  void Describe(Fields& fields) override;
};

class LeaderboardTest : public ServiceTestScreen {
 public:
  static void OnRegisterClick();
  static void OnAddScore();

  void Describe(Fields& fields) override;
};

class AndroidPackageTest : public ServiceTestScreen {
 public:
  static void OnShowAdsClick();
  static void OnGATestClick();

  void Describe(Fields& fields) override;
};

}  // namespace brakkovar
