// Every text the player sees reads on what it is drawn on, by WCAG AA: against the topmost
// opaque face under its middle, or against its own outline where it has one. Text straight over
// the 3D scene must carry an outline, since the scene behind it changes.
#include "content/ui/StartScreenLayout.h"
#include "engine/math/ColorContrast.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/scenario/BootedGameTest.h"

#include <sstream>

namespace {

using engine::Color;

constexpr float kOutlineThatCounts = 2.0f;  // reference pixels; thinner ones only soften edges
constexpr float kOpaque = 0.9f;

// Large in WCAG's sense on a phone: bold captions from 48 reference pixels (a 1080-wide canvas).
bool IsLarge(const engine::Text& text) { return text.GetFontSize() >= (text.GetBold() ? 48 : 64); }

std::string PathOf(const engine::Transform* at) {
  std::string path = at->GetGameObject()->GetName();
  for (at = at->GetParent(); at; at = at->GetParent()) path = at->GetGameObject()->GetName() + "/" + path;
  return path;
}

// What the player sees now that does not read, one line per text.
std::string UnreadableTexts(engine::World& world) {
  std::vector<engine::UiElement> elements;
  world.GetSystem<engine::CanvasRegistry>().CollectElements(elements);
  std::ostringstream faults;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const auto* text = dynamic_cast<const engine::Text*>(elements[i].graphic);
    if (!text || text->GetText().empty() || text->GetColor().a * elements[i].groups.alpha < kOpaque) continue;
    const engine::Rect& rect = elements[i].screenRect;
    if (rect.width < 1 || rect.height < 1) continue;  // scaled to nothing: not seen
    const engine::Vector2 middle{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const engine::Image* face = nullptr;
    for (std::size_t j = i; j-- > 0;) {
      const auto* image = dynamic_cast<const engine::Image*>(elements[j].graphic);
      if (image && image->GetColor().a * elements[j].groups.alpha >= kOpaque && elements[j].screenRect.Contains(middle)) {
        face = image;
        break;
      }
    }
    const bool outlined = text->GetOutlineWidth() >= kOutlineThatCounts && text->GetOutlineColor().a >= kOpaque;
    const std::string where = PathOf(text->GetTransform()) + " \"" + text->GetText() + "\"";
    if (!outlined && !face) {
      faults << where << ": over the scene without an outline\n";
      continue;
    }
    const Color behind = outlined ? text->GetOutlineColor() : face->GetColor();
    const float ratio = engine::ContrastRatio(text->GetColor(), behind);
    const float needed = IsLarge(*text) ? engine::kReadableLargeContrast : engine::kReadableContrast;
    if (ratio < needed) {
      faults << where << ": " << ratio << " < " << needed << (outlined ? " against its outline" : " on ")
             << (outlined ? "" : PathOf(face->GetTransform())) << "\n";
    }
  }
  return faults.str();
}

class TextContrast : public testing_support::BootedGameTest {};

TEST_F(TextContrast, EveryTextShownOnTheWayThroughTheFirstBoxMeetsAA) {
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kPlayButtonName); }, 600));
  world().StepSeconds(1.0);
  EXPECT_EQ(UnreadableTexts(world()), "") << "on the start screen";
  ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsButtonName, world()));
  world().StepSeconds(1.0);
  EXPECT_EQ(UnreadableTexts(world()), "") << "in the settings";
  ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsCloseButtonName, world()));
  world().StepSeconds(1.0);

  ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Opened); }, 180));
  world().StepSeconds(0.5);
  EXPECT_EQ(UnreadableTexts(world()), "") << "in play";
  game::LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kCongratsContinueButtonName); }, 300));
  world().StepSeconds(1.5);
  EXPECT_EQ(UnreadableTexts(world()), "") << "on the congratulations";
  ASSERT_TRUE(engine::UIClick::Tap(content::kCongratsContinueButtonName, world()));
  world().StepSeconds(3.0);
  EXPECT_EQ(UnreadableTexts(world()), "") << "after the box";
}

}  // namespace
