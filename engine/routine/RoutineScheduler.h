#pragma once
// Owns every running routine of a World and resumes them in the phases of the frame. Starting,
// stopping and looking up a routine cost the same however many run: each task knows its owner's
// other tasks and its own children, so nothing scans the whole list but the once-a-frame resume.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

enum class RoutinePhase { Fixed, Update, EndOfFrame };

class RoutineScheduler {
 public:
  ~RoutineScheduler();

  // Registers the routine on its owner and runs it to its first wait.
  Coroutine Start(Behaviour* owner, Routine::Handle handle, std::uint64_t parent = 0);
  // Starts a routine awaited by another, on the same behaviour, stopped with its parent.
  void StartChild(Routine::Handle handle, std::uint64_t parent);
  void Stop(std::uint64_t id);
  void StopOwnedBy(Behaviour* owner);
  bool IsRunning(std::uint64_t id) const;
  std::size_t RunningCount() const { return running_; }

  void Resume(RoutinePhase phase);
  // Frees the routines that ended or were stopped. Stopped routines may be the ones running
  // when they were stopped, so their frames are destroyed only here, between frames.
  void Collect();

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  // A slot of slots_. Slots are reused once collected; the id's high half counts the reuses, so
  // an old id never names the routine that took its slot over.
  struct Task {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    std::shared_ptr<ObjectLife> ownerLife;
    std::uint64_t id = 0;  // 0 while the slot is free
    std::uint32_t generation = 0;
    std::uint32_t parent = kNone;
    // Doubly linked: the owner's other routines, and the routines this one awaits (nested).
    std::uint32_t ownerPrev = kNone, ownerNext = kNone;
    std::uint32_t firstChild = kNone, siblingPrev = kNone, siblingNext = kNone;
    bool stopped = false;
  };
  std::uint32_t SlotOf(std::uint64_t id) const;
  bool IsReady(const RoutineWait& wait, RoutinePhase phase) const;
  void RunStep(std::uint32_t slot);
  void MarkStopped(std::uint32_t slot);
  void Unlink(std::uint32_t slot);

  std::vector<Task> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> order_;  // live and stopped-but-uncollected slots, in start order
  std::vector<Routine::Handle> dead_;  // reused by Collect
  std::size_t running_ = 0;
  bool anyEnded_ = false;
};

}  // namespace engine
