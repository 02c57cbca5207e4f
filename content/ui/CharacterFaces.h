#pragma once
// The characters of the special levels drawn from rounded panels, for the windows that announce
// them: the frog with its apple, the ice-cream cone, the little wizard and the banana giraffe,
// each recognisable at a glance. A name without a drawing of its own gets a round little face in
// its colour.
#include "engine/core/Engine.h"
#include "engine/math/Math.h"

#include <string>
#include <string_view>

namespace content {

// A group `name` under `parent` holding the picture of `character` (a special level's name)
// centred at `centre`, about 420 canvas units across; `tint` is the character's own colour.
engine::Transform* DrawCharacterFace(engine::Transform* parent, std::string_view character, engine::Color tint,
                                     engine::Vector2 centre, const std::string& name);

// Whether `character` has a drawing of its own rather than the round face.
bool HasOwnCharacterFace(std::string_view character);

}  // namespace content
