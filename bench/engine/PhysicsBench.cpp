// What our physics layer costs on top of Bullet: rays against 500 colliders, and 200 small
// boxes dropped into a 4 x 4 m tray, each measured through the engine and in raw Bullet on the
// same scene, so the ratio is our overhead.
#include <benchmark/benchmark.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

// Both scenes step by this same length, which keeps their per-step costs comparable.
constexpr double kStep = 0.02;
constexpr int kColliders = 500;  // a 25 x 20 grid, 1 m apart
constexpr int kRays = 256;
constexpr int kBoxes = 200;      // 10 x 10 x 2, 0.3 m apart
constexpr int kStepsPerRun = 250;  // 5 s of falling and tumbling
// Touching boxes form one island, which sleeps only once every box in it is still (~1000 steps).
constexpr int kMostStepsToSleep = 3000;

// Maps an index from 0 to 499 to a point with x from -12 to 12 and z from -10 to 9. Index 237 is
// column 12 of row 9, so it lands at (0, 0, -1).
Vector3 GridPoint(int i) { return {static_cast<float>(i % 25) - 12.0f, 0.0f, static_cast<float>(i / 25) - 10.0f}; }

// Rays straight down onto the grid: most hit a collider, some fall between them.
std::vector<Ray> DownRays() {
  std::vector<Ray> rays;
  for (int i = 0; i < kRays; ++i) {
    // 37 shares no factor with 500, so the 256 rays aim at 256 different colliders, scattered over
    // the grid. The x offset stays within the 0.25 half width, but a z offset of 0.3 misses, which
    // happens when i % 5 is 0 or 4. That leaves 153 hits in 256 rays, a hit_share of about 0.6 in
    // both raycast benchmarks.
    const Vector3 target =
        GridPoint((i * 37) % kColliders) + Vector3(0.2f * ((i % 3) - 1), 0, 0.15f * ((i % 5) - 2));
    rays.emplace_back(target + Vector3(0, 10, 0), Vector3(0, -1, 0));
  }
  return rays;
}

// The one description from which both scenes build their boxes. Sizes are full edge lengths and
// angles are in degrees; leaving out the angles means no rotation.
struct BoxSpec {
  Vector3 position;
  Vector3 size;
  Vector3 euler{0.0f};
};

// The tray's floor (top at y = 0) and four walls.
std::vector<BoxSpec> Tray() {
  // The walls' inner faces lie at x and z = ±2, for example -2.1 + 0.1 = -2. The two x walls are
  // 4.4 long so that they also close the corners, while the z walls fit between them.
  return {{{0, -0.1f, 0}, {4, 0.2f, 4}},
          {{-2.1f, 0.5f, 0}, {0.2f, 1, 4.4f}},
          {{2.1f, 0.5f, 0}, {0.2f, 1, 4.4f}},
          {{0, 0.5f, -2.1f}, {4, 1, 0.2f}},
          {{0, 0.5f, 2.1f}, {4, 1, 0.2f}}};
}

// The height offsets and tilts come from remainders of the index, not from random numbers, so
// every run and both scenes start alike. Box 123 has x 3, z 2 and layer 1: it starts at (-0.45,
// 0.89, -0.75), turned by 16 and 42 degrees.
std::vector<BoxSpec> Drops() {
  std::vector<BoxSpec> boxes;
  for (int i = 0; i < kBoxes; ++i) {
    const int x = i % 10, z = (i / 10) % 10, layer = i / 100;
    boxes.push_back({{x * 0.3f - 1.35f, 0.5f + layer * 0.35f + 0.01f * (i % 7), z * 0.3f - 1.35f},
                     {0.2f, 0.2f, 0.2f},
                     {static_cast<float>(i % 11) * 8.0f, static_cast<float>(i % 13) * 7.0f, 0}});
  }
  return boxes;
}

// --- through the engine -----------------------------------------------------------------------

class EngineScene {
 public:
  EngineScene() {
    Log::SetPrintLevel(LogLevel::Warning);
    WorldConfig config;
    // With frame time and fixed time equal, one World step stands for one physics step, as in
    // BulletScene::Step.
    config.frameTime = kStep;
    config.fixedDeltaTime = kStep;
    world_ = std::make_unique<World>(config);
    // The name must be registered before the raycast benchmark asks GetMask for it. The number has
    // to match the layer given to the odd colliders there.
    LayerMask::SetLayerName(8, "FoodItem");
  }
  // Without a body the box is a fixed collider, as for the tray and the ray grid. Nothing is woken
  // here; both engine benchmarks take an untimed World step after building.
  GameObject* Box(const BoxSpec& spec, bool body) {
    GameObject* object = world_->CreateGameObject("box");
    object->GetTransform()->SetPositionAndRotation(spec.position, Euler(spec.euler));
    object->AddComponent<BoxCollider>()->SetSize(spec.size);
    if (body) object->AddComponent<Rigidbody>();
    return object;
  }
  World& world() { return *world_; }

 private:
  std::unique_ptr<World> world_;
};

void BM_EngineRaycast500(benchmark::State& state) {
  EngineScene scene;
  for (int i = 0; i < kColliders; ++i) {
    // Colliders alternate between two layers and the mask accepts both, so filtering takes part in
    // the cast without changing which rays hit. The hit share stays comparable with raw Bullet,
    // which gets no mask here.
    scene.Box({GridPoint(i), {0.5f, 0.5f, 0.5f}}, false)->SetLayer(i % 2 == 0 ? 0 : 8);
  }
  scene.world().Step();
  const std::vector<Ray> rays = DownRays();
  const int mask = LayerMask::GetMask({"Default", "FoodItem"});
  int next = 0, hits = 0;
  RaycastHit hit;
  for (auto _ : state) {
    hits += Physics::Raycast(rays[next], hit, 20.0f, mask);
    next = (next + 1) % kRays;
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineRaycast500);

// Phase 0 times the first 250 steps after the drop; phase 1 times 250 steps once all sleep.
void BM_EngineStep200Boxes(benchmark::State& state) {
  const bool settled = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    // A run moves the boxes, so each iteration needs a fresh scene. Building it, settling it and
    // tearing it down all happen while the clock is paused.
    auto scene = std::make_unique<EngineScene>();
    for (const BoxSpec& spec : Tray()) scene->Box(spec, false);
    std::vector<Rigidbody*> bodies;
    for (const BoxSpec& spec : Drops()) bodies.push_back(scene->Box(spec, true)->GetComponent<Rigidbody>());
    // Keeps the first step, with whatever start-up work it does, out of the timing. The Bullet
    // benchmark takes the same extra step, so both timed runs begin from the same point.
    scene->world().Step();
    const auto allAsleep = [&] {
      return std::all_of(bodies.begin(), bodies.end(), [](Rigidbody* b) { return b->IsSleeping(); });
    };
    if (settled && !scene->world().StepUntil(allAsleep, kMostStepsToSleep)) {
      return state.SkipWithError("the boxes never fell asleep");
    }
    state.ResumeTiming();
    scene->world().Steps(kStepsPerRun);
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  // The flags multiply 250 by the iteration count, divide by the time and invert the result,
  // giving seconds per step. An iteration of 50 ms reports 0.05 / 250 = 0.0002 s.
  state.counters["per_step"] = benchmark::Counter(kStepsPerRun, benchmark::Counter::kIsIterationInvariantRate |
                                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineStep200Boxes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// --- raw Bullet ---------------------------------------------------------------------------------

class BulletScene {
 public:
  BulletScene() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
  }
  ~BulletScene() {
    // The objects are destroyed before world_, being declared after it, so the world must let go
    // of them first or it would hold dangling pointers.
    for (auto& object : objects_) world_.removeCollisionObject(object.get());
  }
  void Box(const BoxSpec& spec, bool body) {
    // Bullet takes half extents, so an edge of 0.2 becomes 0.1. The shape is stored first because
    // objects keep only a raw pointer to it.
    shapes_.push_back(std::make_unique<btBoxShape>(btVector3(spec.size.x, spec.size.y, spec.size.z) * 0.5f));
    const Quaternion q = Euler(spec.euler);
    const btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), btVector3(spec.position.x, spec.position.y, spec.position.z));
    // A plain collision object is static by default in Bullet, which is why StepUntilAsleep can
    // skip it by asking isStaticObject.
    if (!body) {
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shapes_.back().get());
      object->setWorldTransform(pose);
      world_.addCollisionObject(object.get());
      objects_.push_back(std::move(object));
      return;
    }
    btVector3 inertia;
    // Bullet does not derive the inertia from the shape by itself. For a 0.2 cube of mass 1 it
    // comes to about 0.0067 on each axis.
    shapes_.back()->calculateLocalInertia(1, inertia);
    auto rigid = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, shapes_.back().get(), inertia));
    // With no motion state passed in, the body starts at the identity pose, so its pose is set by
    // hand before it joins the world.
    rigid->setWorldTransform(pose);
    world_.addRigidBody(rigid.get());
    objects_.push_back(std::move(rigid));
  }
  // Elapsed time and fixed step are equal and one substep is allowed, so each call advances the
  // simulation by one full step without interpolation.
  void Step() { world_.stepSimulation(static_cast<btScalar>(kStep), 1, static_cast<btScalar>(kStep)); }
  bool StepUntilAsleep() {
    // Tests before stepping, so a scene already at rest returns true without moving. False means
    // the step limit ran out.
    for (int i = 0; i < kMostStepsToSleep; ++i) {
      const bool allAsleep = std::all_of(objects_.begin(), objects_.end(), [](const auto& object) {
        return object->isStaticObject() || object->getActivationState() == ISLAND_SLEEPING;
      });
      if (allAsleep) return true;
      Step();
    }
    return false;
  }
  btDiscreteDynamicsWorld& world() { return world_; }

 private:
  // Order matters here: the world keeps pointers to the four members above it, and objects_
  // follows shapes_ so that bodies are destroyed before the shapes they point to.
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

void BM_BulletRaycast500(benchmark::State& state) {
  BulletScene scene;
  for (int i = 0; i < kColliders; ++i) scene.Box({GridPoint(i), {0.5f, 0.5f, 0.5f}}, false);
  // This scene is never stepped, so the bounding boxes are brought up to date by hand before the
  // casts.
  scene.world().updateAabbs();
  const std::vector<Ray> rays = DownRays();
  int next = 0, hits = 0;
  for (auto _ : state) {
    const Ray& ray = rays[next];
    const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
    const btVector3 to = from + btVector3(ray.direction.x, ray.direction.y, ray.direction.z) * 20.0f;
    // The callback remembers the closest hit so far, so every ray needs a new one. The end point
    // 20 m along the ray matches the engine's maximum distance.
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    callback.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // as the engine casts
    scene.world().rayTest(from, to, callback);
    hits += callback.hasHit();
    next = (next + 1) % kRays;
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BulletRaycast500);

// Follows the engine version stage by stage: same boxes, one untimed step, optional settling, then
// 250 timed steps. A change to one needs the same change in the other, or their ratio stops
// meaning overhead.
void BM_BulletStep200Boxes(benchmark::State& state) {
  const bool settled = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<BulletScene>();
    for (const BoxSpec& spec : Tray()) scene->Box(spec, false);
    for (const BoxSpec& spec : Drops()) scene->Box(spec, true);
    scene->Step();
    if (settled && !scene->StepUntilAsleep()) return state.SkipWithError("the boxes never fell asleep");
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) scene->Step();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["per_step"] = benchmark::Counter(kStepsPerRun, benchmark::Counter::kIsIterationInvariantRate |
                                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_BulletStep200Boxes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
