// The scheduler's own lists: which routines a stop reaches, and that a stopped routine's name
// never comes to mean the routine that took its place.
#include "tests/support/WorldTest.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

class Nesting : public Behaviour {
 public:
  std::vector<std::string> log;

  Routine Leaf(std::string name) {
    co_await NextFrame();
    co_await NextFrame();
    log.push_back(name);
  }
  Routine Middle(std::string name) {
    co_await Leaf(name + ".leaf");
    log.push_back(name);
  }
  Routine Top(std::string name) {
    co_await Middle(name + ".middle");
    log.push_back(name);
  }
  Routine Forever() {
    for (;;) co_await NextFrame();
  }
};

class RoutineBookkeeping : public WorldTest {
 protected:
  Nesting* Make(const std::string& name) {
    GameObject* object = MakeObject(name);
    auto* nesting = object->AddComponent<Nesting>();
    world().Wake(object);
    return nesting;
  }
};

using Log = std::vector<std::string>;

TEST_F(RoutineBookkeeping, StopsReachTheirRoutineAndWhatItAwaitsAndNothingElse) {
  struct Case {
    const char* name;
    void (*stop)(Nesting& a, Coroutine first);
    Log heard;  // by the two behaviours together, once everything left has run out
    std::size_t stillRunningAfterStop;
  };
  // Each behaviour runs two three-deep chains; a stop must end a whole chain or the owner's
  // chains, leaving the others to finish in order.
  const Case cases[] = {
      {"nothing", [](Nesting&, Coroutine) {},
       {"a1.middle.leaf", "a2.middle.leaf", "b1.middle.leaf", "a1.middle", "a2.middle", "b1.middle", "a1", "a2", "b1"},
       9},
      {"StopCoroutine on a chain", [](Nesting& a, Coroutine first) { a.StopCoroutine(first); },
       {"a2.middle.leaf", "b1.middle.leaf", "a2.middle", "b1.middle", "a2", "b1"},
       6},
      {"StopAllCoroutines", [](Nesting& a, Coroutine) { a.StopAllCoroutines(); },
       {"b1.middle.leaf", "b1.middle", "b1"},
       3},
      {"deactivating the owner", [](Nesting& a, Coroutine) { a.GetGameObject()->SetActive(false); },
       {"b1.middle.leaf", "b1.middle", "b1"},
       3},
  };
  for (const Case& c : cases) {
    Nesting* a = Make("a");
    Nesting* b = Make("b");
    Log heard;
    const Coroutine first = a->StartCoroutine(a->Top("a1"));
    a->StartCoroutine(a->Top("a2"));
    b->StartCoroutine(b->Top("b1"));
    EXPECT_EQ(world().Routines().RunningCount(), 9u) << c.name;
    c.stop(*a, first);
    EXPECT_EQ(world().Routines().RunningCount(), c.stillRunningAfterStop) << c.name;
    world().Steps(8);
    for (const Nesting* n : {a, b}) heard.insert(heard.end(), n->log.begin(), n->log.end());
    std::sort(heard.begin(), heard.end());
    Log expected = c.heard;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(heard, expected) << c.name;
    EXPECT_EQ(world().Routines().RunningCount(), 0u) << c.name;
    Destroy(a->GetGameObject());
    Destroy(b->GetGameObject());
    world().Step();
  }
}

TEST_F(RoutineBookkeeping, AStoppedRoutinesNameNeverStopsItsSuccessor) {
  Nesting* n = Make("n");
  const Coroutine old = n->StartCoroutine(n->Forever());
  n->StopCoroutine(old);
  world().Step();  // collected: its place is free for the next routine
  const Coroutine next = n->StartCoroutine(n->Forever());
  EXPECT_NE(old.id, next.id);
  n->StopCoroutine(old);
  world().Step();
  EXPECT_FALSE(world().Routines().IsRunning(old.id));
  EXPECT_TRUE(world().Routines().IsRunning(next.id));
}

}  // namespace
