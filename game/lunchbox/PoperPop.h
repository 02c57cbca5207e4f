#pragma once
// The popper's pop item: a tap while the box zooms in pops it, once.
#include "engine/core/Engine.h"

namespace engine {
class Feedback;
}

namespace game {

class LunchBox;

class PoperPop : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> popObject;  // what disappears
  engine::Ref<engine::Feedback> pop_FB;

  bool IsPopped() const { return isPopped; }
  void Pop();

 protected:
  void Start() override;

 private:
  bool isPopped = false;
  engine::Ref<LunchBox> lunchBox_;
};

}  // namespace game
