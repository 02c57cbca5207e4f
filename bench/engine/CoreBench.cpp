// The engine core's hot paths: raising events, the Update dispatch, resuming routines, a cached
// finder after the scene changed, and world values under a moving parent.
#include "engine/core/Engine.h"
#include "engine/core/ObjectsOfType.h"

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

class Filler : public engine::Behaviour {};
class Decoration : public engine::Behaviour {};
class Rare : public engine::Behaviour {};

// A cached finder of a rare type, asked once per frame in which some other component came and
// went, among 5,000 objects of two components each (the frame itself is included).
void BM_FinderAfterPopulationChange(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  for (int i = 0; i < 5000; ++i) {
    engine::GameObject* object = world.CreateGameObject("f");
    object->AddComponent<Filler>();
    object->AddComponent<Decoration>();
  }
  world.CreateGameObject("rare")->AddComponent<Rare>();
  engine::GameObject* spawner = world.CreateGameObject("spawner");
  world.Step();
  engine::ObjectsOfType<Rare> rares;
  for (auto _ : state) {
    Filler* extra = spawner->AddComponent<Filler>();
    benchmark::DoNotOptimize(rares.Active().size());
    world.Destroy(extra);
    world.Step();
    benchmark::DoNotOptimize(rares.First());
  }
}
BENCHMARK(BM_FinderAfterPopulationChange)->Unit(benchmark::kMicrosecond);

// A parent of 200 two-level branches set twice a frame (a body's pose written back), then every
// leaf's world position and rotation read once.
void BM_MovedParentLeavesRead(benchmark::State& state) {
  engine::World world;
  engine::Transform* root = world.CreateGameObject("root")->GetTransform();
  std::vector<engine::Transform*> leaves;
  for (int i = 0; i < 200; ++i) {
    engine::Transform* branch = world.CreateGameObject("branch", root)->GetTransform();
    branch->SetLocalPosition({static_cast<float>(i), 0, 0});
    leaves.push_back(world.CreateGameObject("leaf", branch)->GetTransform());
  }
  float x = 0;
  for (auto _ : state) {
    x += 0.01f;
    root->SetRotation(engine::Euler({0, x, 0}));
    root->SetPosition({x, 0, 0});
    for (const engine::Transform* leaf : leaves) {
      benchmark::DoNotOptimize(leaf->GetPosition());
      benchmark::DoNotOptimize(leaf->GetRotation());
    }
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_MovedParentLeavesRead)->Unit(benchmark::kMicrosecond);

}  // namespace
