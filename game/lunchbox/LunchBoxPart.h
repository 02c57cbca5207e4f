#pragma once
// Names what a collider of a lunch box is (a wall, the floor, the lid...), for the rays and taps
// that hit it.
#include "engine/core/Engine.h"
#include "game/lunchbox/LunchBoxParts.h"

namespace game {

class LunchBoxPart : public engine::Component {
 public:
  LunchBoxParts m_Part = LunchBoxParts::Body1;
  LunchBoxParts Part() const { return m_Part; }
};

}  // namespace game
