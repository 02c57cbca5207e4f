/*
 * Keeps routines in reusable slots linked by index, and drives each through start, resume and
 * collection. Start runs a routine to its first wait; Resume then checks the waits once per phase
 * and steps those that are ready. A routine that ends or is stopped is only marked and unlinked,
 * together with the routines it awaits. Its frame and slot stay in place until Collect, since the
 * routine may still be on the call stack.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (Task& task : slots_) {
    // Collected slots hold a null handle, so this destroys just the frames that Collect has not
    // taken.
    if (task.handle) task.handle.destroy();
  }
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine::Handle handle, std::uint64_t parent) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Task& task = slots_[slot];
  task.handle = handle;
  task.owner = owner;
  task.ownerLife = owner->Life();
  // Slot 2 gives id 3 in generation 0 and 4294967299 in generation 1. Adding one to the slot keeps
  // every id nonzero, as 0 means no routine.
  task.id = (std::uint64_t{task.generation} << 32) | (slot + 1);
  task.stopped = false;
  task.ownerPrev = kNone;
  task.ownerNext = owner->routines_;
  if (task.ownerNext != kNone) slots_[task.ownerNext].ownerPrev = slot;
  owner->routines_ = slot;
  task.firstChild = task.siblingPrev = task.siblingNext = kNone;
  task.parent = parent ? SlotOf(parent) : kNone;
  if (task.parent != kNone) {
    Task& parentTask = slots_[task.parent];
    task.siblingNext = parentTask.firstChild;
    if (task.siblingNext != kNone) slots_[task.siblingNext].siblingPrev = slot;
    parentTask.firstChild = slot;
  }
  // Copied out because RunStep may start routines that grow slots_, which would leave the task
  // reference dangling.
  const std::uint64_t id = task.id;
  // Set before the first step: a routine that awaits another one there passes this id to
  // StartChild to name itself as the parent.
  handle.promise().taskId = id;
  order_.push_back(slot);
  ++running_;
  RunStep(slot);
  return Coroutine{id};
}

void RoutineScheduler::StartChild(Routine::Handle handle, std::uint64_t parent) {
  const std::uint32_t slot = SlotOf(parent);
  ENGINE_ASSERT(slot != kNone, "a routine awaited another routine without being started");
  Start(slots_[slot].owner, handle, parent);
}

std::uint32_t RoutineScheduler::SlotOf(std::uint64_t id) const {
  const std::uint64_t slot = (id & 0xFFFFFFFFu) - 1;
  // Comparing the whole id rejects both a free slot, whose id is 0, and a reused one, whose
  // generation differs. An id of 0 wraps to a huge slot number and fails the range check.
  if (slot >= slots_.size() || slots_[slot].id != id) return kNone;
  return static_cast<std::uint32_t>(slot);
}

void RoutineScheduler::RunStep(std::uint32_t slot) {
  Routine::Handle handle = slots_[slot].handle;
  handle.resume();
  if (!handle.done()) return;
  // The vector may have grown while the routine ran.
  const std::uint32_t parent = slots_[slot].parent;
  // Must come before MarkStopped, which clears the parent link. The parent is only flagged here
  // and resumes in a later Update phase.
  if (parent != kNone) slots_[parent].handle.promise().wait.childFinished = true;
  MarkStopped(slot);
}

void RoutineScheduler::MarkStopped(std::uint32_t slot) {
  // Stopping twice must not lower running_ twice or unlink a task that is already off its lists.
  if (slots_[slot].stopped) return;
  slots_[slot].stopped = true;
  --running_;
  anyEnded_ = true;
  Unlink(slot);
  // Each child takes itself off this list as it stops.
  while (slots_[slot].firstChild != kNone) MarkStopped(slots_[slot].firstChild);
}

// Off its owner's list and its parent's: a stopped routine is reached by neither again.
void RoutineScheduler::Unlink(std::uint32_t slot) {
  Task& task = slots_[slot];
  // No previous task means this one heads the list, so the owner's own index has to move on. The
  // owner must therefore still exist whenever one of its routines is stopped.
  if (task.ownerPrev != kNone) {
    slots_[task.ownerPrev].ownerNext = task.ownerNext;
  } else {
    task.owner->routines_ = task.ownerNext;
  }
  if (task.ownerNext != kNone) slots_[task.ownerNext].ownerPrev = task.ownerPrev;
  task.ownerPrev = task.ownerNext = kNone;
  if (task.parent != kNone) {
    if (task.siblingPrev != kNone) {
      slots_[task.siblingPrev].siblingNext = task.siblingNext;
    } else {
      slots_[task.parent].firstChild = task.siblingNext;
    }
    if (task.siblingNext != kNone) slots_[task.siblingNext].siblingPrev = task.siblingPrev;
    task.parent = task.siblingPrev = task.siblingNext = kNone;
  }
}

void RoutineScheduler::Stop(std::uint64_t id) {
  const std::uint32_t slot = SlotOf(id);
  if (slot != kNone) MarkStopped(slot);
}

void RoutineScheduler::StopOwnedBy(Behaviour* owner) {
  while (owner->routines_ != kNone) MarkStopped(owner->routines_);
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
  const std::uint32_t slot = SlotOf(id);
  return slot != kNone && !slots_[slot].stopped;
}

bool RoutineScheduler::IsReady(const RoutineWait& wait, RoutinePhase phase) const {
  const World& world = World::Current();
  // Holds for every phase: a wait begun in frame 7 can end in frame 8 at the earliest, even
  // NextFrame or EndOfFrame.
  if (world.FrameCount() <= wait.frame) return false;
  switch (wait.kind) {
    // The small tolerance absorbs rounding in the clock sums: a deadline of 10.5 counts as reached
    // at 10.4999999995.
    case WaitKind::Seconds: return phase == RoutinePhase::Update && world.Now() + 1e-9 >= wait.until;
    case WaitKind::RealSeconds:
      return phase == RoutinePhase::Update && world.RealtimeSinceStartup() + 1e-9 >= wait.until;
    case WaitKind::NextFrame: return phase == RoutinePhase::Update;
    case WaitKind::EndOfFrame: return phase == RoutinePhase::EndOfFrame;
    case WaitKind::FixedStep: return phase == RoutinePhase::Fixed && world.FixedStepCount() > wait.fixedStep;
    case WaitKind::Until: return phase == RoutinePhase::Update && wait.condition();
    case WaitKind::Routine: return phase == RoutinePhase::Update && wait.childFinished;
    case WaitKind::None: return phase == RoutinePhase::Update;
  }
  return false;
}

void RoutineScheduler::Resume(RoutinePhase phase) {
  // The count is fixed up front, so routines started during this pass, which have already run
  // their first step, are not visited again in it.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t slot = order_[i];
    const Task& task = slots_[slot];
    if (task.stopped || !task.ownerLife->alive) continue;
    if (!IsReady(task.handle.promise().wait, phase)) continue;
    RunStep(slot);
  }
}

void RoutineScheduler::Collect() {
  if (!anyEnded_) return;
  // Cleared before any frame is destroyed, so a routine stopped by a destructor below sets it
  // again for the next Collect.
  anyEnded_ = false;
  // Destroying a frame may run destructors that start or stop routines; take the list first.
  dead_.clear();
  std::erase_if(order_, [this](std::uint32_t slot) {
    Task& task = slots_[slot];
    if (!task.stopped) return false;
    dead_.push_back(task.handle);
    const std::uint32_t generation = task.generation + 1;
    task = Task{};
    // The generation outlives the reset; without it the next routine in this slot would get the
    // same id as the old one.
    task.generation = generation;
    freeSlots_.push_back(slot);
    return true;
  });
  // By now order_ and the slots are consistent again, so a destructor that starts a routine may
  // take one of the slots just freed.
  for (std::size_t i = 0; i < dead_.size(); ++i) dead_[i].destroy();
}

}  // namespace engine
