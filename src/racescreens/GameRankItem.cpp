/*
 * Fills one row of the ranking table, showing either the car's time or a text in its place.
 */
#include "racescreens/GameRankItem.h"

#include "data/tables/ModelData.h"
#include "engine/sprites/Sprite.h"
#include "race/control/CarManager.h"
#include "racescreens/TimeText.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(GameRankItem);

void GameRankItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, rankIndexText, nameText, timeText, unFinishText, iconSprite, particleGO);
}

void GameRankItem::SetData(int rank, int carId, float useTime, bool isPlayer) {
  rankIndexText->SetText(rank);
  nameText->SetText(ModelData::Instance().GetName(carId));
  iconSprite->SetSprite(ModelData::Instance().GetPlayerIcon(carId));
  particleGO->SetActive(isPlayer);

  // A negative time, such as kNoTime, stands for none. Zero still counts as a time.
  const bool hasTime = useTime >= 0;
  timeText->GetNode().SetActive(hasTime);
  unFinishText->GetNode().SetActive(!hasTime);
  if (hasTime) {
    timeText->SetText(SecondsToTimeStr(useTime));
  } else {
    // In an elimination race the cars without a time are those that covered less road than the
    // player.
    const bool isElimination = CarManager::Instance()->gameLevelModel == GameLevelModel::Weedout;
    unFinishText->SetText(isElimination ? "Finished" : "Un Finish");
  }
}

}  // namespace brakkovar
