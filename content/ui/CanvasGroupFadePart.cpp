#include "content/ui/CanvasGroupFadePart.h"

#include "engine/ui/CanvasGroup.h"

namespace content {

CanvasGroupFadePart::CanvasGroupFadePart(engine::CanvasGroup* group, float targetAlpha, float seconds,
                                         std::shared_ptr<int> latestFade)
    : group_(group),
      target_(engine::Mathf::Clamp01(targetAlpha)),
      seconds_(seconds > 0.0f ? seconds : 0.0f),
      latestFade_(latestFade ? std::move(latestFade) : std::make_shared<int>(0)) {}

void CanvasGroupFadePart::OnPlay(engine::Feedback&, engine::Vector3) {
  ticket_ = ++*latestFade_;
  if (!group_) return;
  from_ = group_->GetAlpha();
  Apply(seconds_ == 0.0f ? target_ : from_);
}

void CanvasGroupFadePart::OnUpdate(float elapsed) {
  const float t = seconds_ > 0.0f ? engine::Mathf::Clamp01(elapsed / seconds_) : 1.0f;
  Apply(from_ + (target_ - from_) * t * t * (3.0f - 2.0f * t));
}

// A fade cut short lands where it was going, so the cover is never left half drawn.
void CanvasGroupFadePart::OnStop() { Apply(target_); }

// Touches follow where the fade goes, not how far it got: a cover on its way out already lets
// the screen under it take taps (its buttons show through and look ready), and one on its way
// in catches them from its first frame.
void CanvasGroupFadePart::Apply(float alpha) {
  if (!group_ || ticket_ != *latestFade_) return;
  group_->SetAlpha(alpha);
  group_->SetBlocksRaycasts(target_ > 0.0f);
}

}  // namespace content
