#pragma once
// What a food look is made of: unit shapes scaled, turned and coloured part by part under the
// food's object, and the few figures many kinds share (rods, discs, a heart, an egg's outline,
// beads and dots). Each part is a child object with its own renderer; materials are shared per
// colour and style, so a tray of copies costs one material per colour.
#include "content/foods/FoodLook.h"

namespace content {

class LookBuilder {
 public:
  enum class Shape { Sphere, Cylinder, RoundedBox, Capsule, Cone, Triangle, Torus, HalfDisc, Wedge };

  LookBuilder(engine::GameObject& parent, const FoodLook& look, FoodLookStyle style)
      : s(look.size), c0(look.colors[0]), c1(look.colors[1]), c2(look.colors[2]), parent_(parent), style_(style) {}

  // A part centred at `at`, `scale` world units across, turned by `euler` degrees.
  void Part(Shape shape, engine::Vector3 at, engine::Vector3 scale, engine::Color color, engine::Vector3 euler = {0, 0, 0});
  // A capsule lying along z, `length` end to end.
  void RodZ(engine::Vector3 at, float diameter, float length, engine::Color color, float yaw = 0);
  void RodX(engine::Vector3 at, float diameter, float length, engine::Color color);
  // A disc of height h whose underside is at y.
  void Disc(float y, float width, float depth, float h, engine::Color color, float x = 0, float z = 0);
  // Two round lobes towards +z and the point towards -z: a heart `w` across.
  void Heart(float y, float w, float h, engine::Color color);
  // An egg's outline lying along z, the blunt end towards +z, `h` high from y = 0.
  void EggBody(float w, float length, float h, engine::Color color);
  // A row of small balls along a segment, a frill of lettuce or a line of sauce.
  void Beads(engine::Vector3 from, engine::Vector3 to, int count, float d, engine::Color color, float flat = 0.6f);
  void Dots(float y, float spread, float d, engine::Color color, int count);

  // The look's size and colours, which every kind measures and paints with.
  const engine::Vector3 s;
  const engine::Color c0, c1, c2;

 private:
  engine::GameObject& parent_;
  FoodLookStyle style_;
};

}  // namespace content
