/*
 * Answers from the level table, the edition and the save how many levels there are, where the
 * endless mode opens and which guide is due, asking afresh on each call.
 */
#include "data/services/GlobalConst.h"

#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/tables/LevelData.h"

namespace brakkovar {
namespace {

constexpr int kUsualEndlessLevel = 8;
constexpr int kUpgradeGuideLevel = 3;
constexpr int kLeftRoleGuideLevel = 4;

bool IsGuideDue(UIGuideType step, int challengeLevel) {
  PlayerData& player = PlayerData::Instance();
  // The level must match exactly: a step meant for level 4 is not due at level 5, even if its flag
  // is still true.
  return player.GetUIGuideState(step) && player.GetCurrentChallengeLevel() == challengeLevel;
}

}  // namespace

int GlobalConst::MaxLevel() {
  return LevelData::Instance().DataRow;
}

int GlobalConst::UnlockWujinLevel() {
  return PlatformSetting::IsPlainEdition() ? 1 : kUsualEndlessLevel;
}

bool GlobalConst::StartGameGuideEnabled() {
  PlayerData& player = PlayerData::Instance();
  return player.GetNewPlayerState() && player.GetCurrentChallengeLevel() == 1;
}

bool GlobalConst::LeftRoleGuideEnabled() {
  return IsGuideDue(UIGuideType::LeftRoleGuide, kLeftRoleGuideLevel);
}

bool GlobalConst::CharaterDetailGuideEnabled() {
  return IsSignIn && IsGuideDue(UIGuideType::CharaterDetailGuide, kUpgradeGuideLevel);
}

}  // namespace brakkovar
