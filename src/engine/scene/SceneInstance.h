// Gives a component class its Instance(): the one that was last published, and empty once that is gone.
#pragma once

#include "engine/core/Ref.h"

namespace brakkovar {

template <class Self>
class SceneInstance {
 public:
  static Ref<Self> Instance() { return instance; }

 protected:
  void PublishInstance() { instance = static_cast<Self*>(this); }

 private:
  static inline Ref<Self> instance;
};

}  // namespace brakkovar
