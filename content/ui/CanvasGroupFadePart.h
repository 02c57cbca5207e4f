#pragma once
// A feedback part that fades a canvas group to an alpha over a while: the screen cover fades in
// between boxes and out when the next box shows. A group fading out no longer catches touches,
// so a clearing cover never swallows a tap meant for what shows through it. Fades of one group
// share a ticket counter: when a fade starts while another still runs, only the latest moves
// the group.
#include "engine/core/Object.h"
#include "engine/facilities/FeedbackPart.h"

#include <memory>

namespace engine {
class CanvasGroup;
}

namespace content {

class CanvasGroupFadePart : public engine::FeedbackPart {
 public:
  CanvasGroupFadePart(engine::CanvasGroup* group, float targetAlpha, float seconds,
                      std::shared_ptr<int> latestFade);

  float GetDuration() const override { return seconds_; }

 protected:
  void OnPlay(engine::Feedback& feedback, engine::Vector3 position) override;
  void OnUpdate(float elapsed) override;
  void OnStop() override;

 private:
  void Apply(float alpha);

  engine::Ref<engine::CanvasGroup> group_;
  float target_;
  float seconds_;
  std::shared_ptr<int> latestFade_;
  int ticket_ = 0;
  float from_ = 0.0f;
};

}  // namespace content
