#pragma once
// A feedback part that colours the screen cover as it starts to show: the kitchen's cream between
// boxes, or the pop-ups' dusk when another pop-up comes straight after, so the screen goes from
// one dimmed pop-up to the next without a flash of cream between them.
#include "engine/core/Object.h"
#include "engine/facilities/FeedbackPart.h"

#include <functional>

namespace engine {
class Image;
}

namespace content {

class CoverTintPart : public engine::FeedbackPart {
 public:
  CoverTintPart(engine::Image* cover, engine::Color plain, engine::Color beforePopUp, std::function<bool()> popUpComes);

 protected:
  void OnPlay(engine::Feedback& feedback, engine::Vector3 position) override;

 private:
  engine::Ref<engine::Image> cover_;
  engine::Color plain_, beforePopUp_;
  std::function<bool()> popUpComes_;
};

}  // namespace content
