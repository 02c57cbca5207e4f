#pragma once
// Private to engine/physics: the trigger overlaps of the last step, and the enter / stay / exit
// events they produce. Events are buffered and delivered after the step, since a callback may
// deactivate or destroy either side (or anything else).
#include <cstdint>
#include <vector>

class btPersistentManifold;

namespace engine {
class Collider;
}

namespace engine::physics_internal {

struct ColliderEntry;

class TriggerPairs {
 public:
  // Reads this step's overlaps from the contact manifolds that involve a trigger and queues
  // the events.
  void Collect(const std::vector<btPersistentManifold*>& manifolds);
  void Deliver();
  // The collider leaves the world: its overlaps end now, and both sides hear of it at once
  // (a destroyed collider is about to be freed, so this cannot wait for the next step).
  void Forget(const ColliderEntry& entry);

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    std::uint64_t key;  // the two colliders' ids, lower first
    Collider* a;
    Collider* b;
  };
  struct Event {
    Kind kind;
    Pair pair;
    bool cancelled = false;
  };
  // The event being told right now. A side that deactivates the other from its callback ends
  // the overlap: the enter stops there and whoever heard it hears the exit.
  struct InFlight {
    std::uint64_t key = 0;  // 0: none (ids start at 1)
    int sidesStarted = 0;
    bool ended = false;
  };
  void DeliverEvent(const Event& event);
  void Notify(Kind kind, Collider& self, Collider& other, bool stoppable);
  void NotifyBoth(Kind kind, const Pair& pair);
  void ErasePrevious(std::uint64_t key);

  std::vector<Pair> current_;
  std::vector<Pair> previous_;  // sorted by key
  std::vector<Event> events_;
  std::size_t next_ = 0;  // the next event Deliver will hand out
  InFlight inFlight_;
};

}  // namespace engine::physics_internal
