// The race's road: one closed loop, on which everything is placed by distance and sideways offset.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class RoadPathManager : public Component, public SceneInstance<RoadPathManager> {
 public:
  // Chooses the road, smooths it and loads its models.
  void Init();

  // `len` wraps onto one lap. A positive `offset` is to the left of the direction of travel.
  Vec3 GetPointByLen(float len, float offset) const;
  Vec3 GetPointByPercent(float percent) const;
  // Puts `node` on the road, facing the point `lookAhead` further on.
  void Place(Node& node, float len, float offset, float lookAhead = 1) const;

  void CalPahtLen();
  void LoadPathModel(const std::string& modelName);
  void LoadSceneModel(const std::string& sceneModelName);
  void DestoryResource();

  // For laying out a road: centres the loop between the sides of the road model.
  void AddMeshCollider();
  void RemoveMeshCollider();
  void AdjustPointHorizontal();

  void Describe(Fields& fields) override;

  float pathLen = 0;
  int wujinPathId = 1;
  std::vector<Vec3> smoothPointList;
  bool isRefresh = false;  // rebuilds the road in the next frame

 private:
  void OnCreate() override;
  void OnEnable() override { PublishInstance(); }
  void OnFrame() override;

  void ChooseRoad();
  Ref<Node> LoadModel(const std::string& path);

  bool isTest = true;  // keeps the road named below
  bool isShowDebugLine = false;
  int pathId = 0;
  std::string pathModelName;
  std::string sceneName;

  std::vector<float> pointLenInPath;
  Ref<Node> roadModel;
  Ref<Node> sceneModel;
};

}  // namespace brakkovar
