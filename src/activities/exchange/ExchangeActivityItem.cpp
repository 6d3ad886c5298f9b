/*
 * Shows one row and carries out its exchange. OnClick grants game items on the spot, or asks for a
 * phone number and leaves the rest to InPutCallBack. Both then call the dialog's InitData, which
 * reads the rows again and comes back to SetData here.
 */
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

}  // namespace

BRAK_COMPONENT(ExchangeActivityItem);

void ExchangeActivityItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, titleText, priceText, restText, grayBtnText, tile, GetBtn, GrayBtn);
  BRAK_ACTIONS(fields, OnClick);
}

void ExchangeActivityItem::SetData(const ExchangeActivityData::DataStruct& row) {
  data = row;
  // Changes this copy alone: the player sees 0 left, and the stored number stays.
  if (!ExchangeActivityData::Instance().IsOffered(data)) data.rest = 0;
  const bool isActive = CanExchange();
  if (data.isTrueGift) {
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

bool ExchangeActivityItem::CanExchange() const {
  return ExchangeActivityData::Instance().CanExchange(data,
                                                      PlayerData::Instance().GetItemNum(ItemType::ColorEgg));
}

void ExchangeActivityItem::OnClick() {
  // Asked again, since the eggs may have changed after SetData chose the button.
  if (!CanExchange()) return;
  PlayClickSound();
  if (data.isTrueGift) {
    // No eggs are taken and nothing is marked as claimed until the callback runs.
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
  // The claim is stored and saved before the eggs are taken and the server is told. InitData below
  // replaces data with the stored row, so without this the gift could be claimed again.
  exchange.SetItemData(data);
  exchange.SaveData();
  PlayerData::Instance().ReduceItemNum(ItemType::ColorEgg, data.price);
  exchange.SendAwardInfo(data.awardId);
  ExchangeActivityControllor::Instance()->InitData();
}

}  // namespace brakkovar
