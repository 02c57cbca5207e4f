#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (Task& task : tasks_) {
    if (task.handle) task.handle.destroy();
  }
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine::Handle handle, std::uint64_t parent) {
  Task task;
  task.handle = handle;
  task.owner = owner;
  task.ownerLife = owner->Life();
  task.id = nextId_++;
  task.parent = parent;
  handle.promise().taskId = task.id;
  tasks_.push_back(std::move(task));
  RunStep(tasks_.size() - 1);
  return Coroutine{handle.promise().taskId};
}

void RoutineScheduler::StartChild(Routine::Handle handle, std::uint64_t parent) {
  const Behaviour* owner = nullptr;
  for (const Task& task : tasks_) {
    if (task.id == parent) owner = task.owner;
  }
  ENGINE_ASSERT(owner != nullptr, "a routine awaited another routine without being started");
  Start(const_cast<Behaviour*>(owner), handle, parent);
}

void RoutineScheduler::RunStep(std::size_t index) {
  Routine::Handle handle = tasks_[index].handle;
  handle.resume();
  // The vector may have grown while the routine ran.
  Task& task = tasks_[index];
  if (handle.done()) {
    if (auto& finished = handle.promise().finished) *finished = true;
    MarkStopped(task);
  }
}

void RoutineScheduler::MarkStopped(Task& task) {
  if (task.stopped) return;
  task.stopped = true;
  anyEnded_ = true;
  const std::uint64_t id = task.id;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (tasks_[i].parent == id && !tasks_[i].stopped) MarkStopped(tasks_[i]);
  }
}

void RoutineScheduler::Stop(std::uint64_t id) {
  for (Task& task : tasks_) {
    if (task.id == id) MarkStopped(task);
  }
}

void RoutineScheduler::StopOwnedBy(const Behaviour* owner) {
  for (Task& task : tasks_) {
    if (task.owner == owner && !task.stopped) MarkStopped(task);
  }
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
  for (const Task& task : tasks_) {
    if (task.id == id) return !task.stopped;
  }
  return false;
}

std::size_t RoutineScheduler::RunningCount() const {
  std::size_t count = 0;
  for (const Task& task : tasks_) count += task.stopped ? 0 : 1;
  return count;
}

bool RoutineScheduler::IsReady(const RoutineWait& wait, RoutinePhase phase) const {
  const World& world = World::Current();
  if (world.FrameCount() <= wait.frame) return false;
  switch (wait.kind) {
    case WaitKind::Seconds: return phase == RoutinePhase::Update && world.Now() + 1e-9 >= wait.until;
    case WaitKind::RealSeconds:
      return phase == RoutinePhase::Update && world.RealtimeSinceStartup() + 1e-9 >= wait.until;
    case WaitKind::NextFrame: return phase == RoutinePhase::Update;
    case WaitKind::EndOfFrame: return phase == RoutinePhase::EndOfFrame;
    case WaitKind::FixedStep: return phase == RoutinePhase::Fixed && world.FixedStepCount() > wait.fixedStep;
    case WaitKind::Until: return phase == RoutinePhase::Update && wait.condition();
    case WaitKind::Routine: return phase == RoutinePhase::Update && *wait.childFinished;
    case WaitKind::None: return phase == RoutinePhase::Update;
  }
  return false;
}

void RoutineScheduler::Resume(RoutinePhase phase) {
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Task& task = tasks_[i];
    if (task.stopped || !task.ownerLife->alive) continue;
    if (!IsReady(task.handle.promise().wait, phase)) continue;
    RunStep(i);
  }
}

void RoutineScheduler::Collect() {
  if (!anyEnded_) return;
  anyEnded_ = false;
  // Destroying a frame may run destructors that start or stop routines; take the list first.
  std::vector<Routine::Handle> dead;
  std::erase_if(tasks_, [&](Task& task) {
    if (!task.stopped) return false;
    dead.push_back(task.handle);
    return true;
  });
  for (Routine::Handle handle : dead) handle.destroy();
}

}  // namespace engine
