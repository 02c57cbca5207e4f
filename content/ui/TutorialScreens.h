#pragma once
// The guidance on the persistent screens: the day's progress bar over the closed box, and the
// hand that walks a new player through the first box (on a canvas of its own over the tray and
// the placement buttons, below the panels that dim the game). Neither catches a touch.
namespace engine {
class Transform;
}
namespace game {
class FirstBoxTutorial;
class NarrativeProgressBar;
}  // namespace game

namespace content {

inline constexpr const char* kNarrativeBarName = "NarrativeProgressBar";
inline constexpr const char* kNarrativeDayLabelName = "NarrativeDayLabel";
inline constexpr const char* kTutorialHandName = "TutorialHand";
inline constexpr int kNarrativeSlots = 5;

game::NarrativeProgressBar* BuildNarrativeProgressBar(engine::Transform* screens);
game::FirstBoxTutorial* BuildFirstBoxTutorial(engine::Transform* parent);
// The placement hints for the foods placed unlike the rest; built into each day scene.
void BuildRegularLevelHints();

}  // namespace content
