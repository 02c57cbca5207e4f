/*
 * Plays the boxes that need more than picking and placing food: ones with a popper prompt, ones
 * that take toppings, and ones with stacked trays. Each play method looks at the state of the box,
 * makes at most one touch or waits a frame, and returns true when that used up the turn; false
 * leaves the turn to other steps. The tray choices all go through HasRoomOnTray, which weighs a
 * food set against the spots seen in the box. What was seen is kept in caches that several methods
 * share, so they judge the same picture.
 */
#include "app/AutoplayBot.h"

#include "app/BotSight.h"
#include "app/FoodStrokePlanner.h"
#include "content/boxes/StackedBoxBuilder.h"
#include "content/foods/FoodCatalogue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelManager.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxPart.h"
#include "game/lunchbox/LunchBoxStackLayer.h"
#include "game/lunchbox/LunchBoxStacked.h"
#include "game/lunchbox/PoperPop.h"
#include "game/lunchbox/PopperBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/Placement.h"
#include "game/toppings/ToppingButton.h"
#include "game/toppings/ToppingPlacer.h"
#include "game/toppings/ToppingShakeControl.h"

#include <algorithm>

namespace app {
namespace {

// Shakes a player gives a dessert box before pressing OK.
constexpr int kShakesWanted = 12;
// Tries are counted per hold, popped or not, and start again from zero once a button of the prompt
// has been tapped.
constexpr int kPopperTryLimit = 3;

// Gives the point to touch for an object, taken at the centre of its collider. An object whose
// centre is covered gives nothing, even if an edge of it still shows.
std::optional<engine::Vector2> ColliderOnScreen(const engine::GameObject& object) {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Collider* collider = object.GetComponent<engine::Collider>();
  if (!camera || !collider) return std::nullopt;
  const engine::Vector3 centre = object.GetTransform()->TransformPoint(collider->GetCenter());
  const std::optional<engine::Vector2> screen = ScreenPointOf(*camera, centre, 0.01f);
  if (!screen || !IsOpenScreenPoint(*screen)) return std::nullopt;
  // Only where the game's own ray would find it.
  const engine::Collider* hit = CastThrough(*camera, *screen, 1 << object.GetLayer());
  // The ray looks at the object's own layer alone, so only something on that same layer can be
  // found in front. A hit on a child of the object counts as well.
  if (!hit || !IsWithin(*hit->GetGameObject(), object)) return std::nullopt;
  return screen;
}

// Compares identity, not position: the placement must sit under this very tray in the hierarchy.
bool OnTray(const game::Placement& placement, const game::LunchBoxStackLayer& tray) {
  return placement.GetComponentInParent<game::LunchBoxStackLayer>() == &tray;
}

// A set without a food, or with a food the catalogue does not know, counts as not free and is then
// judged by grid spots.
bool FreelyPlaced(const game::FoodItemSet& set) {
  const game::FoodItem* food = set.MyFoodItem();
  const content::FoodRecord* record = food ? content::FoodCatalogue::Default().Find(food->Data().Type) : nullptr;
  return record && record->mode == content::PlacementMode::Free;
}

}  // namespace

// Does nothing unless the current level waits for input and the prompt is showing. The popper gets
// its tries first, then the buttons of the prompt.
bool AutoplayBot::OpenPopperBox() {
  game::LevelManager* manager = levelManagers_.First();
  game::MiniLevel* level = manager ? manager->CurrentMiniLevel() : nullptr;
  game::LunchBox* box = level ? level->LunchBox.Get() : nullptr;
  if (!box || level->State() != game::MiniLevelState::WaitingForInput) return false;
  const game::PopperBox* prompt = box->GetComponent<game::PopperBox>();
  if (!prompt || !prompt->promptCanvas || !prompt->promptCanvas->ActiveInHierarchy()) return false;
  // Pop the popper while the camera zooms in, as a player would, then open the box.
  const game::PoperPop* pop = box->GetComponentInChildren<game::PoperPop>();
  // The limit keeps a popper that does not react from holding up the box: after three holds the
  // buttons get their turn. When the popper cannot be reached, no try is spent and the buttons are
  // tried in the same call.
  if (pop && !pop->IsPopped() && box->State() == game::LunchBoxState::PlayZoom && popperTries_ < kPopperTryLimit) {
    if (const std::optional<engine::Vector2> at = ColliderOnScreen(*pop->GetGameObject())) {
      hands_.Hold(*at, 3);
      ++popperTries_;
      // Hold runs frames of the game, so the popper may have changed since the check above; only a
      // real pop counts as progress.
      if (pop->IsPopped()) recorder_->NoteProgress();
      return true;
    }
  }
  for (const engine::Button* button : prompt->promptCanvas->GetComponentsInChildren<engine::Button>()) {
    if (hands_.TapButton(button)) {
      popperTries_ = 0;
      return true;
    }
  }
  return false;
}

// Goes through three stages, chosen afresh on each call from the placer's state: pick a topping,
// shake until there are enough shakes, then tap a button that is not a topping.
bool AutoplayBot::PlayToppings(game::LunchBox& box) {
  game::ToppingPlacer* placer = box.GetComponentInChildren<game::ToppingPlacer>();
  if (!placer) return false;
  const engine::GameObject* panel = box.GetGameObject();
  if (placer->SelectedToppingType() == game::ToppingType::none) {
    for (const game::ToppingButton* kind : panel->GetComponentsInChildren<game::ToppingButton>()) {
      if (hands_.TapButton(kind->GetGameObject()->GetComponent<engine::Button>())) return true;
    }
    // No topping can be tapped yet, so a frame passes and the turn is still kept.
    hands_.Step();
    return true;
  }
  if (placer->CurrentShakes() < kShakesWanted) {
    const game::ToppingShakeControl* control = panel->GetComponentInChildren<game::ToppingShakeControl>();
    const auto* rect = control ? control->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    const engine::Rect area = rect->GetScreenRect();
    // Read before the hold to tell whether it did anything. Going from 10 shakes to 14 is
    // progress, and the next call moves on to the last stage since 14 is not below 12.
    const int before = placer->CurrentShakes();
    hands_.Hold({area.x + area.width * 0.5f, area.y + area.height * 0.5f}, 30);
    if (placer->CurrentShakes() > before) recorder_->NoteProgress();
    return true;
  }
  for (const engine::Button* button : panel->GetComponentsInChildren<engine::Button>()) {
    // The topping buttons sit in the same panel and would otherwise catch the confirming tap.
    if (button->GetGameObject()->GetComponent<game::ToppingButton>()) continue;
    if (hands_.TapButton(button)) return true;
  }
  hands_.Step();
  return true;
}

// Freely placed food fits any tray without a look at the spots. Grid food follows the packing plan
// if there is one, and otherwise needs a free spot of its footprint.
bool AutoplayBot::HasRoomOnTray(game::LunchBox& box, const game::FoodItemSet& set, const game::LunchBoxStackLayer& tray) {
  if (set.IsEmpty()) return false;
  if (FreelyPlaced(set)) return true;
  const game::FoodItem* food = set.MyFoodItem();
  if (!food) return false;
  const SpotsSeen& look = SeeSpots(box);
  // The two lists run in parallel: spots[i] is the seen state of placements[i], and planned
  // indices point into both.
  const std::vector<SeenSpot>& spots = look.seen;
  const std::vector<game::Placement*>& placements = look.spots;
  if (const std::optional<std::vector<int>> planned = PlannedSpots(box, set, spots)) {
    // A plan decides alone. If the set's planned spots are 3 and 7 and both lie on another tray,
    // this one is refused even when it has a free spot that would fit.
    return std::any_of(planned->begin(), planned->end(), [&](int i) { return OnTray(*placements[i], tray); });
  }
  // Left to find its own spots: any free one of its footprint on the tray.
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const game::Placement& placement = *placements[i];
    if (placement.Type() == food->Data().RequiredPlacementType && spots[i].state == SeenSpotState::Free &&
        OnTray(placement, tray))
      return true;
  }
  return false;
}

std::vector<game::FoodItemSet*> AutoplayBot::CurrentTraySets() {
  game::LevelManager* manager = levelManagers_.First();
  const game::MiniLevel* level = manager ? manager->CurrentMiniLevel() : nullptr;
  // A copy: a caller may look again (and so see afresh on a new frame) while it goes through them.
  return traySetsSeen_.Get(level, [&] {
    // The tray of a stacked box is hidden while its trays are in the stack; its sets still count.
    if (level && level->ItemSetting) return level->ItemSetting->GetComponentsInChildren<game::FoodItemSet>(true);
    // Without a level or its item setting there is no parent to search, so the active sets have to
    // do.
    return traySets_.Active();
  });
}

// Both lists come from one planner over the same box, which keeps their indices matched.
const AutoplayBot::SpotsSeen& AutoplayBot::SeeSpots(const game::LunchBox& box) {
  return spotsSeen_.Get(&box, [&box] {
    const FoodStrokePlanner planner(box);
    return SpotsSeen{planner.Spots(), planner.SeeSpots()};
  });
}

// Picks the first tray, in hierarchy order, that has room for at least one set; null when none
// has.
game::LunchBoxStackLayer* AutoplayBot::NextTray(game::LunchBox& box) {
  const std::vector<game::FoodItemSet*> sets = CurrentTraySets();
  const std::vector<game::LunchBoxStackLayer*> trays = box.GetComponentsInChildren<game::LunchBoxStackLayer>();
  // The tray of food is first shown with the first tray taken out: until then the bot, like a
  // player, does not know what it holds.
  const bool unseen = std::any_of(sets.begin(), sets.end(), [](const game::FoodItemSet* s) { return !s->MyFoodItem(); });
  if (unseen) return trays.empty() ? nullptr : trays.front();
  for (game::LunchBoxStackLayer* tray : trays) {
    for (const game::FoodItemSet* set : sets)
      if (HasRoomOnTray(box, *set, *tray)) return tray;
  }
  return nullptr;
}

// Stays with the set in hand while it still fits, so the bot does not hop between sets; only then
// does it take the first other one that fits.
game::FoodItemSet* AutoplayBot::SetForTray(game::LunchBox& box, const game::LunchBoxStackLayer& tray) {
  if (game::FoodItemSet* current = workingSet_.Get(); current && HasRoomOnTray(box, *current, tray)) return current;
  for (game::FoodItemSet* set : CurrentTraySets())
    if (HasRoomOnTray(box, *set, tray)) return set;
  return nullptr;
}

// Returns false in one case only: a tray is out and a set fits it. Otherwise the turn is spent on
// a tap or on waiting.
bool AutoplayBot::PlayStackedBox(game::LunchBox& box, game::LunchBoxStacked& stacked) {
  const std::vector<game::FoodItemSet*> sets = CurrentTraySets();
  const bool foodLeft = std::any_of(sets.begin(), sets.end(), [](const game::FoodItemSet* s) { return !s->IsEmpty(); });
  switch (stacked.State()) {
    case game::LunchBoxStackedState::Idle: {
      // Every set used up: the box puts itself away.
      game::LunchBoxStackLayer* tray = foodLeft ? NextTray(box) : nullptr;
      const engine::Transform* face = tray ? tray->GetTransform()->Find(content::kStackLayerTapName) : nullptr;
      const std::optional<engine::Vector2> at = face ? ColliderOnScreen(*face->GetGameObject()) : std::nullopt;
      // The point is missing when no food is left, no tray has room, or the tap face is absent or
      // covered.
      if (at) {
        hands_.Tap(*at);
        // The game needs frames to react before SelectedLayer can tell whether the tap took.
        hands_.Step(kFramesAfterSelection);
        if (stacked.SelectedLayer()) recorder_->NoteProgress();
      } else {
        // The increment comes last in the condition, so only turns with food left and no tray for
        // it are counted. Each of them lasts one frame.
        if (foodLeft && !tray && ++fruitlessTouches_ >= kFruitlessTouchLimit * 30)
          Fail("a stacked box cannot be finished: no tray has room for the food left");
        hands_.Step();
      }
      return true;
    }
    case game::LunchBoxStackedState::Unstacked: {
      const game::LunchBoxStackLayer* tray = stacked.SelectedLayer();
      if (!tray || !stacked.canvas_Gobj || !stacked.canvas_Gobj->ActiveInHierarchy() || !foodLeft) {
        hands_.Step();
        return true;
      }
      if (game::FoodItemSet* set = SetForTray(box, *tray)) {
        if (workingSet_.Get() != set) {
          workingSet_ = set;
          // The count belongs to one set, so a new one starts with its full allowance.
          fruitlessTouches_ = 0;
        }
        return false;  // the usual picking and placing
      }
      // Nothing left fits this tray, so a button on the stack's canvas is tapped instead, one per
      // call.
      for (const engine::Button* button : stacked.canvas_Gobj->GetComponentsInChildren<engine::Button>())
        if (hands_.TapButton(button)) return true;
      hands_.Step();
      return true;
    }
    default:
      // The stack is moving, or not yet ready.
      hands_.Step();
      return true;
  }
}

}  // namespace app
