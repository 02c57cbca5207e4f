// The engine core's hot paths: raising events, the Update dispatch and resuming routines.
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

engine::Event<int> s_benchEvent;

class Subscriber : public engine::Behaviour {
 public:
  int sum = 0;
  void On(int value) { sum += value; }
};

void BM_EventInvoke(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  std::vector<Subscriber*> subscribers;
  for (int i = 0; i < state.range(0); ++i) {
    auto* s = world.CreateGameObject("s")->AddComponent<Subscriber>();
    s_benchEvent.Add(s, &Subscriber::On);
    subscribers.push_back(s);
  }
  for (auto _ : state) s_benchEvent.Invoke(1);
  state.SetItemsProcessed(state.iterations());
  for (auto* s : subscribers) s_benchEvent.Remove(s, &Subscriber::On);
}
BENCHMARK(BM_EventInvoke)->Arg(1)->Arg(10)->Arg(100);

class Ticker : public engine::Behaviour {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

// One frame with 10,000 behaviours that each have an Update (no routines, no physics).
void BM_UpdateDispatch(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) world.CreateGameObject("t")->AddComponent<Ticker>();
  world.Step();
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

class Waiter : public engine::Behaviour {
 public:
  int resumes = 0;
  engine::Routine Loop() {
    for (;;) {
      co_await engine::NextFrame();
      ++resumes;
    }
  }
};

// One frame in which 10,000 routines wake.
void BM_ResumeRoutines(benchmark::State& state) {
  engine::World world;
  auto* object = world.CreateGameObject("w");
  auto* waiter = object->AddComponent<Waiter>();
  world.Wake(object);
  for (int i = 0; i < 10000; ++i) waiter->StartCoroutine(waiter->Loop());
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ResumeRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
