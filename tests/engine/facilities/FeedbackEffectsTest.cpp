/*
 * Plays float text and confetti parts through a Feedback and reads the resulting effects back from
 * the world's FeedbackEffects system. Play puts the effects into that system's lists, and stepping
 * simulated time moves, fades and finally removes them. One more case builds a confetti part
 * directly and checks how it corrects settings that make no sense.
 */
#include "engine/facilities/ConfettiPart.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/FeedbackEffects.h"
#include "engine/facilities/FloatTextPart.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing_support::WorldTest;

namespace {

class FeedbackEffectsTest : public WorldTest {
 protected:
  Feedback* MakeFeedback() {
    GameObject* object = MakeObject("fx");
    auto* feedback = object->AddComponent<Feedback>();
    // A Play on an object that is not awake yet is put off, and the tests read the effect lists
    // straight after Play.
    world().Wake(object);
    return feedback;
  }
  FeedbackEffects& Effects() { return world().GetSystem<FeedbackEffects>(); }
};

TEST_F(FeedbackEffectsTest, AFloatTextRisesFromThePlayPointFadesAndGoes) {
  Feedback* feedback = MakeFeedback();
  auto* part = feedback->AddPart<FloatTextPart>("完美!", Color::Hex(0xFFD166), 1.0f, 0.5f);
  part->SetOffset({0.0f, 0.2f, 0.0f});
  feedback->Play(Vector3(1.0f, 0.0f, 2.0f));
  ASSERT_EQ(Effects().FloatTexts().size(), 1u);
  const FloatText& text = Effects().FloatTexts()[0];
  EXPECT_EQ(text.text, "完美!");
  EXPECT_EQ(text.Position(), Vector3(1.0f, 0.2f, 2.0f));

  world().StepSeconds(0.5);
  const FloatText& mid = Effects().FloatTexts().at(0);
  // The text climbs 0.5 in 1 s, from 0.2 to 0.7. An even climb would be at 0.45 by now, so being
  // above that proves the ease-out.
  EXPECT_GT(mid.Position().y, 0.2f + 0.25f) << "most of the climb comes early";
  EXPECT_LT(mid.Position().y, 0.7f);
  EXPECT_FLOAT_EQ(mid.Alpha(), 1.0f);
  world().StepSeconds(0.35);
  EXPECT_LT(Effects().FloatTexts().at(0).Alpha(), 0.5f);
  world().StepSeconds(0.2);
  EXPECT_TRUE(Effects().FloatTexts().empty());
  EXPECT_FALSE(feedback->IsPlaying());
}

TEST_F(FeedbackEffectsTest, ConfettiBurstsUpFallsFadesAndStopClearsIt) {
  Feedback* feedback = MakeFeedback();
  ConfettiSettings settings;
  settings.count = 30;
  // Equal bounds give every piece the same life, so all 30 are gone together after 0.2 + 1.0 +
  // 0.35 = 1.55 s.
  settings.minLifetime = settings.maxLifetime = 1.5f;
  feedback->AddPart<ConfettiPart>(settings);
  feedback->Play(Vector3(0.0f, 1.0f, 0.0f));
  ASSERT_EQ(Effects().Particles().size(), 30u);

  world().StepSeconds(0.2);
  for (const ConfettiParticle& p : Effects().Particles()) EXPECT_GT(p.position.y, 1.0f) << "thrown upwards";
  float highest = 0.0f;
  for (const ConfettiParticle& p : Effects().Particles()) highest = std::max(highest, p.position.y);
  world().StepSeconds(1.0);
  for (const ConfettiParticle& p : Effects().Particles()) {
    EXPECT_LT(p.velocity.y, 0.0f) << "falling by now";
    EXPECT_LT(p.position.y, highest);
    EXPECT_LT(p.Alpha(), 1.0f);
  }
  world().StepSeconds(0.35);
  EXPECT_TRUE(Effects().Particles().empty());

  feedback->Play();
  feedback->Play();
  EXPECT_EQ(Effects().Particles().size(), 60u) << "a second burst joins the first";
  feedback->Stop();
  EXPECT_TRUE(Effects().Particles().empty());
}

TEST_F(FeedbackEffectsTest, ConfettiSettingsOutOfRangeAreTamed) {
  ConfettiSettings settings;
  settings.count = -5;
  settings.minSpeed = 5.0f;
  settings.maxSpeed = 1.0f;
  LogCapture log;
  ConfettiPart part(settings);
  EXPECT_TRUE(log.Contains("confetti"));
  EXPECT_EQ(part.GetSettings().count, 0);
  // Reversed bounds are swapped rather than clamped, so both given speeds survive.
  EXPECT_FLOAT_EQ(part.GetSettings().minSpeed, 1.0f);
  EXPECT_FLOAT_EQ(part.GetSettings().maxSpeed, 5.0f);
}

}  // namespace
