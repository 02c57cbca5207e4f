#pragma once
// What makes a lunch box a popper box: a party popper standing on its lid that a tap pops while
// the camera zooms in, and the prompt over the box whose continue button opens it. A popper box
// never reaches the start screen's play button, so the continue button is its only way open.
#include "engine/core/Engine.h"

namespace content {

inline constexpr const char* kPopperContinueButtonName = "PopperContinueButton";
inline constexpr const char* kPopperItemName = "PoperPop";
inline constexpr const char* kPopperPromptText = "惊喜饭盒！拉一下彩炮再打开";
inline constexpr const char* kPopperContinueText = "打开";

// `lid` is the box's lid; the popper stands on its top face, `lidHalfHeight` above its centre.
void AddPopper(engine::GameObject& box, engine::Transform* lid, float lidHalfHeight);

}  // namespace content
