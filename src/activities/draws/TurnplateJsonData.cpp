/*
 * Gives the shared draw settings the lucky wheel's own save fields, as pointers to members of
 * PlayerData, and reads the weights of its slots from a template.
 */
#include "activities/draws/TurnplateJsonData.h"

#include "data/save/PlayerData.h"

namespace brakkovar {
namespace {

constexpr DrawRecord kRecord{
    .getUses = &PlayerData::GetUseTurnplateTime,
    .setUses = &PlayerData::SetUseTurnplateTime,
    .getDate = &PlayerData::GetLastTurnplateDate,
    .setDateToNow = &PlayerData::SetLastTurnplateDate,
    .getWaitStart = &PlayerData::GetLastTurnplateRecoverLT,
    .setWaitStart = &PlayerData::SetLastTurnplateRecoverLT,
};

}  // namespace

TurnplateJsonData::TurnplateJsonData() : DrawSettings(kRecord) {
  OpenTemplate("Data/TurnplateJsonData");
}

// The order of the list is the order of the slots. WheelDraw asks with false, so it gets
// NoMoneyProbability.
std::vector<int> TurnplateJsonData::GetProbability(bool moneyActive) {
  std::vector<int> weights;
  for (const JsonValue& weight :
       ReadStrict<JsonList>({moneyActive ? "MoneyProbability" : "NoMoneyProbability"})) {
    weights.push_back(TextCodec::Parse<int>(weight.ToText()));
  }
  return weights;
}

}  // namespace brakkovar
