// Process-wide state that is made on first use and never destroyed, so that no order of exit can break it.
#pragma once

namespace brakkovar {

template <class T>
T& Forever() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace brakkovar
