/*
 * Chooses the road of the race, turns its way-points into a closed line and finds the place for
 * any length along it. Init does this in a fixed order: choose, smooth, measure, then replace the
 * models. smoothPointList and pointLenInPath belong together, one length per point, and
 * GetPointByLen relies on that.
 */
#include "race/road/RoadPathManager.h"

#include <algorithm>
#include <cmath>

#include "data/save/PlayerData.h"
#include "data/tables/GameLevelData.h"
#include "data/tables/RoadData.h"
#include "data/tables/WuJingScenepathData.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"
#include "race/authoring/RoadSurvey.h"
#include "race/road/QuilletPath.h"

namespace brakkovar {

BRAK_COMPONENT(RoadPathManager);

void RoadPathManager::Describe(Fields& fields) {
  BRAK_FIELDS(fields, isTest, isShowDebugLine, isRefresh, pathId, pathModelName, sceneName);
}

void RoadPathManager::OnCreate() {
  PublishInstance();
  Init();
}

void RoadPathManager::OnFrame() {
  // The flag is cleared as it is read, so setting it once reloads the road once.
  if (std::exchange(isRefresh, false)) {
    PublishInstance();
    Init();
    Log::Info("refresh road path");
  }
  if (isShowDebugLine) QuilletPath::DrawVirtualPath(smoothPointList, Color(1, 0, 0, 1));
}

void RoadPathManager::Init() {
  // In test mode the path id and the model names already in the fields are used as they are.
  if (!isTest) ChooseRoad();

  std::vector<Vec3> origPointList =
      Reading(fmt::format("road {}", pathId), [this] { return RoadData::Instance().GetPointList(pathId); });
  if (origPointList.empty()) throw AssetError(fmt::format("road {} has no way-points", pathId));
  // Repeating the first point is what makes GetSmoothPath treat the road as a loop. An empty list
  // has no first point, hence the check before it.
  origPointList.push_back(origPointList.front());
  smoothPointList = QuilletPath::GetSmoothPath(origPointList);
  CalPahtLen();

  // The old models have to go before the loads below overwrite the only references held here.
  DestoryResource();
  LoadPathModel(pathModelName);
  LoadSceneModel(sceneName);
}

void RoadPathManager::ChooseRoad() {
  if (PlayerData::Instance().IsWuJinGameMode()) {
    const auto& courses = WuJingScenepathData::Instance();
    wujinPathId = Random::Range(1, courses.DataRow);
    pathModelName = courses.GetPathModelName(wujinPathId);
    pathId = courses.GetPathID(wujinPathId);
    sceneName = courses.GetSceneName(wujinPathId);
  } else {
    const auto& levels = GameLevelData::Instance();
    const int level = PlayerData::Instance().GetSelectedLevel();
    pathModelName = levels.GetRoadModelName(level);
    // The table holds the id as text, and std::stoi throws if it does not start with a number.
    pathId = std::stoi(levels.GetRoadPointID(level));
    sceneName = levels.GetSceneType(level);
  }
}

void RoadPathManager::CalPahtLen() {
  if (smoothPointList.size() < 2) return Log::Info("no path");
  pathLen = 0;
  // Begins with 0 for the first point, so gaps of 4 and 6 give 0, 4 and 10, and the last entry
  // equals pathLen.
  pointLenInPath.assign(1, 0);
  for (std::size_t i = 1; i < smoothPointList.size(); ++i) {
    pathLen += glm::distance(smoothPointList[i - 1], smoothPointList[i]);
    pointLenInPath.push_back(pathLen);
  }
}

Vec3 RoadPathManager::GetPointByLen(float len, float offset) const {
  if (pathLen <= 0) return kZero;
  // A whole number of laps is the end of the loop, not its start.
  if (len > pathLen) len -= pathLen * (std::ceil(len / pathLen) - 1);

  // On a loop of 10, a length of 25 has become 5 by now and 20 has become 10. The search leaves
  // out the first and last entries, so next always has a point before it and never runs off the
  // end. With entries 0, 4 and 10, a length of 7 gives next = 2 and lies halfway along that
  // segment.
  const auto beyond = std::upper_bound(pointLenInPath.begin() + 1, pointLenInPath.end() - 1, len);
  const auto next = static_cast<std::size_t>(beyond - pointLenInPath.begin());
  const Vec3 from = smoothPointList[next - 1];
  const Vec3 to = smoothPointList[next];
  const float span = pointLenInPath[next] - pointLenInPath[next - 1];

  // Two samples can fall on the same spot, and the test avoids dividing by zero there.
  const Vec3 centre = Lerp(from, to, span > 0 ? (len - pointLenInPath[next - 1]) / span : 0);
  // Sideways is at right angles to both the road and kUp, so the sign of the offset picks the
  // side.
  return centre + Normalized(glm::cross(to - from, kUp)) * offset;
}

Vec3 RoadPathManager::GetPointByPercent(float percent) const {
  // Takes a share of the lap, with 1 as the whole of it; anything above is held at the end of the
  // loop.
  return GetPointByLen(std::min(percent, 1.0F) * pathLen, 0);
}

void RoadPathManager::Place(Node& node, float len, float offset, float lookAhead) const {
  node.SetPosition(GetPointByLen(len, offset));
  // Aims at a point further on in the same lane, so the node faces along the road and not towards
  // its centre.
  node.LookAt(GetPointByLen(len + lookAhead, offset));
}

void RoadPathManager::LoadPathModel(const std::string& modelName) {
  roadModel = LoadModel("Road/" + modelName);
}

void RoadPathManager::LoadSceneModel(const std::string& sceneModelName) {
  sceneModel = LoadModel("Environment/" + sceneModelName);
}

// A race can be driven without one of its models, so a missing one is only reported.
Ref<Node> RoadPathManager::LoadModel(const std::string& path) {
  Ref<Node> model;
  Guarded([&] { model = Instantiate(path, GetNode()); }, [this] { return Whereabouts(this); });
  return model;
}

void RoadPathManager::DestoryResource() {
  // On the first Init there are no models yet, and one that failed to load is empty as well.
  for (const Ref<Node>& model : {roadModel, sceneModel}) {
    if (model) model->Destroy();
  }
}

void RoadPathManager::AddMeshCollider() {
  RoadSurvey::AddMeshColliders(roadModel, true);
}

void RoadPathManager::RemoveMeshCollider() {
  RoadSurvey::RemoveMeshColliders(roadModel);
}

void RoadPathManager::AdjustPointHorizontal() {
  RoadSurvey::CentreBetweenSides(smoothPointList, RoadSurvey::Rays::Hidden);
}

}  // namespace brakkovar
