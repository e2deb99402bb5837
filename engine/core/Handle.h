#pragma once

#include <memory>

namespace engine {

// Base of everything a weak handle can refer to. The lifetime token dies with
// the object, so handles read as empty afterwards.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  std::weak_ptr<void> lifetime() const { return lifetime_; }

 protected:
  ~Tracked() = default;

 private:
  std::shared_ptr<void> lifetime_ = std::make_shared<char>();
};

// A non-owning reference that reads as empty once its target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& target) : ptr_(&target), life_(target.lifetime()) {}  // NOLINT: implicit by design
  Handle(T* target)
      : ptr_(target), life_(target ? target->lifetime() : std::weak_ptr<void>{}) {}  // NOLINT
  // A part of `owner` (an interface it implements, say), empty once the owner
  // is gone: the way to hold what is not Tracked itself.
  Handle(T& target, const Tracked& owner) : ptr_(&target), life_(owner.lifetime()) {}

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
