#pragma once
// The topping stage of a dessert box: a chocolate-chip shaker over the filled box and the panel
// with its topping button, the shake control (held down, the shaker shakes and each shake drops a
// chip at each of its three spouts) and the OK button that closes the box. Shown only while the
// box takes toppings.
#include "engine/core/Engine.h"

#include <memory>

namespace engine {
class AnimatorController;
}

namespace content {

inline constexpr const char* kToppingStageName = "ToppingStage";
inline constexpr const char* kChocoChipButtonName = "ToppingButton_ChocoChip";
inline constexpr const char* kToppingShakeControlName = "ToppingShakeControl";
inline constexpr const char* kToppingOkButtonName = "ToppingOkButton";
inline constexpr const char* kChocoChipText = "巧克力豆";
inline constexpr const char* kToppingShakeText = "按住摇一摇";
inline constexpr const char* kToppingOkText = "完成";
inline constexpr float kShakeSeconds = 0.3f;  // one shake, one drop

// The shaker rocks while its bool "Shake" holds; each rock calls "SpawnTopping" once.
std::shared_ptr<engine::AnimatorController> MakeShakerController();
// `inner` and `wallHeight` are the box floor's; the shaker hangs over its middle.
void AddToppingStage(engine::GameObject& box, engine::Vector2 inner, float wallHeight);

}  // namespace content
