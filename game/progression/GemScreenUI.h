#pragma once
// The gem label. No screen shows gems yet, so it keeps its text as built.
#include "engine/core/Engine.h"

namespace engine {
class Text;
}

namespace game {

class GemScreenUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> m_Gems_Text;
};

}  // namespace game
