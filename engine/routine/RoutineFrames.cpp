#include "engine/routine/RoutineFrames.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A kept frame is poisoned (all but its link), so a routine used after its end still trips the
// address sanitizer.
#define BENTO_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define BENTO_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define BENTO_POISON(address, size) ((void)(address), (void)(size))
#define BENTO_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace engine::routine_frames {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are kept; larger ones are rare

struct FreeFrame {
  FreeFrame* next;
};

// Never destroyed: a routine may still be freed while the program exits.
FreeFrame* g_free[kClasses] = {};

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* Allocate(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClasses) return ::operator new(size);
  if (FreeFrame* frame = g_free[sizeClass]) {
    BENTO_UNPOISON(frame, (sizeClass + 1) * kGranule);
    g_free[sizeClass] = frame->next;
    return frame;
  }
  return ::operator new((sizeClass + 1) * kGranule);
}

void Release(void* memory, std::size_t size) noexcept {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClasses) {
    ::operator delete(memory);
    return;
  }
  auto* frame = static_cast<FreeFrame*>(memory);
  frame->next = g_free[sizeClass];
  g_free[sizeClass] = frame;
  // The link stays readable, so the leak checker still sees the kept frames as held.
  BENTO_POISON(frame + 1, (sizeClass + 1) * kGranule - sizeof(FreeFrame));
}

}  // namespace engine::routine_frames
