// A piece of one of the engine's own JSON asset files. Objects keep the order of their members.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brakkovar {

// A missing or malformed asset. Each reader on the way up adds where it was.
class AssetError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Runs `read`, and puts `place` in front of the message of whatever it throws.
template <class Read>
decltype(auto) Reading(std::string_view place, Read&& read) {
  try {
    return read();
  } catch (const std::exception& error) {
    throw AssetError(std::string(place) + ": " + error.what());
  }
}

class Value {
 public:
  using List = std::vector<Value>;
  using Members = std::vector<std::pair<std::string, Value>>;

  Value() = default;
  Value(bool flag) : content(flag) {}
  Value(int number) : content(static_cast<double>(number)) {}
  Value(double number) : content(number) {}
  Value(const char* text) : content(std::string(text)) {}
  Value(std::string text) : content(std::move(text)) {}
  Value(List list) : content(std::move(list)) {}
  Value(Members members) : content(std::move(members)) {}

  // Comments are allowed. Throws AssetError.
  static Value Parse(std::string_view json);

  bool IsNull() const { return std::holds_alternative<std::monostate>(content); }
  bool IsNumber() const { return std::holds_alternative<double>(content); }
  bool IsText() const { return std::holds_alternative<std::string>(content); }
  bool IsList() const { return std::holds_alternative<List>(content); }
  bool IsObject() const { return std::holds_alternative<Members>(content); }

  // Each of these throws AssetError for a value of another kind.
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsText() const;
  const List& AsList() const;
  const Members& AsObject() const;

  const Value* Find(std::string_view key) const;
  const Value& At(std::string_view key) const;
  void Set(std::string_view key, Value value);

  // Lays `other` over this value: objects merge member by member, anything else is replaced.
  void Merge(const Value& other);

 private:
  template <class T>
  const T& As(const char* expected) const;

  std::variant<std::monostate, bool, double, std::string, List, Members> content;
};

}  // namespace brakkovar
