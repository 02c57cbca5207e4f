#pragma once
// Owns every running routine of a World and resumes them in the phases of the frame.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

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
  void StopOwnedBy(const Behaviour* owner);
  bool IsRunning(std::uint64_t id) const;
  std::size_t RunningCount() const;

  void Resume(RoutinePhase phase);
  // Frees the routines that ended or were stopped. Stopped routines may be the ones running
  // when they were stopped, so their frames are destroyed only here, between frames.
  void Collect();

 private:
  struct Task {
    Routine::Handle handle;
    const Behaviour* owner = nullptr;
    std::shared_ptr<ObjectLife> ownerLife;
    std::uint64_t id = 0;
    std::uint64_t parent = 0;
    bool stopped = false;
  };
  bool IsReady(const RoutineWait& wait, RoutinePhase phase) const;
  void RunStep(std::size_t index);
  void MarkStopped(Task& task);

  std::vector<Task> tasks_;
  std::uint64_t nextId_ = 1;
  bool anyEnded_ = false;
};

}  // namespace engine
