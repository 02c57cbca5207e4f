/*
 * Each play hands a fresh copy of the text and its look to FeedbackEffects and keeps the returned
 * id, so a stop can remove the texts this part put out.
 */
#include "engine/facilities/FloatTextPart.h"

#include <algorithm>

namespace engine {

FloatTextPart::FloatTextPart(std::string text, Color color, float duration, float rise, float size)
    : text_(std::move(text)), color_(color), duration_(std::max(duration, 0.0f)), rise_(rise),
      size_(std::max(size, 0.0f)) {}

void FloatTextPart::OnPlay(Feedback&, Vector3 position) {
  if (duration_ <= 0.0f) return;
  auto& effects = World::Current().GetSystem<FeedbackEffects>();
  // Ids of texts that have ended are dropped here, so repeated plays do not grow the list without
  // bound.
  std::erase_if(spawned_, [&](std::uint64_t id) { return !effects.IsAlive(id); });
  FloatText text;
  text.text = text_;
  text.color = color_;
  text.origin = position + offset_;
  text.rise = rise_;
  text.duration = duration_;
  text.size = size_;
  spawned_.push_back(effects.AddFloatText(std::move(text)));
}

void FloatTextPart::OnStop() {
  if (auto* effects = World::Current().FindSystem<FeedbackEffects>()) {
    for (std::uint64_t id : spawned_) effects->Remove(id);
  }
  spawned_.clear();
}

}  // namespace engine
