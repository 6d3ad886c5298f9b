// Enumerations that know their member names, for tables, saves and prefabs.
//
//   BRAK_ENUM(SceneType, UIScene, GameScene);             at namespace scope
//   BRAK_NESTED_ENUM(ItemType, Coin = 1, Jewel = 2);      inside a class
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"

#define BRAK_ENUM(Name, ...)                        \
  enum class Name { __VA_ARGS__ };                  \
  constexpr std::string_view EnumMemberList(Name) { \
    return #__VA_ARGS__;                            \
  }                                                 \
  static_assert(true)

#define BRAK_NESTED_ENUM(Name, ...)                        \
  enum class Name { __VA_ARGS__ };                         \
  friend constexpr std::string_view EnumMemberList(Name) { \
    return #__VA_ARGS__;                                   \
  }                                                        \
  static_assert(true)

namespace brakkovar {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumMemberList(value);
};

struct EnumMember {
  std::string_view name;
  int value;
};

// Reads "A, B = 5, C". Values must be decimal literals.
std::vector<EnumMember> ParseEnumMembers(std::string_view list);

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
  static const auto& members = *new std::vector<EnumMember>(ParseEnumMembers(EnumMemberList(E{})));
  return members;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
  return values;
}

// The member's name, or the number for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.value == static_cast<int>(value)) return std::string(member.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

template <NamedEnum E>
E ParseEnum(std::string_view name) {
  if (const auto value = TryParseEnum<E>(name)) return *value;
  throw std::invalid_argument("\"" + std::string(name) + "\" is no " + TypeName(typeid(E)));
}

}  // namespace brakkovar
