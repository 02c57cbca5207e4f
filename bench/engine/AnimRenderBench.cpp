// Animation and render-data hot paths: animators advancing each frame (alone and cross-fading),
// renderers joining and leaving the render lists, building the procedural meshes, camera rays.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Builds one controller that all the animators share. Open swings the lid to -110 degrees and back
// within a second, so its last pose equals its first. Closed holds single keys and has no scale
// curve, so a cross-fade blends clips with different sets of curves.
std::shared_ptr<engine::AnimatorController> LidController() {
  auto open = std::make_shared<engine::AnimationClip>("Open", 1.0f, true);
  open->AddEulerCurve("Lid", {{0, {0, 0, 0}}, {0.5f, {-110, 0, 0}}, {1, {0, 0, 0}}}, engine::Interpolation::Smooth)
      .AddPositionCurve("Lid", {{0, {0, 0, 0}}, {1, {0, 0.1f, 0}}})
      .AddScaleCurve("", {{0, {1, 1, 1}}, {0.5f, {1.1f, 1.1f, 1.1f}}, {1, {1, 1, 1}}});
  auto closed = std::make_shared<engine::AnimationClip>("Closed");
  closed->AddEulerCurve("Lid", {{0, {0, 0, 0}}}).AddPositionCurve("Lid", {{0, {0, 0, 0}}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Open", open);
  controller->AddState("Closed", closed);
  return controller;
}

// Per frame, for state.range(0) animated lunch boxes; range(1) = 1 keeps them all cross-fading.
void BM_AnimatorAdvance(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  const auto controller = LidController();
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* box = world.CreateGameObject("LunchBox");
    // The child must keep this name, because the lid curves address their target by it.
    world.CreateGameObject("Lid", box->GetTransform());
    auto* animator = box->AddComponent<engine::Animator>();
    animator->SetController(controller);
    world.Wake(box);
    animators.push_back(animator);
  }
  const bool fading = state.range(1) != 0;
  for (auto _ : state) {
    for (engine::Animator* animator : animators) {
      // At 1/60 s an advance, a 1000 s fade lasts about 60,000 advances, so nearly all the timed
      // work is blending. The transition check starts a new fade only once the old one has ended,
      // rather than restarting it each frame.
      if (fading && !animator->IsInTransition()) animator->CrossFade("Closed", 1000.0f);
      animator->Advance(1.0f / 60.0f);
    }
  }
  // One item is one animator advanced by one frame, so the rate can be compared across animator
  // counts.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorAdvance)->Args({200, 0})->Args({200, 1});

// Takes the objects in turn and switches one off and on again per iteration, so the population is
// back at N each time. Comparing 10 with 1000 shows whether the cost grows with the number of
// renderers. N must be above zero, since it is the divisor that picks the next object.
void BM_RendererEnableDisable(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* food = world.CreateGameObject("Food");
    food->AddComponent<engine::MeshRenderer>();
    world.Wake(food);
    objects.push_back(food);
  }
  std::size_t next = 0;
  for (auto _ : state) {
    engine::GameObject* food = objects[next++ % objects.size()];
    food->SetActive(false);
    food->SetActive(true);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RendererEnableDisable)->Arg(10)->Arg(1000);

void BM_BuildRoundedBox(benchmark::State& state) {
  for (auto _ : state) {
    // The returned mesh is dropped within the iteration, so releasing it is timed along with
    // building it.
    benchmark::DoNotOptimize(engine::Mesh::RoundedBox({1, 0.4f, 0.8f}, 0.1f, static_cast<int>(state.range(0))));
  }
}
BENCHMARK(BM_BuildRoundedBox)->Arg(4)->Arg(8);

void BM_BuildSphere(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::Mesh::Sphere(0.5f, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_BuildSphere)->Arg(24)->Arg(48);

void BM_ScreenPointToRay(benchmark::State& state) {
  engine::World world;
  engine::GameObject* object = world.CreateGameObject("Main Camera");
  object->GetTransform()->SetPosition({0, 8, -6});
  // The position has to be set first, as the direction to the origin depends on it.
  object->GetTransform()->LookAt({0, 0, 0});
  auto* camera = object->AddComponent<engine::Camera>();
  world.Wake(object);
  float x = 0;
  for (auto _ : state) {
    // Sweeps x in steps of 7 up to 1085, the first value above 1080, then returns to 0.
    // Neighbouring iterations thus never ask for the same ray.
    x = x > 1080 ? 0 : x + 7;
    benchmark::DoNotOptimize(camera->ScreenPointToRay({x, 1200, 0}));
  }
}
BENCHMARK(BM_ScreenPointToRay);

}  // namespace
