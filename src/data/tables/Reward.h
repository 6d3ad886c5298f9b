// So many of one row of RewardData, as every reward list in the game holds them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/ItemType.h"

namespace brakkovar {

struct Reward {
  // "1*500". Level awards have '=' for a separator. Throws for any other text.
  static Reward Parse(std::string_view entry, char separator = '*');
  static std::optional<Reward> TryParse(std::string_view entry, char separator = '*');
  // "1*500|2*20"; the empty text is the empty list.
  static std::vector<Reward> ParseList(std::string_view list, char separator = '*');
  static std::optional<std::vector<Reward>> TryParseList(std::string_view list, char separator = '*');
  // For the tables that keep ids and counts in two columns.
  static std::vector<Reward> Zip(const std::vector<int>& ids, const std::vector<int>& counts);

  // Whether RewardData has such a row.
  bool IsKnown() const;
  ItemType Type() const;
  const std::string& Name() const;
  const std::string& Icon() const;
  // Adds the items to the save.
  void Grant() const;

  bool operator==(const Reward&) const = default;

  int id = 0;
  int count = 0;
};

}  // namespace brakkovar
