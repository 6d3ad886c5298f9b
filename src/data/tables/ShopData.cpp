/*
 * Answers questions about a shop row by way of its PayType, which leads to the price in PayData
 * and the goods in the gift configuration.
 */
#include "data/tables/ShopData.h"

#include "data/Roles.h"
#include "data/tables/PayData.h"
#include "data/tables/Reward.h"

namespace brakkovar {
namespace {

constexpr int kDoubleCoinRow = 3;

Reward GoodsOf(PayType offer) {
  const std::string content = GiftConfiguration::Get().GetContent(offer);
  // Only the first entry counts: "1*500|2*20" gives id 1 and count 500.
  return Reward::Parse(Split(content, TextCodec::kListSeparator).front());
}

}  // namespace

int ShopData::GetPayId(int id) const {
  return PayData::Instance().GetPayCode(GetPayJsonType(id));
}

std::string ShopData::GetItemName(int id) const {
  return GiftConfiguration::Get().GetGiftTitle(GetPayJsonType(id));
}

const std::string& ShopData::GetIconName(int id) const {
  // The reference comes from RewardData, so it doesn't depend on the temporary Reward.
  return GoodsOf(GetPayJsonType(id)).Icon();
}

int ShopData::GetCount(int id) const {
  return GoodsOf(GetPayJsonType(id)).count;
}

ItemType ShopData::GetItemType(int id) const {
  // The double coin row is settled before its goods are parsed.
  return id == kDoubleCoinRow ? ItemType::DoubleCoin : GoodsOf(GetPayJsonType(id)).Type();
}

float ShopData::GetCost(int id) const {
  return PayData::Instance().GetCost(GetPayJsonType(id));
}

int ShopData::GetIndex(PayType payType) const {
  for (int id = 1; id <= DataRow; ++id) {
    if (GetPayJsonType(id) == payType) return id;
  }
  return 0;
}

}  // namespace brakkovar
