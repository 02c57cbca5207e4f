#pragma once
// A food drawn flat on a plate from its catalogue look (its shape family and three colours), for
// the windows that show a food being given: the plate is 330 canvas units across, centred at
// `centre`; the picture is a group named "FoodPicture" under `parent`. A food the catalogue does
// not know is drawn as a plain bake in the tint's shades.
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace content {

struct FoodRecord;

engine::Transform* DrawFoodPicture(engine::Transform* parent, const FoodRecord* food, engine::Color tint,
                                   engine::Vector2 centre);

}  // namespace content
