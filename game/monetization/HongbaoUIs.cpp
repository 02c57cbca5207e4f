/*
 * Keeps one overlay object for the red-packet windows and places it above the other canvases.
 * Instance creates it on demand, Awake registers it in s_instance and closes its windows, and
 * Start then sets its sorting order. OnDestroy clears the registration, so a later Instance call
 * builds a new overlay.
 */
#include "game/monetization/HongbaoUIs.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace game::HongbaoStarter {

HongbaoUIs* HongbaoUIs::Instance() {
  if (s_instance) return s_instance.Get();
  const std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(kResourceName);
  if (!prefab || !prefab->IsValid()) {
    engine::Log::Warning("red packets: no \"{}\" resource; the red-packet windows cannot open", kResourceName);
    return nullptr;
  }
  engine::GameObject* root = engine::Instantiate(*prefab);
  engine::DontDestroyOnLoad(root);
  if (!root->GetComponent<HongbaoUIs>()) {
    engine::Log::Warning("red packets: the \"{}\" resource has no overlay on its root", kResourceName);
    engine::Destroy(root);
  }
  // Awake of the new object sets s_instance, so this is still null if the root had no overlay
  // component.
  return s_instance.Get();
}

// With a floor of 1000 and another canvas at 1500, the result is 1501.
int HongbaoUIs::OrderAboveAll(int floor, const engine::Canvas* except) {
  int highest = floor;
  for (const engine::Canvas* other : engine::FindObjectsOfType<engine::Canvas>()) {
    if (other != except) highest = std::max(highest, other->GetSortingOrder());
  }
  return highest + 1;
}

void HongbaoUIs::Awake() {
  if (s_instance && s_instance.Get() != this) {
    engine::Destroy(GetGameObject());
    return;
  }
  s_instance = this;
  if (!inited) {
    inited = true;
    HideAll();
  }
}

void HongbaoUIs::Start() {
  if (canvas) canvas->SetSortingOrder(OrderAboveAll(kMinimumSortingOrder, canvas.Get()));
}

void HongbaoUIs::OnDestroy() {
  // A duplicate destroyed by Awake must not clear the reference to the surviving overlay.
  if (s_instance.Get() == this) s_instance = {};
}

void HongbaoUIs::HideAll() {
  for (const auto& ui : uis) {
    if (ui && ui->IsShowing()) ui->Hide(true);
  }
}

bool HongbaoUIs::isShowingAny() const {
  return std::any_of(uis.begin(), uis.end(), [](const auto& ui) { return ui && ui->IsShowing(); });
}

void HongbaoUIs::SetVisible(bool visible) {
  if (canvas) canvas->SetEnabled(visible);
}

}  // namespace game::HongbaoStarter
