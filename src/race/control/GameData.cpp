/*
 * Prepares one race's shared numbers from the save and the data tables. Init notes the chosen
 * model, rolls the fruit drops, reads the prop times and lastly lets the hero's skill change them.
 * It has to run before other code uses these values, which are zero or neutral until then.
 */
#include "race/control/GameData.h"

#include <algorithm>

#include "data/codecs/IDTool.h"
#include "data/enums/PropType.h"
#include "data/save/PlayerData.h"
#include "data/tables/LevelData.h"
#include "data/tables/ModelData.h"
#include "data/tables/PropConfigData.h"
#include "data/tables/RewardData.h"
#include "engine/core/Random.h"
#include "race/cars/Hero.h"

namespace brakkovar {

namespace {

constexpr ItemType kFruit[] = {ItemType::Apple,   ItemType::Banana, ItemType::Ganoderma,
                               ItemType::Ginseng, ItemType::Pear,   ItemType::Grape};

float SkillTime(PropType prop) {
  return PropConfigData::Instance().GetSkillTime(prop);
}

float VertigoTime(PropType prop) {
  return PropConfigData::Instance().GetVertigoTime(prop);
}

}  // namespace

BRAK_COMPONENT(GameData);

void GameData::Init() {
  PlayerData& save = PlayerData::Instance();
  selectedModelId = save.GetSelectedModel();
  selectedModelLevel = IDTool::GetModelLevel(selectedModelId);
  selectedModelType = IDTool::GetModelType(selectedModelId);
  // A saved value of 1 gives a multiplier of 2, so 10 coins earn 20.
  curMulti = 1 + save.GetForeverDoubleCoin();

  RollDrops();
  ReadDurations();
  // The skill scales values that ReadDurations has just written; the other way round they would be
  // overwritten. Models below their skill level keep the plain times.
  if (selectedModelLevel >= ModelData::Instance().GetSkillLevel(selectedModelId)) ApplyHeroSkill();
}

void GameData::SetRank(int value) {
  if (!IsWin) Store(rank, value, RankChangeEvent);
}

void GameData::OnDisable() {
  CoinChangeEvnet.Clear();
  IsPauseChangeEvent.Clear();
}

void GameData::RollDrops() {
  RewardDic.clear();
  // Listing the fruit at zero first fixes their order and keeps those that the level does not
  // drop.
  for (const ItemType fruit : kFruit) RewardDic.emplace_back(fruit, 0);

  const int level = PlayerData::Instance().GetSelectedLevel();
  const auto rewards = LevelData::Instance().GetDropItemRewardIdList(level);
  const auto bounds = LevelData::Instance().GetDropItemRewardIdListCount(level);
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const ItemType type = RewardData::Instance().GetItemType(rewards[i]);
    auto drop = std::ranges::find(RewardDic, type, &std::pair<ItemType, int>::first);
    // A reward outside the fixed fruit goes to the end of the list.
    if (drop == RewardDic.end()) drop = RewardDic.emplace(drop, type, 0);
    // The roll replaces the count, so a type listed twice keeps its last roll. Each reward needs a
    // bound at the same index, or at() throws.
    drop->second = Random::Range(1, bounds.at(i));
  }
}

void GameData::ReadDurations() {
  SpeedUpTime = SkillTime(PropType::SpeedUp);
  SpeedAddTime = SkillTime(PropType::SpeedAdd);
  ShieldTime = SkillTime(PropType::Shield);
  MushroomTime = SkillTime(PropType::Mushroom);
  FireBallTime = SkillTime(PropType::FireBall);
  GloveTime = SkillTime(PropType::Gloves);
  CuttleFishTime = SkillTime(PropType::CuttleFish);
  // Unlike the other times, this one depends on the model, not on a prop.
  ShapeTime = ModelData::Instance().GetShapeTime(selectedModelId);

  MushroomVertigoTime = VertigoTime(PropType::Mushroom);
  GlovesVertigoTime = VertigoTime(PropType::Gloves);
  LightingVertigoTime = VertigoTime(PropType::Lighting);
  SpeedUpLightingVertigoTime = VertigoTime(PropType::SpeedUp);
  // Reset here so that a second Init does not stack the skill's factor.
  AddCoinPecent = 1;
}

void GameData::ApplyHeroSkill() {
  switch (HeroOf(selectedModelId)) {
    case Hero::Merrin:
      // A table time of 10 seconds becomes 11.
      SpeedUpTime *= 1.1F;
      break;
    case Hero::Sweval:
      AddCoinPecent *= 1.1F;
      break;
    case Hero::Brusko:
      // This one adds a flat second: 5 becomes 6.
      ShieldTime += 1;
      break;
    case Hero::Flovan:
      ShapeTime *= 1.2F;
      break;
    case Hero::Pettin:
      // This hero's skill changes none of the values kept here.
      break;
  }
}

}  // namespace brakkovar
