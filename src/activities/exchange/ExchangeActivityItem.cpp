#include "activities/exchange/ExchangeActivityItem.h"

#include "activities/exchange/ExchangeActivityControllor.h"
#include "activities/phonecredit/PhoneNumberInputControllor.h"
#include "activities/rewards/AwardItemBoxControllor.h"
#include "activities/rewards/RewardTile.h"
#include "data/save/PlayerData.h"
#include "data/tables/Reward.h"

namespace brakkovar {
namespace {

constexpr std::string_view kRealGiftIcon = "giftbox_pay";

bool IsOfferedByServer(int awardId) {
  const ExchangeActivityData& exchange = ExchangeActivityData::Instance();
  return exchange.GetActivityEnable() && exchange.GetServerProbability(awardId - 1) > 0;
}

}  // namespace

BRAK_COMPONENT(ExchangeActivityItem);

void ExchangeActivityItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, titleText, priceText, restText, grayBtnText, tile, GetBtn, GrayBtn);
  BRAK_ACTIONS(fields, OnClick);
}

void ExchangeActivityItem::SetData(const ExchangeActivityData::DataStruct& row) {
  data = row;
  bool isActive = IsAffordable();
  if (data.isTrueGift) {
    if (!IsOfferedByServer(data.awardId)) data.rest = 0;
    isActive = isActive && data.rest > 0 && !data.isGet;
    grayBtnText->SetText(data.isGet ? "已领取" : "未能领取");
    tile->SetPrize(kRealGiftIcon);
  } else {
    tile->SetReward(Reward::Parse(data.award));
  }
  GetBtn->SetActive(isActive);
  GrayBtn->SetActive(!isActive);
  titleText->SetText(data.name);
  priceText->SetText(data.price);
  restText->SetText(data.rest);
}

bool ExchangeActivityItem::IsAffordable() const {
  return PlayerData::Instance().GetItemNum(ItemType::ColorEgg) >= data.price;
}

void ExchangeActivityItem::OnClick() {
  if (!IsAffordable()) return;
  PlayClickSound();
  if (data.isTrueGift) {
    PhoneNumberInputControllor::Ask(*this, [this] { InPutCallBack(); });
  } else {
    ExchangeForItems();
  }
  ExchangeActivityControllor::Instance()->InitData();
}

void ExchangeActivityItem::ExchangeForItems() const {
  const Reward reward = Reward::Parse(data.award);
  reward.Grant();
  PlayerData::Instance().ReduceItemNum(ItemType::ColorEgg, data.price);
  AwardItemBoxControllor::Announce(reward);
}

void ExchangeActivityItem::InPutCallBack() {
  ExchangeActivityData& exchange = ExchangeActivityData::Instance();
  data.isGet = true;
  exchange.SetItemData(data);
  exchange.SaveData();
  PlayerData::Instance().ReduceItemNum(ItemType::ColorEgg, data.price);
  exchange.SendAwardInfo(data.awardId);
  ExchangeActivityControllor::Instance()->InitData();
}

}  // namespace brakkovar
