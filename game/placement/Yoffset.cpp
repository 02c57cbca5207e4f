/*
 * Replaces the local y with a random height between 0 and 0.125, keeping x and z.
 */
#include "game/placement/Yoffset.h"

namespace game {

void Yoffset::Start() {
  engine::Transform* t = GetTransform();
  engine::Vector3 p = t->GetLocalPosition();
  p.y = engine::Random::Range(0.0f, 0.125f);
  t->SetLocalPosition(p);
}

}  // namespace game
