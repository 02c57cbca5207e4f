// Heap allocations the frame loop makes, counted through the global allocation functions: an
// event raised, a routine resumed that awaits a child routine, and a frame of the booted game at
// rest (the start screen, and a box open waiting for the finger). The counters are the figures;
// the times only say how long the counting took.
#include "content/GameScenes.h"
#include "content/ui/StartScreenLayout.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIClick.h"
#include "game/core/LevelManager.h"
#include "game/core/MiniLevel.h"
#include "game/lunchbox/LunchBox.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// GCC takes these for the library's own operators and warns that malloc's memory goes to free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace engine;

// Allocations per iteration of the timed loop, as a counter beside the time.
class AllocationCount {
 public:
  explicit AllocationCount(benchmark::State& state) : state_(state), before_(g_allocations.load()) {}
  ~AllocationCount() {
    state_.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before_),
                                                   benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  long before_;
};

Event<int, float> s_benchEvent;

class Listener : public Behaviour {
 public:
  float total = 0;
  void On(int a, float b) { total += static_cast<float>(a) + b; }
};

void BM_AllocationsPerRaise(benchmark::State& state) {
  World world;
  std::vector<Listener*> listeners;
  for (int i = 0; i < 10; ++i) {
    listeners.push_back(world.CreateGameObject("listener")->AddComponent<Listener>());
    s_benchEvent.Add(listeners.back(), &Listener::On);
  }
  s_benchEvent.Invoke(0, 0.0f);
  {
    AllocationCount count(state);
    for (auto _ : state) s_benchEvent.Invoke(1, 0.5f);
  }
  for (Listener* listener : listeners) s_benchEvent.Remove(listener, &Listener::On);
}
BENCHMARK(BM_AllocationsPerRaise);

// Every frame each of them awaits a child routine that waits a frame: a start, a finish and two
// resumes per behaviour and frame.
class Nester : public Behaviour {
 public:
  int rounds = 0;
  Routine Child() { co_await NextFrame(); }
  Routine Loop() {
    for (;;) {
      co_await Child();
      ++rounds;
    }
  }

 protected:
  void Start() override { StartCoroutine(Loop()); }
};

void BM_AllocationsPerNestedResume(benchmark::State& state) {
  Log::SetPrinting(false);
  World world;
  for (int i = 0; i < state.range(0); ++i) world.CreateGameObject("nester")->AddComponent<Nester>();
  world.Steps(20);  // warm-up: the frames' memory is reused from here on
  {
    AllocationCount count(state);
    for (auto _ : state) world.Step();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AllocationsPerNestedResume)->Arg(1)->Arg(100);

// The real game booted on an in-memory save, left alone once it has come to rest.
class BootedGame {
 public:
  BootedGame() {
    Log::SetPrinting(false);
    PlayerPrefs::Close();
    PlayerPrefs::DeleteAll();
    world_ = std::make_unique<World>();
    content::BootGame();
  }
  World& world() { return *world_; }
  game::LunchBox* Box() {
    auto* manager = FindObjectOfType<game::LevelManager>();
    game::MiniLevel* level = manager ? manager->CurrentMiniLevel() : nullptr;
    return level ? level->LunchBox.Get() : nullptr;
  }
  bool BoxIs(game::LunchBoxState boxState) {
    game::LunchBox* box = Box();
    return box && box->GetGameObject()->ActiveInHierarchy() && box->State() == boxState;
  }

 private:
  std::unique_ptr<World> world_;
};

// Arg 0: the start screen waiting for play; 1: the first box open, waiting for the finger.
void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
  BootedGame game;
  World& world = game.world();
  if (!world.StepUntil([&] { return game.BoxIs(game::LunchBoxState::StartClosed); }, 900)) {
    return state.SkipWithError("the start screen never came up");
  }
  world.StepSeconds(3.0);
  if (state.range(0) == 1) {
    if (!UIClick::Tap(content::kPlayButtonName, world) ||
        !world.StepUntil([&] { return game.BoxIs(game::LunchBoxState::Opened); }, 300)) {
      return state.SkipWithError("the box never opened");
    }
    world.StepSeconds(3.0);
  }
  {
    AllocationCount count(state);
    for (auto _ : state) world.Step();
  }
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
