#pragma once

#include <cassert>
#include <concepts>
#include <memory>

namespace wz {

template <class T>
class Ref;

// Anything that can be referred to weakly and can own tweens, timers and listeners, none of which outlives it.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() { expire(); }

 protected:
  // Ends the object's life ahead of its destruction.
  void expire() { *alive_ = false; }
  bool expired() const { return !*alive_; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A weak handle on an Owner: it reads as null from the moment the object is removed or destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object), alive_(object ? static_cast<const Owner*>(object)->alive_ : nullptr) {}
  Ref(T& object) : Ref(&object) {}

  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    assert(get() && "the object is gone");
    return *object_;
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* object) const { return get() == object; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace wz
