#pragma once
#include "engine/core/ChangeCounter.h"

#include <type_traits>

namespace engine {

// Counts every change to the UI's own settings that moves, hides or shields a widget without
// touching a transform or an active flag: anchors, pivots and sizes, canvas scaling and order,
// the registered canvases, canvas groups, which graphics catch touches. The walk over the
// canvases is kept until the next.
using UiLayoutVersion = ChangeCounter<struct UiSettingChanges>;

// Game code sets the same layout or fade every frame; only a new value costs the kept UI walk.
template <typename T>
void SetUiSetting(T& field, std::type_identity_t<T> value) {
  if (field == value) return;
  field = value;
  UiLayoutVersion::NoteChange();
}

}  // namespace engine
