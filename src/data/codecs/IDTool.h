// The arithmetic of a hero's model id: family x 100 + level, where level 0 is a family still locked.
#pragma once

namespace brakkovar {

class IDTool {
 public:
  static constexpr int GetModelId(int type, int level) { return type * kIdsPerFamily + level; }
  static constexpr int GetModelType(int modelId) { return modelId / kIdsPerFamily; }
  static constexpr int GetModelLevel(int modelId) { return modelId % kIdsPerFamily; }

  static constexpr int GetHPStep(float hp) { return static_cast<int>(hp) / kPowerStep; }
  static constexpr int GetAttackStep(float attack) { return static_cast<int>(attack) / kPowerStep; }
  static constexpr int GetProtectStep(float protect) { return static_cast<int>(protect) / kProtectStep; }

 private:
  static constexpr int kIdsPerFamily = 100;
  static constexpr int kPowerStep = 100;
  static constexpr int kProtectStep = 40;
};

}  // namespace brakkovar
