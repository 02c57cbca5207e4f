/*
 * Builds a round badge from a white rim, a coloured face and a play mark, pins it to a button's
 * corner and attaches the component that refreshes it.
 */
#include "content/ui/VideoIcon.h"

#include "content/ui/PopupKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/monetization/RefreshADIcon.h"

namespace content {

namespace palette = popup::palette;

engine::GameObject* AddVideoIcon(engine::Button& button) {
  // The button must already have its final size. At 600 by 136 the badge's centre is (-264, 54),
  // so it hangs 3 past the left edge and 25 above the top.
  const engine::Vector2 size = button.GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta();
  constexpr float kIconSize = 78.0f;
  // Stuck on the top-left corner, clear of the caption however long it is.
  engine::Image* rim = popup::Panel("VideoIcon", button.GetTransform(), {-size.x / 2 + 36.0f, size.y / 2 - 14.0f},
                                    {kIconSize, kIconSize}, engine::Color::White(), kIconSize / 2);
  popup::Panel("VideoIconFace", rim->GetTransform(), {}, {kIconSize - 12.0f, kIconSize - 12.0f}, palette::Rose,
               (kIconSize - 12.0f) / 2);
  popup::Label("VideoIconMark", rim->GetTransform(), "▶", {4.0f, 0.0f}, {kIconSize, kIconSize}, 38,
               engine::Color::White(), true);
  rim->GetGameObject()->AddComponent<game::RefreshADIcon>();
  return rim->GetGameObject();
}

}  // namespace content
