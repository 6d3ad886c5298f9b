// The settings and the prizes of the smash egg. Each scene that uses them reads them anew.
#pragma once

#include <string>
#include <vector>

#include "activities/draws/DrawSettings.h"
#include "activities/prizes/PrizeClient.h"
#include "data/services/MonoSingletonBase.h"

namespace brakkovar {

struct AwardItemStruct {
  std::string name;
  int rewardId = 0;
  int rewardCount = 0;
  int weight = 0;
  bool isTrueGift = false;  // a prize in the real world
  float probability = 0;
};

class SmashEggData : public MonoSingletonBase<SmashEggData>, public DrawSettings {
 public:
  SmashEggData();

  void Init() override { OpenTemplate("Data/SmashEggData"); }
  // The draw has nothing to fetch.
  void RefreshServerData() {}

  std::string GetTitle() { return GetProperty("title").ToText(); }
  std::string GetDes() { return GetProperty("Des").ToText(); }
  bool GetIsOpen() { return ReadLenient<bool>({"isOpen"}); }

  // The prizes that can be drawn: all but the real gifts.
  const std::vector<AwardItemStruct>& GetItemList();
  // Their chances, in the same order. The server's list may be shorter.
  std::vector<float> GetProbabilityList();

  PrizeClient& Client() { return client; }

 private:
  std::vector<AwardItemStruct> itemList;
  std::vector<float> probabiliryList;
  PrizeClient client{PrizeClient::Activity::SmashEgg, *this};
};

}  // namespace brakkovar
