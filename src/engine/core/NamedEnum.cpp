/*
 * Turns the text of an enumerator list into names and values, counting on from the last value: "A,
 * B = 5, C" gives 0, 5 and 6.
 */
#include "engine/core/NamedEnum.h"

#include "engine/core/Strings.h"

namespace brakkovar {

std::vector<EnumMember> ParseEnumMembers(std::string_view list) {
  std::vector<EnumMember> members;
  int next = 0;
  for (const std::string_view entry : Split(list, ',')) {
    const auto sides = Split(entry, '=');
    // Skips the empty piece that an empty list or a trailing comma leaves.
    if (Trim(sides[0]).empty()) continue;
    if (sides.size() > 1) next = std::stoi(std::string(sides[1]));
    members.push_back({Trim(sides[0]), next++});
  }
  return members;
}

}  // namespace brakkovar
