#pragma once
// The scroll hint of a tray: a fingertip that keeps sliding across the tray strip along an arrow,
// under a label saying the tray scrolls. Built hidden; the level's food setting shows it when a
// set is used up while others are left, and hides it once the player scrolls or picks a food.
#include "engine/core/Engine.h"

namespace content {

inline constexpr const char* kTrayScrollHintName = "TrayScrollHint";
inline constexpr const char* kTrayScrollHintText = "左右滑动 查看更多美食";

// `band` is the part of the screen the tray is drawn into (a normalised viewport rect).
engine::GameObject* BuildTrayScrollHint(engine::Transform* parent, engine::Rect band);

}  // namespace content
