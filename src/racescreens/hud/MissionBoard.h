// Lists the level's missions in the HUD and records a star in the race state for each that is met. Those that
// ask for at least so much are met on the way; those that set a limit are judged when the race is won.
#pragma once

#include <vector>

#include "data/enums/MissionType.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "race/control/RaceRoles.h"

namespace brakkovar {

class GlyphonTextMesh;

class MissionBoard : public Component, public SceneInstance<MissionBoard> {
 public:
  // For a won race, once its final rank is stored.
  void CheckMission() const;
  // Moves the target of the time missions to the race's present time budget.
  void MissionReborn();

  void Describe(Fields& fields) override;

  // The worst place that still wins a rank race.
  int minRank = RaceMissions::kAnyRank;

 private:
  struct MissionStruct {
    int id = 0;
    MissionType type = MissionType::LimitTime;
    float curNum = 0;  // the time left, for a time mission
    float maxNum = 0;
    bool isComplete = false;
    Ref<Node> showTrans = {};
    Ref<GlyphonTextMesh> countText = {};
  };

  void OnCreate() override { PublishInstance(); }
  void OnStart() override;
  void OnFrame() override;

  void InitMission();
  static void InitMissionItem(MissionStruct& mission);
  void Follow(const MissionStruct& mission);
  // The first of that type, or null.
  MissionStruct* GetMissionByType(MissionType type);
  void UpdateLimitTimeCheck();
  void CounterChange(MissionType type, float value);
  static void SetMissionItemData(MissionStruct& mission, bool isWithComplete);
  static bool IsWithinLimit(const MissionStruct& mission);
  static void AwardStar(const MissionStruct& mission);

  std::vector<Ref<Node>> tranMissionList;  // each with the children "Count", "Desc" and "Complete"
  std::vector<MissionStruct> missionList;
  bool isUpdateLimitTimeCheck = false;
};

}  // namespace brakkovar
