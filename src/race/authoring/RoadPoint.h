// A road being laid out: the node's children are its way-points, in order.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

class RoadPoint : public Component {
 public:
  void GetPointList();
  void UpdateSmoothPath();
  // Snaps the way-points onto the surface of the road model.
  void AdjustPointVetical();
  // Centres them between its sides. The first stays where it is.
  void AdjustPointHorizontal();
  // Replaces them with new ones, one just past every `sampleDis` of the smooth path.
  void GetSamplePoint();
  void AddMeshCollider(bool isConvex);
  void RemoveMeshCollider();

  void Describe(Fields& fields) override;

  bool isLoop = true;
  float sampleDis = 10;
  Ref<Node> roadModel;
  std::vector<Ref<Node>> pointTranList;
  std::vector<Vec3> smoothPath;

 private:
  void OnStart() override { GetPointList(); }
  void OnFrame() override;

  std::vector<Vec3> Positions() const;
  void AddPoint(std::size_t sample);
};

}  // namespace brakkovar
