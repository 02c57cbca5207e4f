// Raising an event must not allocate: counted through the global allocation functions.
#include "tests/support/WorldTest.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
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
  const long before = g_allocations.load();
  for (int i = 0; i < 100; ++i) s_payload.Invoke(i, 0.5f);
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_FLOAT_EQ(sinks[0]->total, 4950 + 50);
  for (Sink* s : sinks) s_payload.Remove(s, &Sink::On);
}

}  // namespace
