#pragma once
// Where the coroutine frames of routines live. A routine awaited every few frames (a feedback's
// step, a nested wait) would otherwise cost the heap an allocation and a free each time: freed
// frames are kept by size and handed to the next routine of that size. Routines run on the main
// loop only, so the pool takes no lock.
#include <cstddef>

namespace engine::routine_frames {

void* Allocate(std::size_t size);
void Release(void* frame, std::size_t size) noexcept;

}  // namespace engine::routine_frames
