#include "engine/physics/TriggerPairs.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>

namespace engine::physics_internal {
namespace {

constexpr std::uint64_t kIdMask = 0xFFFFFFFFu;

bool ByKey(const auto& x, const auto& y) { return x.key < y.key; }

bool Involves(std::uint64_t key, std::uint32_t id) {
  return (key >> 32) == id || (key & kIdMask) == id;
}

// Whether the contacts on this object can touch different colliders (the shapes of a compound).
bool HasChildShapes(const btCollisionObject* object) {
  return (object->getUserIndex() & kBodyObject) && static_cast<const BodyEntry*>(object->getUserPointer())->compound;
}

}  // namespace

void TriggerPairs::Collect(const std::vector<btPersistentManifold*>& manifolds) {
  current_.clear();
  for (const btPersistentManifold* manifold : manifolds) {
    const btCollisionObject* objectA = manifold->getBody0();
    const btCollisionObject* objectB = manifold->getBody1();
    // The points of one manifold mostly touch the same two shapes: each is looked up once, and
    // between two single shapes the first point that overlaps is the only one read.
    const bool oneShapeEach = !HasChildShapes(objectA) && !HasChildShapes(objectB);
    bool looked = false;
    int index0 = 0, index1 = 0;
    for (int c = 0; c < manifold->getNumContacts(); ++c) {
      const btManifoldPoint& point = manifold->getContactPoint(c);
      if (point.getDistance() >= 0) continue;
      if (looked && point.m_index0 == index0 && point.m_index1 == index1) continue;
      looked = true;
      index0 = point.m_index0;
      index1 = point.m_index1;
      const ColliderEntry* a = EntryOf(objectA, index0);
      const ColliderEntry* b = EntryOf(objectB, index1);
      if (!a || !b || a == b || a->collider->IsDestroyed() || b->collider->IsDestroyed()) continue;
      if (a->id > b->id) std::swap(a, b);
      current_.push_back({(std::uint64_t{a->id} << 32) | b->id, a->collider, b->collider});
      if (oneShapeEach) break;
    }
  }
  std::sort(current_.begin(), current_.end(), ByKey<Pair, Pair>);
  current_.erase(std::unique(current_.begin(), current_.end(),
                             [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                 current_.end());

  events_.clear();
  next_ = 0;
  auto before = previous_.begin();
  auto now = current_.begin();
  while (before != previous_.end() || now != current_.end()) {
    if (now == current_.end() || (before != previous_.end() && before->key < now->key)) {
      events_.push_back({Kind::Exit, *before++});
    } else if (before == previous_.end() || now->key < before->key) {
      events_.push_back({Kind::Enter, *now++});
    } else {
      events_.push_back({Kind::Stay, *now++});
      ++before;
    }
  }
  previous_.swap(current_);
}

void TriggerPairs::Deliver() {
  while (next_ < events_.size()) {
    const Event event = events_[next_++];
    if (event.cancelled) continue;
    // Exits are always told: both colliders still exist until the end of this frame.
    if (event.kind != Kind::Exit && (event.pair.a->IsDestroyed() || event.pair.b->IsDestroyed())) {
      // Destroyed before its enter was told: the pair never began for anyone.
      if (event.kind == Kind::Enter) ErasePrevious(event.pair.key);
      continue;
    }
    DeliverEvent(event);
  }
  events_.clear();
  next_ = 0;
}

void TriggerPairs::DeliverEvent(const Event& event) {
  const Pair& pair = event.pair;
  inFlight_ = {pair.key, 1, false};
  Notify(event.kind, *pair.a, *pair.b, true);
  if (!inFlight_.ended) {
    inFlight_.sidesStarted = 2;
    Notify(event.kind, *pair.b, *pair.a, true);
  }
  const InFlight done = inFlight_;
  inFlight_ = {};
  if (!done.ended) return;
  // The second side heard the enter on an earlier step if this was a stay.
  Notify(Kind::Exit, *pair.a, *pair.b, false);
  if (event.kind == Kind::Stay || done.sidesStarted == 2) Notify(Kind::Exit, *pair.b, *pair.a, false);
}

void TriggerPairs::Forget(const ColliderEntry& entry) {
  std::vector<Pair> ended;
  std::erase_if(previous_, [&](const Pair& pair) {
    if (!Involves(pair.key, entry.id)) return false;
    if (pair.key == inFlight_.key) {
      inFlight_.ended = true;  // its exit follows once the current callback returns
    } else {
      ended.push_back(pair);
    }
    return true;
  });
  for (std::size_t i = next_; i < events_.size(); ++i) {
    Event& event = events_[i];
    if (event.kind == Kind::Exit || !Involves(event.pair.key, entry.id)) continue;
    event.cancelled = true;
    // An overlap whose enter was never told ends silently.
    if (event.kind == Kind::Enter) {
      std::erase_if(ended, [&](const Pair& pair) { return pair.key == event.pair.key; });
    }
  }
  for (const Pair& pair : ended) NotifyBoth(Kind::Exit, pair);
}

void TriggerPairs::ErasePrevious(std::uint64_t key) {
  const auto it = std::lower_bound(previous_.begin(), previous_.end(), Pair{key, nullptr, nullptr},
                                   ByKey<Pair, Pair>);
  if (it != previous_.end() && it->key == key) previous_.erase(it);
}

void TriggerPairs::NotifyBoth(Kind kind, const Pair& pair) {
  Notify(kind, *pair.a, *pair.b, false);
  Notify(kind, *pair.b, *pair.a, false);
}

// Every component of the collider's object hears of it, and those of the body's object when the
// collider sits on a child of its body.
void TriggerPairs::Notify(Kind kind, Collider& self, Collider& other, bool stoppable) {
  GameObject* objects[2] = {self.GetGameObject(), nullptr};
  if (Rigidbody* body = self.GetAttachedRigidbody(); body && body->GetGameObject() != objects[0]) {
    objects[1] = body->GetGameObject();
  }
  for (GameObject* object : objects) {
    if (!object || !object->HearsTriggers()) continue;
    const auto& components = object->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (stoppable && inFlight_.ended) return;
      Component* component = components[i].get();
      if (component->IsDestroyed()) continue;
      switch (kind) {
        case Kind::Enter: component->OnTriggerEnter(other); break;
        case Kind::Stay: component->OnTriggerStay(other); break;
        case Kind::Exit: component->OnTriggerExit(other); break;
      }
    }
  }
}

}  // namespace engine::physics_internal
