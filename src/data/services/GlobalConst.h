// The flags and constants that outlive every scene.
#pragma once

#include <array>

#include "data/enums/SceneType.h"
#include "data/enums/UISceneModuleType.h"
#include "engine/core/Math.h"

namespace brakkovar {

class GlobalConst {
 public:
  static inline bool FirstIn = true;     // no scene has started yet
  static inline bool IsSignIn = false;   // today's sign-in is taken
  static inline bool IsReady = false;    // the scene's controller is ready
  static inline bool IsUIReady = false;  // the scene's dialogs are ready
  // The scene being entered or shown, and the dialog that the menu scene opens after loading.
  static inline SceneType SceneName = SceneType::UIScene;
  static inline UISceneModuleType ShowModuleType = UISceneModuleType::MainInterface;

  // How long a panel slides, and between which places.
  static constexpr float PlayTime = 0.4F;
  static constexpr Vec3 ShowPos{0, 0, 0};
  static constexpr Vec3 LeftHidePos{-1000, 0, 0};
  static constexpr Vec3 RightHidePos{1000, 0, 0};
  static constexpr Vec3 TopHidePos{0, 1000, 0};
  static constexpr Vec3 BottomHidePos{0, -1000, 0};

  static constexpr std::array<float, 5> lanes{-0.74F, -0.37F, 0, 0.37F, 0.74F};

  static int MaxLevel();
  // The challenge level that opens the endless mode.
  static int UnlockWujinLevel();

  static bool StartGameGuideEnabled();
  static bool LeftRoleGuideEnabled();
  static bool CharaterDetailGuideEnabled();
};

}  // namespace brakkovar
