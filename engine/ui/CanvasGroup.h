#pragma once
// Fades and locks a whole UI subtree: its alpha multiplies the colours below it, interactable
// false makes every Selectable below it ignore the player, and blocksRaycasts false lets
// touches pass through its graphics to whatever lies behind. Groups nest by multiplying (alpha)
// and and-ing (the two flags). A disabled group has no effect.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/ui/UiLayoutVersion.h"

namespace engine {

class CanvasGroup;
class GameObject;

struct CanvasGroupEffect {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  void Apply(const CanvasGroup& group);  // nothing when the group is disabled
};

class CanvasGroup final : public Behaviour {
 public:
  float GetAlpha() const { return alpha_; }
  void SetAlpha(float alpha) { SetUiSetting(alpha_, Mathf::Clamp01(alpha)); }
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { SetUiSetting(interactable_, interactable); }
  bool GetBlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { SetUiSetting(blocksRaycasts_, blocks); }

  // Everything the groups on this object and above it add up to.
  static CanvasGroupEffect EffectAt(const GameObject* object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
