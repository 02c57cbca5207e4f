#pragma once
// A list of callbacks with the semantics of a multicast delegate:
// - callbacks run synchronously, in the order they were added;
// - a callback is named by its target object and method: adding it twice calls it twice,
//   removing it drops the last match;
// - a dispatch calls exactly the callbacks present when it began, even if some are removed or
//   added meanwhile (the list is copy-on-write, so raising allocates nothing);
// - a callback whose target object has been destroyed is skipped.
//
// Static events of the game are static members: `static inline Event<GameState> s_OnStateChanged_event;`
// Components add their handlers in OnEnable and remove them in OnDisable.
#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class EventBase {
 public:
  EventBase();
  virtual ~EventBase();
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  virtual void Clear() = 0;
  virtual int Count() const = 0;
  // Type names of the objects still subscribed, to name a component that forgot to unsubscribe.
  virtual void DescribeSubscribers(std::vector<std::string>& out) const = 0;
};

class EventRegistry {
 public:
  static void ClearAll();
  // One line per callback still subscribed to any event.
  static std::vector<std::string> Leftovers();

 private:
  friend class EventBase;
  static std::vector<EventBase*>& All();
};

std::string DemangledTypeName(const std::type_info& type);

template <typename... Args>
class Event final : public EventBase {
 public:
  using Function = void (*)(Args...);

  template <typename T>
  void Add(T* target, void (T::*method)(Args...)) {
    Insert(MakeCallback(target, method));
  }
  template <typename T>
  void Remove(T* target, void (T::*method)(Args...)) {
    Erase(MakeCallback(target, method));
  }
  void Add(Function function) { Insert(MakeCallback(function)); }
  void Remove(Function function) { Erase(MakeCallback(function)); }

  void Invoke(Args... args) const {
    const auto snapshot = list_;
    if (!snapshot) return;
    for (const Callback& callback : *snapshot) {
      if (callback.life && !callback.life->alive) continue;
      callback.thunk(callback, args...);
    }
  }

  int Count() const override { return list_ ? static_cast<int>(list_->size()) : 0; }
  bool Empty() const { return Count() == 0; }
  void Clear() override { list_.reset(); }
  void DescribeSubscribers(std::vector<std::string>& out) const override {
    if (!list_) return;
    for (const Callback& callback : *list_) out.push_back(callback.describe());
  }

 private:
  using Bytes = std::array<unsigned char, 16>;
  struct Callback {
    void* target = nullptr;
    std::shared_ptr<ObjectLife> life;
    Bytes method{};
    void (*thunk)(const Callback&, Args...) = nullptr;
    std::string (*describe)() = nullptr;
    bool SameAs(const Callback& other) const {
      return target == other.target && method == other.method && thunk == other.thunk;
    }
  };

  template <typename T>
  static Callback MakeCallback(T* target, void (T::*method)(Args...)) {
    using Method = void (T::*)(Args...);
    static_assert(sizeof(Method) <= sizeof(Bytes), "member function pointer too large");
    Callback callback;
    callback.target = target;
    if constexpr (std::is_base_of_v<Object, T>) callback.life = target->Life();
    std::memcpy(callback.method.data(), &method, sizeof(Method));
    callback.thunk = [](const Callback& self, Args... args) {
      Method m;
      std::memcpy(&m, self.method.data(), sizeof(Method));
      (static_cast<T*>(self.target)->*m)(args...);
    };
    callback.describe = [] { return DemangledTypeName(typeid(T)); };
    return callback;
  }

  static Callback MakeCallback(Function function) {
    Callback callback;
    std::memcpy(callback.method.data(), &function, sizeof(Function));
    callback.thunk = [](const Callback& self, Args... args) {
      Function f;
      std::memcpy(&f, self.method.data(), sizeof(Function));
      f(args...);
    };
    callback.describe = [] { return std::string("a free function"); };
    return callback;
  }

  void Insert(Callback callback) {
    auto next = list_ ? std::make_shared<std::vector<Callback>>(*list_)
                      : std::make_shared<std::vector<Callback>>();
    next->push_back(std::move(callback));
    list_ = std::move(next);
  }

  void Erase(const Callback& callback) {
    if (!list_) return;
    for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
      if (!it->SameAs(callback)) continue;
      auto next = std::make_shared<std::vector<Callback>>(*list_);
      next->erase(next->begin() + (std::distance(it, list_->rend()) - 1));
      if (next->empty()) {
        list_.reset();
      } else {
        list_ = std::move(next);
      }
      return;
    }
  }

  std::shared_ptr<const std::vector<Callback>> list_;
};

}  // namespace engine
