// Raising an event, and awaiting a routine once the first rounds are over, must not allocate:
// counted through the global allocation functions.
#include "tests/support/WorldTest.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so it is ready even for allocations made while other globals are being
// built.
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
  ++g_allocations;
  // malloc may return null for size 0, which would look like a failure, so one byte is asked for
  // instead.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The memory came from malloc, so both forms of delete must be replaced to hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

engine::Event<int, float> s_payload;

class Sink : public engine::Behaviour {
 public:
  float total = 0;
  void On(int a, float b) { total += a + b; }
};

TEST(EventAllocation, RaisingAllocatesNothing) {
  engine::World world;
  std::vector<Sink*> sinks;
  for (int i = 0; i < 10; ++i) {
    sinks.push_back(world.CreateGameObject("sink")->AddComponent<Sink>());
    s_payload.Add(sinks.back(), &Sink::On);
  }
  // Read after the subscriptions, which may allocate; only the Invoke calls are measured.
  const long before = g_allocations.load();
  for (int i = 0; i < 100; ++i) s_payload.Invoke(i, 0.5f);
  EXPECT_EQ(g_allocations.load() - before, 0);
  // 0 + 1 + ... + 99 is 4950, and a hundred times 0.5 is 50.
  EXPECT_FLOAT_EQ(sinks[0]->total, 4950 + 50);
  for (Sink* s : sinks) s_payload.Remove(s, &Sink::On);
}

class Nester : public engine::Behaviour {
 public:
  int rounds = 0;
  engine::Routine Child() { co_await engine::NextFrame(); }
  engine::Routine Loop() {
    for (;;) {
      co_await Child();
      ++rounds;
    }
  }
};

TEST(EventAllocation, AwaitingARoutineAllocatesNothingOnceWarm) {
  engine::World world;
  std::vector<Nester*> nesters;
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* object = world.CreateGameObject("nester");
    nesters.push_back(object->AddComponent<Nester>());
    world.Wake(object);
    nesters.back()->StartCoroutine(nesters.back()->Loop());
  }
  // Warm-up rounds, whose allocations are not counted.
  world.Steps(10);
  const int roundsBefore = nesters[0]->rounds;
  const long before = g_allocations.load();
  world.Steps(100);
  EXPECT_EQ(g_allocations.load() - before, 0);
  // A round of awaiting the child takes two frames, so 100 steps give 50 rounds and prove that the
  // loops really ran.
  EXPECT_EQ(nesters[0]->rounds - roundsBefore, 50);
}

}  // namespace
