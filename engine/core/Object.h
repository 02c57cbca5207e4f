#pragma once
// Anything that can be destroyed. A destroyed object reads as destroyed at once, while its memory
// lives on until the end of the frame, so Ref<T> and event callbacks can tell without dangling.
#include <memory>

namespace engine {

class Object;

// Shared between an object and every Ref to it; outlives the object.
struct ObjectLife {
  Object* object = nullptr;
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsDestroyed() const { return !life_->alive; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 protected:
  friend class World;
  void MarkDestroyed() { life_->alive = false; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

// A weak reference that reads as null once its object is destroyed: "does this still exist".
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : life_(object ? object->Life() : nullptr) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : life_(other.Get() ? other.Get()->Life() : nullptr) {}

  T* Get() const {
    return life_ && life_->alive ? static_cast<T*>(static_cast<Object*>(life_->object)) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
