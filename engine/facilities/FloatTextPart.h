#pragma once
// A short text ("+25", "完美!") that pops in at the play point, rises and fades.
#include "engine/facilities/FeedbackEffects.h"
#include "engine/facilities/FeedbackPart.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FloatTextPart : public FeedbackPart {
 public:
  explicit FloatTextPart(std::string text, Color color = Color::White(), float duration = 1.0f,
                         float rise = 0.6f, float size = 0.25f);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  void SetColor(Color color) { color_ = color; }
  // Added to the play point, e.g. to start above the object.
  void SetOffset(Vector3 offset) { offset_ = offset; }
  float GetDuration() const override { return duration_; }

 protected:
  void OnPlay(Feedback& feedback, Vector3 position) override;
  void OnStop() override;

 private:
  std::string text_;
  Color color_;
  float duration_;
  float rise_;
  float size_;
  Vector3 offset_{0.0f};
  std::vector<std::uint64_t> spawned_;
};

}  // namespace engine
