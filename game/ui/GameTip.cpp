/*
 * Shows a tip by writing the text and activating the background image's object, then leaves hiding
 * to a coroutine. Start hides the banner at first, and with no background image only the text
 * changes.
 */
#include "game/ui/GameTip.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void GameTip::Awake() { instance = this; }

engine::GameObject* GameTip::Banner() const { return bg ? bg->GetGameObject() : nullptr; }

void GameTip::Start() {
  if (engine::GameObject* banner = Banner()) banner->SetActive(false);
}

void GameTip::ShowTip(const std::string& info, float delay) {
  if (infoText) infoText->SetText(info);
  if (engine::GameObject* banner = Banner()) banner->SetActive(true);
  // Timers run independently: a 3 s tip at 0 s and another at 2 s both end when the first timer
  // fires at 3 s.
  StartCoroutine(HideAfter(delay));
}

engine::Routine GameTip::HideAfter(float delay) {
  co_await engine::RealSeconds(delay);
  if (engine::GameObject* banner = Banner()) banner->SetActive(false);
}

void GameTip::UpdateUIOnShow() {
  if (infoText) {
    engine::Color color = infoText->GetColor();
    color.a = 0.0f;
    infoText->SetColor(color);
  }
  if (bg) {
    engine::Color color = bg->GetColor();
    color.a = 0.0f;
    bg->SetColor(color);
  }
}

}  // namespace game
