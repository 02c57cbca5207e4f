/*
 * Hooks the click sound to the Button on the same object at Start; with no Button or no live
 * AudioMrg nothing plays.
 */
#include "game/core/ButtonSound.h"

#include "engine/ui/Button.h"
#include "game/core/AudioClipPath.h"
#include "game/core/AudioMrg.h"

namespace game {

void ButtonSound::Start() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(this, &ButtonSound::OnClick);
}

void ButtonSound::OnClick() {
  if (AudioMrg* manager = AudioMrg::instance.Get()) manager->PlaySound(AudioClipPath::click_btn, false);
}

}  // namespace game
