#pragma once
// Special levels in a day scene: their box gets the layers of targets, the target picture and
// the hint; their setting is the tray of items with the placer that carries them. Every other
// level is left to the hooks given.
#include "content/days/DayScene.h"

namespace content {

struct SpecialLayout;

DaySceneHooks WithSpecialLevels(DaySceneHooks hooks);

// The level's tray and placer, asleep under `parent`; `boxFloor` is the inside floor of its box.
engine::GameObject* BuildSpecialItemSetting(const SpecialLayout& layout, engine::Vector2 boxFloor, int position,
                                            engine::Transform* parent);

}  // namespace content
