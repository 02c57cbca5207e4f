#pragma once
// The canvases of the game's own screens: laid out against a portrait 1080 x 2400 phone and
// scaled halfway between width and height, so the same layout holds on a 9:16 window and a 3:4
// tablet. Screen pieces are pinned to an edge or a corner of the screen, so a taller screen
// only adds room in the middle, where the box sits.
#include "engine/core/Engine.h"
#include "engine/math/Math.h"

#include <string>

namespace engine {
class Canvas;
class Component;
}  // namespace engine

namespace content::screens {

inline constexpr engine::Vector2 kReferenceResolution{1080.0f, 2400.0f};

// Sorting orders, lowest first: the screens, the in-play panels (the channel's, the placement
// buttons and level label), the panels that dim the game behind them, the fade cover, the
// celebration's payout panel, the coin counter over that panel's dim (the paid coins fly into
// it), the pop-up windows (40, set by their own builders), the channel's panels that open over
// pop-ups (the bonus panel after a second video, the ads' own areas), the exit dialog, the coin
// overlay on top of everything.
inline constexpr int kScreensOrder = 0;
inline constexpr int kChannelPanelsOrder = 5;
inline constexpr int kDimmingPanelsOrder = 20;
inline constexpr int kFadeCoverOrder = 30;
inline constexpr int kCelebrationOrder = kFadeCoverOrder + 5;
inline constexpr int kCoinCounterOrder = kCelebrationOrder + 1;
inline constexpr int kAdPanelsOrder = 45;
inline constexpr int kExitDialogOrder = 48;
inline constexpr int kCoinOverlayOrder = 50;

engine::Canvas* MakeScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);
// An empty UI object covering its parent: a panel the screen manager switches as a whole.
engine::GameObject* MakeScreenPanel(const std::string& name, engine::Transform* parent);
// Anchors `element` (any component of a UI object) at a point of its parent, given as a fraction
// ((0, 0) bottom-left, (1, 1) top-right), and places its centre `offset` canvas units from it.
void Pin(engine::Component* element, engine::Vector2 anchor, engine::Vector2 offset);

}  // namespace content::screens
