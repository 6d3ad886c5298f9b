// The state of the colour-egg exchange, which has an encrypted file of its own and lasts for the whole run.
#pragma once

#include <string>
#include <vector>

#include "activities/prizes/PrizeClient.h"
#include "data/save/JsonStore.h"
#include "data/services/MonoSingletonBase.h"

namespace brakkovar {

class ExchangeActivityData : public MonoSingletonBase<ExchangeActivityData>, public JsonStore {
 public:
  static constexpr int kRowCount = 4;

  struct DataStruct {
    bool isTrueGift = false;  // a prize in the real world
    int awardId = 0;          // the row's number, from 1
    std::string name;
    int price = 0;  // in colour eggs
    int rest = 0;
    std::string award;  // a reward id and a count, joined by '*'
    bool isGet = false;
  };

  // Called after every scene load. The exchange has nothing to fetch then.
  void InitFromServer() {}

  bool GetActivityEnable() const { return client.TakesPart(); }
  // The chance, from 0 to 1, that a colour egg stays on the road.
  float GetProbability() const;
  // The server's weight for a row, counted from 0; without one it is 0.
  int GetServerProbability(int index) const;
  // Game items always are; a real gift only while the server weighs its row.
  bool IsOffered(const DataStruct& row) const;
  // Whether the row's exchange button is active while so many eggs are held. The dialog and the badge
  // both ask this, so that the badge never counts a row that cannot be taken.
  bool CanExchange(const DataStruct& row, int eggs) const;

  std::string GetTimeString() { return ReadLenient<std::string>({"DataTime"}); }
  std::vector<DataStruct> GetItemList();
  // Stores whether the row is claimed, and nothing else of it.
  void SetItemData(const DataStruct& row);

  void SendAwardInfo(int awardId);
  PrizeClient& Client() { return client; }

 private:
  void OnCreate() override;
  DataStruct ReadRow(int awardId);

  PrizeClient client{PrizeClient::Activity::Exchange, *this};
};

}  // namespace brakkovar
