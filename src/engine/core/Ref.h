// Safe handles. A Ref reads as empty once its target is gone, and throws when it is followed then.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>

namespace brakkovar {

// Anything that a Ref can point at, and so anything that can own a subscription, a tween or a request.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 private:
  template <class T>
  friend class Ref;

  // A counter that outlives the object; a Ref is good while the counter keeps the value that it saw.
  std::uint32_t* generation;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) : target(object) {
    if (object == nullptr) return;
    generation = static_cast<const Object*>(object)->generation;
    seen = *generation;
  }

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return generation != nullptr && *generation == seen ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const {
    T* object = Get();
    if (object == nullptr) ThrowEmptyRef(typeid(Ref));
    return object;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool Is(const T& object) const { return Get() == &object; }

 private:
  T* target = nullptr;
  const std::uint32_t* generation = nullptr;
  std::uint32_t seen = 0;
};

}  // namespace brakkovar
