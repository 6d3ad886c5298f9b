/*
 * Reads the exchange's rows from its stored file and judges, by them and the server's weights,
 * what can be taken. Rows are handed out as copies, so a claim reaches the store only through
 * SetItemData.
 */
#include "activities/exchange/ExchangeActivityData.h"

namespace brakkovar {
namespace {

// Which of the server's weights is the percentage of eggs that stay on the road.
constexpr int kRoadEggWeight = 3;

std::string RowKey(int awardId) {
  return fmt::format("Item{}", awardId);
}

}  // namespace

void ExchangeActivityData::OnCreate() {
  GetNode().KeepAcrossScenes();
  InitData("ExchangeActivityData");
}

float ExchangeActivityData::GetProbability() const {
  // A weight of 25 gives 0.25, and a missing one gives 0.
  return static_cast<float>(GetServerProbability(kRoadEggWeight)) / 100;
}

int ExchangeActivityData::GetServerProbability(int index) const {
  const auto& weights = client.iArrServerProbability;
  // An awardId of 0 makes IsOffered ask for index -1, which gives 0 just like an index past the
  // end.
  return weights && index >= 0 && index < std::ssize(*weights) ? (*weights)[index] : 0;
}

bool ExchangeActivityData::IsOffered(const DataStruct& row) const {
  return !row.isTrueGift || (GetActivityEnable() && GetServerProbability(row.awardId - 1) > 0);
}

bool ExchangeActivityData::CanExchange(const DataStruct& row, int eggs) const {
  if (eggs < row.price) return false;
  // Game items need nothing but the eggs: rest and isGet matter for real gifts alone.
  return !row.isTrueGift || (IsOffered(row) && row.rest > 0 && !row.isGet);
}

std::vector<ExchangeActivityData::DataStruct> ExchangeActivityData::GetItemList() {
  std::vector<DataStruct> rows;
  for (int awardId = 1; awardId <= kRowCount; ++awardId) rows.push_back(ReadRow(awardId));
  return rows;
}

ExchangeActivityData::DataStruct ExchangeActivityData::ReadRow(int awardId) {
  const std::string key = RowKey(awardId);
  return {.isTrueGift = ReadLenient<bool>({key, "IsTrueGift"}),
          .awardId = ReadLenient<int>({key, "AwardId"}),
          .name = ReadLenient<std::string>({key, "Name"}),
          .price = ReadLenient<int>({key, "Price"}),
          .rest = ReadLenient<int>({key, "Rest"}),
          .award = ReadLenient<std::string>({key, "Award"}),
          .isGet = ReadLenient<bool>({key, "IsGet"})};
}

void ExchangeActivityData::SetItemData(const DataStruct& row) {
  // The key comes from the row's AwardId field, while ReadRow found the row by its position. The
  // two must agree: Item2 has to hold AwardId 2, or the claim lands on another row.
  SetProperty(RowKey(row.awardId), "IsGet", row.isGet);
}

void ExchangeActivityData::SendAwardInfo(int awardId) {
  client.PostAwardInfo(awardId);
  client.PostUserInfo(awardId);
}

}  // namespace brakkovar
