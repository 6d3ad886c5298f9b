// One reward of a sign-in day, as it stands for this player: a hero who is owned already gives way to items.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/Reward.h"

namespace brakkovar {

class SignInPrize {
 public:
  static constexpr int kStreakDays = 7;

  // `day` is 1 to kStreakDays.
  static std::vector<SignInPrize> OfDay(int day);

  const std::string& Icon() const;
  const std::string& Name() const;
  int Count() const { return heroId ? 1 : items.count; }
  std::string CountText() const;
  void Grant() const;

 private:
  SignInPrize(std::string_view entry, int count);

  Reward items;
  std::optional<int> heroId;  // given in place of the items
};

}  // namespace brakkovar
