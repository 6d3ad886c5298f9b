// The numbers of an effect that vary: from particle to particle, or over a life.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace brakkovar {

// One number, or [min, max].
struct Spread {
  float Draw(RandomStream& random) const { return random.Range(min, max); }

  float min = 0;
  float max = 0;
};

void ReadField(const FieldSource& source, Spread& field);

// Values to blend through as a share runs from 0 to 1: a list of evenly spaced values, or of [share, value].
template <class T>
struct Curve {
  // An empty curve is 1 throughout.
  T At(float share) const {
    if (keys.empty()) return T(1);
    if (share <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const auto& [fromShare, from] = keys[i - 1];
      const auto& [toShare, to] = keys[i];
      if (share < toShare) return Lerp(from, to, (share - fromShare) / (toShare - fromShare));
    }
    return keys.back().second;
  }

  std::vector<std::pair<float, T>> keys;
};

template <class T>
void ReadField(const FieldSource& source, Curve<T>& field) {
  const Value::List& entries = source.value.AsList();
  field.keys.clear();
  for (const Value& entry : entries) {
    const bool hasShare = entry.IsList() && entry.AsList().size() == 2;
    const float evenShare = static_cast<float>(field.keys.size()) / std::max<float>(1, entries.size() - 1);
    const float share = hasShare ? entry.AsList()[0].AsFloat() : evenShare;
    if (!field.keys.empty() && share < field.keys.back().first) throw AssetError("the shares must rise");
    ReadField(source.With(hasShare ? entry.AsList()[1] : entry), field.keys.emplace_back(share, T()).second);
  }
}

}  // namespace brakkovar
