/*
 * Parses JSON into a tree of Values, and reads, edits and merges that tree. The As methods share
 * one template that checks the held type and throws on a mismatch; Find and At go through
 * AsObject, so they throw for a value that is no object. Members are searched from the front, one
 * by one.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace brakkovar {
namespace {

Value Convert(const nlohmann::ordered_json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Integers become double as well, so whole numbers beyond 2^53 may lose exactness.
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Value::List list;
    for (const auto& entry : json) list.push_back(Convert(entry));
    return list;
  }
  if (json.is_object()) {
    Value::Members members;
    for (const auto& [key, entry] : json.items()) members.emplace_back(key, Convert(entry));
    return members;
  }
  return {};
}

}  // namespace

Value Value::Parse(std::string_view json) {
  try {
    return Convert(nlohmann::ordered_json::parse(json, nullptr, true, /*ignore_comments=*/true));
  } catch (const nlohmann::json::exception& error) {
    throw AssetError(error.what());
  }
}

template <class T>
const T& Value::As(const char* expected) const {
  if (const T* held = std::get_if<T>(&content)) return *held;
  throw AssetError(fmt::format("expected {}", expected));
}

bool Value::AsBool() const {
  return As<bool>("true or false");
}

int Value::AsInt() const {
  const double number = As<double>("a whole number");
  // 3.0 passes and 3.5 does not. The range test keeps the cast defined; it also refuses the
  // smallest int, whose magnitude is one above the largest.
  if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
    throw AssetError("expected a whole number");
  }
  return static_cast<int>(number);
}

float Value::AsFloat() const {
  return static_cast<float>(As<double>("a number"));
}

const std::string& Value::AsText() const {
  return As<std::string>("a text");
}

const Value::List& Value::AsList() const {
  return As<List>("a list");
}

const Value::Members& Value::AsObject() const {
  return As<Members>("an object");
}

const Value* Value::Find(std::string_view key) const {
  for (const auto& [name, value] : AsObject()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Value& Value::At(std::string_view key) const {
  if (const Value* value = Find(key)) return *value;
  throw AssetError(fmt::format("\"{}\" is missing", key));
}

void Value::Set(std::string_view key, Value value) {
  // A value of another kind loses what it held and becomes an object.
  if (!IsObject()) content = Members{};
  auto& members = std::get<Members>(content);
  for (auto& [name, held] : members) {
    if (name != key) continue;
    held = std::move(value);
    return;
  }
  members.emplace_back(key, std::move(value));
}

void Value::Merge(const Value& other) {
  if (!IsObject() || !other.IsObject()) {
    *this = other;
    return;
  }
  for (const auto& [key, value] : other.AsObject()) {
    const Value* held = Find(key);
    // The merge works on a copy, which Set then puts back. A missing key starts as null and so
    // takes the new value whole. {a: {x: 1}} merged with {a: {y: 2}} gives {a: {x: 1, y: 2}}.
    Value merged = held != nullptr ? *held : Value();
    merged.Merge(value);
    Set(key, std::move(merged));
  }
}

}  // namespace brakkovar
