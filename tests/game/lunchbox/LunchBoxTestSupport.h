/*
 * Test helpers that spawn the box and listen to its static events. Create the recorder first and
 * the box after it, because events raised before the recorder is awake are lost to it.
 */
#pragma once
// A lunch box built with the game's own prefab, and a recorder of its state events with the
// game time each arrived at.
#include "content/lunchbox/LunchBoxPrefab.h"
#include "game/lunchbox/LunchBox.h"
#include "tests/support/GameTest.h"

#include <utility>
#include <vector>

namespace testing_support {

// Keeps two views of the same run: seen pairs states with times, while order mixes states with
// completions, so a test can tell which of the two came first.
class BoxStateRecorder : public engine::Behaviour {
 public:
  std::vector<std::pair<game::LunchBoxState, double>> seen;
  int completedCount = 0;
  std::vector<std::string> order;  // "state:<name>" and "completed", as they came

  std::vector<game::LunchBoxState> States() const {
    std::vector<game::LunchBoxState> states;
    for (const auto& [state, at] : seen) states.push_back(state);
    return states;
  }
  // Gives the first arrival when a state was entered more than once, and -1 when it was not
  // recorded; a test that subtracts times should know that the state occurred.
  double TimeOf(game::LunchBoxState state) const {
    for (const auto& [seenState, at] : seen) {
      if (seenState == state) return at;
    }
    return -1.0;
  }
  void OnState(game::LunchBoxState state) {
    seen.emplace_back(state, engine::World::Current().Now());
    order.push_back(std::string("state:") + game::ToString(state));
  }
  void OnCompleted() {
    ++completedCount;
    order.emplace_back("completed");
  }

 protected:
  void OnEnable() override {
    game::LunchBox::s_OnStateChanged_event.Add(this, &BoxStateRecorder::OnState);
    game::LunchBox::s_OnLunchBoxCompleted_event.Add(this, &BoxStateRecorder::OnCompleted);
  }
  // Both static events outlive the recorder, so it has to leave them again.
  void OnDisable() override {
    game::LunchBox::s_OnStateChanged_event.Remove(this, &BoxStateRecorder::OnState);
    game::LunchBox::s_OnLunchBoxCompleted_event.Remove(this, &BoxStateRecorder::OnCompleted);
  }
};

// The box is returned right after instantiation; its first state event arrives with later steps of
// the world.
inline game::LunchBox* SpawnBox(content::LunchBoxOptions options = {}) {
  engine::GameObject* box = engine::Instantiate(content::PlainLunchBoxPrefab("LunchBox", options));
  return box->GetComponent<game::LunchBox>();
}

inline BoxStateRecorder* SpawnBoxRecorder() {
  engine::GameObject* object = engine::World::Current().CreateGameObject("box recorder");
  auto* recorder = object->AddComponent<BoxStateRecorder>();
  engine::World::Current().Wake(object);
  return recorder;
}

}  // namespace testing_support
