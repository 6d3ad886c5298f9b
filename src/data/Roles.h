// What the save, the tables and the edition settings need of the floors above them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/AchievementType.h"
#include "data/enums/PayType.h"
#include "engine/core/Role.h"

namespace brakkovar {

class AchievementKeeper : public Role<AchievementKeeper> {
 public:
  virtual void Check(AchievementType /*type*/, int /*num*/) {}
  virtual void SetAchievementIds(const std::vector<int>& /*ids*/) {}
  virtual void RefreshAlreadyDone(const std::vector<int>& /*alreadyDone*/) {}
};

class ShopWindow : public Role<ShopWindow> {
 public:
  virtual void RefreshDoubleCoinShow() {}
};

// Played by PayJsonData. Without it, no offer is active.
class GiftConfiguration : public Role<GiftConfiguration> {
 public:
  virtual void RefreshJsonData() {}
  virtual void UpdateJsonData(std::string_view /*jsonData*/) {}

  virtual std::string GetGiftTitle(PayType /*payType*/) { return {}; }
  virtual std::string GetContent(PayType /*payType*/) { return {}; }
  virtual std::string GetButtonText(PayType /*payType*/) { return {}; }
  virtual bool GetNeedShowCancelBt(PayType /*payType*/) { return false; }
  // No list while the offer is not active.
  virtual std::optional<std::vector<int>> GetLevelsArrayToShow(PayType /*payType*/) { return std::nullopt; }
};

class ScoreService : public Role<ScoreService> {
 public:
  virtual void ProcessFirstTimeEnterGame() {}
};

}  // namespace brakkovar
