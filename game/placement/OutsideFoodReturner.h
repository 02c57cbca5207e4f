#pragma once
// Keeps a box from being finished with food outside it. A dropped food that comes to rest with
// its middle outside the box's inner space (beyond the inner floor, so on a wall top, half over
// the rim or down on the table, or higher than the walls) goes back to the tray: its set shows
// the copy again and its spot is free, so the player places it once more. The level's food
// setting waits for the foods still falling or rolling before it says the tray is used up.
#include "engine/core/Engine.h"

#include <utility>
#include <vector>

namespace engine {
class Feedback;
class Rigidbody;
}  // namespace engine

namespace game {

class FoodItem;
class LunchBox;

class OutsideFoodReturner : public engine::Behaviour {
 public:
  // Scene data: the box's inner floor (width along x, depth along z, centred under this object,
  // its top at this object's y = 0) and the height of its walls, in this object's space.
  engine::Vector2 innerSize{1.0f};
  float wallHeight = 0.5f;
  engine::Ref<engine::Feedback> foodReturned_FB;  // played as a food goes back

  // A food is at rest once it has stayed this slow for this long.
  static constexpr float kRestSpeed = 0.08f;
  static constexpr float kRestSpin = 1.0f;  // radians per second
  static constexpr float kRestSeconds = 0.25f;
  // A food that has not come to rest by then is judged where it is.
  static constexpr float kGiveUpSeconds = 5.0f;
  // Below the floor by this much a food has left the box for good, at rest or not.
  static constexpr float kFallenBelow = 0.25f;

  bool IsInside(const FoodItem& food) const;
  // A food of the open box is still on its way to rest.
  bool Settling() const;
  static bool AnyBoxSettling();

 protected:
  void FixedUpdate() override;

 private:
  struct Watch {
    engine::Ref<FoodItem> food;
    engine::Ref<engine::Rigidbody> body;
    float still = 0.0f;   // seconds it has been slow
    float moving = 0.0f;  // seconds since it last was
  };
  const engine::Transform& FloorOf(const FoodItem& food) const;
  bool IsInside(const FoodItem& food, const engine::Matrix4& floorFromWorld) const;
  // World to floor space for the floor, worked out once per step however many foods lie on it.
  engine::Matrix4 FloorFromWorld(const engine::Transform& floor);
  static bool Hanging(const FoodItem& food);
  static bool Falls(const Watch& watch);
  static bool Judged(const Watch& watch);
  LunchBox* Box() const;
  void Track(const LunchBox& box);
  void Return(FoodItem& food);

  mutable engine::Ref<LunchBox> ownBox_;  // on this object, opened or not
  std::vector<Watch> watched_;
  std::vector<std::pair<const engine::Transform*, engine::Matrix4>> floorsThisStep_;
};

}  // namespace game
