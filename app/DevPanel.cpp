/*
 * Draws one ImGui window with a jump, a coin and a switch section. The values being edited live in
 * members between draws, while the labels and checkboxes are read afresh from the save and
 * DevOptions each time. Edited numbers reach the game only through a button; a checkbox acts at
 * once.
 */
#include "app/DevPanel.h"

#include "game/core/SimpleSaveSystem.h"
#include "game/debug/DevOptions.h"

#include <imgui.h>

#include <algorithm>

namespace app {

using game::DevOptions;
using game::SimpleSaveSystem;

void DevPanel::Draw() {
  // Filled on the first draw only; reading the save again every frame would overwrite what is
  // being edited.
  if (!fieldsFromSave_) {
    const SimpleSaveSystem::DayPosition position = SimpleSaveSystem::ReadDayPosition();
    // The inner max keeps the upper bound at 1 for an empty plan, since clamp needs low <= high.
    sceneIndex_ = std::clamp(position.sceneIndex, 1, std::max(plan_.SceneCount(), 1));
    miniLevel_ = position.miniLevelNumber;
    coins_ = SimpleSaveSystem::Instance()->GetCoins();
    fieldsFromSave_ = true;
  }
  const float em = ImGui::GetFontSize();
  ImGui::SetNextWindowPos(ImVec2(em, em * 3), ImGuiCond_FirstUseEver);
  ImGui::Begin("Developer options (F1)", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse);
  ImGui::PushItemWidth(em * 9);
  DrawJump();
  ImGui::Separator();
  DrawCoins();
  ImGui::Separator();
  DrawSwitches();
  ImGui::PopItemWidth();
  ImGui::End();
}

void DevPanel::DrawJump() {
  const SimpleSaveSystem::DayPosition saved = SimpleSaveSystem::ReadDayPosition();
  ImGui::Text("Day %d: scene %d, mini level %d", saved.dayNumber, saved.sceneIndex, saved.miniLevelNumber);
  ImGui::Text("Global level %d, progress slot %d", saved.globalLevelNumber, saved.progressBarSlot);
  ImGui::SliderInt("Day scene", &sceneIndex_, 1, std::max(plan_.SceneCount(), 1));
  const int levels = std::max(plan_.LevelCount(sceneIndex_), 1);
  // Scenes differ in length: going from level 5 to a scene of 3 levels pulls the choice down to 3
  // before the jump can use it.
  miniLevel_ = std::clamp(miniLevel_, 1, levels);
  ImGui::SliderInt("Mini level", &miniLevel_, 1, levels);
  if (ImGui::Button("Jump there")) DevOptions::JumpTo(plan_, sceneIndex_, miniLevel_);
}

void DevPanel::DrawCoins() {
  ImGui::Text("Coins: %d", SimpleSaveSystem::Instance()->GetCoins());
  ImGui::InputInt("##coins", &coins_, 100, 1000);
  // InputInt takes negative numbers, so they are raised to 0 before the button reads them.
  coins_ = std::max(coins_, 0);
  ImGui::SameLine();
  if (ImGui::Button("Set coins")) DevOptions::SetCoins(coins_);
}

void DevPanel::DrawSwitches() {
  bool noAds = DevOptions::NoAds;
  if (ImGui::Checkbox("No ads", &noAds)) DevOptions::SetNoAds(noAds);
  bool deviceClock = DevOptions::UseLocalTime();
  if (ImGui::Checkbox("Use the device clock", &deviceClock)) DevOptions::SetUseLocalTime(deviceClock);
}

}  // namespace app
