// Spawns the small effects over the race: coins that fly to the HUD's counter, and announcements.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class Camera;
class Pool;

class DropItemManage : public Component, public SceneInstance<DropItemManage> {
 public:
  void DropCoin(Vec3 worldPos, int Count);
  void ShowCircleCount(int count);
  void ShowWeedOut(int playerID);
  void ShowGetColorEgg();
  void Recycle(Node& item);

  // Where a point of the track appears among the screens.
  Vec3 GetUIPos(Vec3 worldPos) const;
  static int GetRandomPropId(bool isPlayer);

 private:
  void OnCreate() override { PublishInstance(); }
  void OnStart() override;
  void Announce(std::string_view picture, std::string text);

  Ref<Pool> dropItemPool;
  Ref<Node> uiCanva;
  Ref<Camera> uiCamera;
  Ref<Camera> mainCamera;
};

}  // namespace brakkovar
