/*
 * Splits text into float vectors, lists of vectors and string maps. The fixed-size vector readers
 * share one template, and the array reader passes each of its pieces to the Vec3 reader, so one
 * bad coordinate throws out of the whole call. The dictionary reader skips a piece without a colon
 * instead.
 */
#include "data/codecs/ConvertTool.h"

#include <stdexcept>

#include <fmt/core.h>

namespace brakkovar {
namespace {

template <class Vector>
Vector ParseVector(std::string_view text, char split, bool haveBrackets) {
  // Cuts the first and last character without checking what they are: "(1,2,3)" becomes "1,2,3".
  if (haveBrackets && text.size() >= 2) text = text.substr(1, text.size() - 2);
  const auto pieces = Split(text, split);
  // Surplus pieces are ignored; only a shortage throws.
  if (std::ssize(pieces) < Vector::length()) {
    throw std::invalid_argument(fmt::format("\"{}\" has fewer than {} coordinates", text, Vector::length()));
  }
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = TextCodec::Parse<float>(pieces[i]);
  return vector;
}

}  // namespace

Vec2 ConvertTool::StringToVector2(std::string_view str, char split, bool haveBrackets) {
  return ParseVector<Vec2>(str, split, haveBrackets);
}

Vec3 ConvertTool::StringToVector3(std::string_view str, char split, bool haveBrackets) {
  return ParseVector<Vec3>(str, split, haveBrackets);
}

Vec4 ConvertTool::StringToVector4(std::string_view str, char split, bool haveBrackets) {
  return ParseVector<Vec4>(str, split, haveBrackets);
}

ConvertTool::Array<Vec3> ConvertTool::StringToVector3Array(std::string_view str, char split,
                                                           char vectorSplit) {
  if (str.empty()) return std::nullopt;
  std::vector<Vec3> vectors;
  // `split` must not occur inside a vector: "(1,2,3)|(4,5,6)" works with '|' here and ',' as
  // `vectorSplit`.
  for (const std::string_view piece : Split(str, split)) {
    vectors.push_back(StringToVector3(piece, vectorSplit, true));
  }
  return vectors;
}

std::map<std::string, std::string> ConvertTool::ToDictionary(std::string_view content, char splite,
                                                             char leftTirm, char rightTirm) {
  if (const auto left = content.find(leftTirm); leftTirm != '\0' && left != content.npos) {
    content.remove_prefix(left + 1);
  }
  // If the character is not found, rfind gives npos and substr keeps everything.
  if (rightTirm != '\0') content = content.substr(0, content.rfind(rightTirm));

  std::map<std::string, std::string> dictionary;
  for (const std::string_view piece : Split(content, splite)) {
    const auto parts = Split(piece, ':');
    // A repeated key keeps its last value.
    if (parts.size() >= 2) dictionary[std::string(parts[0])] = parts[1];
  }
  return dictionary;
}

}  // namespace brakkovar
