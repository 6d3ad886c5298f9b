// Conversions of lists that may be absent, and of vectors and dictionaries written as text. Where "no list"
// and the empty list need not be told apart, TextCodec is the shorter way.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/codecs/TextCodec.h"
#include "engine/core/Math.h"

namespace brakkovar {

class ConvertTool {
 public:
  template <class T>
  using Array = std::optional<std::vector<T>>;

  // No list for the empty text. Throws for a piece that does not convert.
  template <class T>
  static Array<T> StringToAnyTypeArray(std::string_view str, char split) {
    if (str.empty()) return std::nullopt;
    return TextCodec::ParseList<T>(str, split);
  }
  template <class T>
  static Array<T> StringToAnyTypeList(std::string_view str, char split) {
    return StringToAnyTypeArray<T>(str, split);
  }

  template <class T>
  static std::optional<std::string> AnyTypeArrayToString(const Array<T>& array, std::string_view split) {
    if (!array) return std::nullopt;
    return TextCodec::Join(*array, split);
  }
  template <class T>
  static std::optional<std::string> AnyTypeListToString(const Array<T>& list, std::string_view split) {
    return AnyTypeArrayToString<T>(list, split);
  }

  template <class T>
  static Array<std::string> AnyTypeArrayToStringArray(const Array<T>& array) {
    if (!array) return std::nullopt;
    std::vector<std::string> texts;
    for (const T& item : *array) texts.push_back(TextCodec::Format(item));
    return texts;
  }

  template <class T>
  static Array<T> AnyTypeArrayToList(const Array<T>& array) {
    return array;
  }

  template <class T>
  static std::vector<T> AnyTypeArrayAddItem(Array<T> array, const T& item) {
    std::vector<T> longer = std::move(array).value_or(std::vector<T>{});
    longer.push_back(item);
    return longer;
  }

  template <class T>
  static bool AnyTypeArrayContainItem(const Array<T>& array, const T& item) {
    return array && std::ranges::find(*array, item) != array->end();
  }

  template <class T>
  static Array<T> AnyTypeArrayRemoveItem(Array<T> array, const T& item) {
    if (array) std::erase(*array, item);
    return array;
  }

  template <class T>
  static Array<T> AnyTypeArrayRemoveItemByIndex(Array<T> array, int index) {
    if (array && index >= 0 && index < std::ssize(*array)) array->erase(array->begin() + index);
    return array;
  }

  // Removes the first such item only.
  template <class T>
  static void AnyTypeListRemoveItem(std::vector<T>& list, const T& item) {
    if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
  }

  // These throw when a coordinate is missing or no number.
  static Vec2 StringToVector2(std::string_view str, char split, bool haveBrackets = false);
  static Vec3 StringToVector3(std::string_view str, char split, bool haveBrackets = false);
  static Vec4 StringToVector4(std::string_view str, char split, bool haveBrackets = false);
  // Each vector stands in brackets.
  static Array<Vec3> StringToVector3Array(std::string_view str, char split, char vectorSplit);

  // Reads "{a:1,b:2}". A trim character of '\0' trims nothing.
  static std::map<std::string, std::string> ToDictionary(std::string_view content, char splite, char leftTirm,
                                                         char rightTirm);
};

}  // namespace brakkovar
