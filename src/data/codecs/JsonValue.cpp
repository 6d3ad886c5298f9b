/*
 * Implements lookup, insertion, comparison and the text form of the JSON tree. An object is a
 * plain vector searched from the front, which keeps the order of its members. Pointers and
 * references from Find and Set point into that vector, so adding a member can invalidate them.
 */
#include "data/codecs/JsonValue.h"

#include <algorithm>

#include "data/codecs/Json.h"
#include "data/codecs/TextCodec.h"

namespace brakkovar {

JsonObject::JsonObject() = default;
JsonObject::JsonObject(const JsonObject& other) = default;
JsonObject::JsonObject(JsonObject&& other) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject& other) = default;
JsonObject& JsonObject::operator=(JsonObject&& other) noexcept = default;
JsonObject::~JsonObject() = default;

JsonObject::JsonObject(std::initializer_list<JsonMember> initial) {
  // Goes through Set, so a key listed twice ends up as one member with the last value.
  for (const JsonMember& member : initial) Set(member.key, member.value);
}

const JsonValue* JsonObject::Find(std::string_view key) const {
  const auto found = std::ranges::find(members, key, &JsonMember::key);
  return found == members.end() ? nullptr : &found->value;
}

JsonValue* JsonObject::Find(std::string_view key) {
  // Casting const away is sound because this overload runs only on an object that is not const.
  return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

JsonValue& JsonObject::Set(std::string_view key, JsonValue value) {
  if (JsonValue* existing = Find(key)) return *existing = std::move(value);
  members.push_back({std::string(key), std::move(value)});
  return members.back().value;
}

bool JsonObject::operator==(const JsonObject& other) const {
  // Order counts: {"a":1,"b":2} differs from {"b":2,"a":1}.
  return members == other.members;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  const JsonObject* object = If<JsonObject>();
  return object == nullptr ? nullptr : object->Find(key);
}

JsonValue* JsonValue::Find(std::string_view key) {
  return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

std::string JsonValue::ToText() const {
  if (const auto* text = If<std::string>()) return *text;
  // Flags must be caught before Serialize, which would write "true" instead of "True".
  if (const auto* flag = If<bool>()) return TextCodec::Format(*flag);
  if (IsNull()) return {};
  if (If<JsonList>()) return "[...]";
  if (If<JsonObject>()) return "{...}";
  // Only numbers get this far.
  return Json::Serialize(*this);
}

bool JsonValue::operator==(const JsonValue& other) const {
  // The kinds must match too: the int 1 does not equal the float 1.
  return content == other.content;
}

}  // namespace brakkovar
