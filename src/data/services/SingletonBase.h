// Gives a plain class its Instance(): made on first use and never released. When the constructor throws,
// the next use tries again.
#pragma once

#include "engine/core/Forever.h"

namespace brakkovar {

template <class Self>
class SingletonBase {
 public:
  static Self& Instance() { return Forever<Self>(); }
};

}  // namespace brakkovar
