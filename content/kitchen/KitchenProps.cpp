/*
 * Builds the kitchen's decorations out of simple coloured solids, one function to a prop.
 * BuildProp picks the function from an index, and BuildLoneCup stands apart from that numbering.
 * Each builder makes a named group at a fixed place in the room, hangs the parts under it at
 * offsets from that point, and returns the group, so moving a prop means changing just the group's
 * position. Smaller z is nearer the viewer, which is why details on a front face have negative z
 * offsets.
 */
#include "content/kitchen/KitchenProps.h"

#include "content/kitchen/KitchenSolid.h"
#include "engine/render/Mesh.h"

#include <fmt/format.h>

namespace content::kitchen {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Transform;
using engine::Vector3;

// Heights and depths in room units. The counter top, wall front and floor top are repeated with
// the same values in KitchenRoom.cpp, so change them in both places or the props will float or
// sink. kCounterZ lies near the middle of the counter's depth, whose group is centred at z 3.6.
constexpr float kCounterTop = 0.82f;
constexpr float kCounterZ = 3.65f;
constexpr float kWallFront = 4.4f;
constexpr float kFloorTop = -1.0f;

Transform* Root(engine::GameObject* prop) { return prop->GetTransform(); }

// The group's origin is on the counter surface. The pot is 0.32 tall and centred at 0.16, so its
// base is at 0 and the rim ring sits at its upper edge.
engine::GameObject* Plant(Transform* parent) {
  engine::GameObject* prop = Group("PottedPlant", parent, {-1.3f, kCounterTop, kCounterZ});
  Solid("Pot", Root(prop), Mesh::Cylinder(0.2f, 0.32f), {0.0f, 0.16f, 0.0f}, Color::Hex(0xF4A988));
  Solid("PotRim", Root(prop), Mesh::Torus(0.2f, 0.04f), {0.0f, 0.32f, 0.0f}, Color::Hex(0xE8906E));
  // The spheres overlap, so they merge into one bushy clump; odd and even ones alternate two
  // greens.
  const Vector3 leaves[] = {{0.0f, 0.6f, 0.0f}, {-0.17f, 0.48f, 0.05f}, {0.17f, 0.5f, -0.04f}, {0.05f, 0.75f, 0.05f}};
  for (int i = 0; i < 4; ++i) {
    Solid(fmt::format("Leaf{}", i), Root(prop), Mesh::Sphere(0.17f), leaves[i], Color::Hex(i % 2 ? 0x7FCB9B : 0x9FDCB0));
  }
  return prop;
}

// The origin is the middle of the board, not its top. At 0.25 from the wall, the 0.45 deep board
// leaves 0.025 of space behind it.
engine::GameObject* ShelfWithJars(Transform* parent) {
  engine::GameObject* prop = Group("ShelfWithJars", parent, {-1.7f, 2.5f, kWallFront - 0.25f});
  Solid("Shelf", Root(prop), Mesh::SharedRoundedBox({2.4f, 0.1f, 0.45f}, 0.04f), {}, Color::Hex(0xF5CFA0));
  const Color jars[] = {Color::Hex(0xF7A9C4), Color::Hex(0x9FDCC0), Color::Hex(0xFFE39A)};
  const float heights[] = {0.5f, 0.38f, 0.45f};
  for (int i = 0; i < 3; ++i) {
    const float x = -0.7f + 0.7f * static_cast<float>(i);
    // Jars differ in height but share a base at 0.05, the top of the 0.1 thick board. The first is
    // 0.5 tall, so its centre is at 0.3 and its lid at 0.59, just clear of the jar.
    Solid(fmt::format("Jar{}", i), Root(prop), Mesh::Cylinder(0.17f, heights[i]), {x, 0.05f + heights[i] * 0.5f, 0.0f},
          Color(jars[i].r, jars[i].g, jars[i].b, 1.0f), {}, 0.7f);
    Solid(fmt::format("JarLid{}", i), Root(prop), Mesh::Cylinder(0.18f, 0.07f), {x, 0.09f + heights[i], 0.0f},
          Color::Hex(0xFFF6EC));
  }
  return prop;
}

// Cylinders stand upright by default, so the rim and face are turned 90 degrees about x to show
// their round ends to the room. The clock's lower edge, at 3.75 - 0.5 = 3.25, clears the tallest
// jar lid on the shelf below, which ends at 3.125.
engine::GameObject* Clock(Transform* parent) {
  engine::GameObject* prop = Group("WallClock", parent, {-1.7f, 3.75f, kWallFront - 0.06f});
  Solid("ClockRim", Root(prop), Mesh::Cylinder(0.5f, 0.1f, 32), {}, Color::Hex(0xF0789E), {90.0f, 0.0f, 0.0f});
  Solid("ClockFace", Root(prop), Mesh::Cylinder(0.42f, 0.1f, 32), {0.0f, 0.0f, -0.02f}, Color::Hex(0xFFF6EC),
        {90.0f, 0.0f, 0.0f});
  // The face's front is at -0.07, so the hands are stepped further out, the minute hand foremost.
  // Each reaches 0.02 past the centre so that they cross there.
  Solid("HourHand", Root(prop), Mesh::Box({0.05f, 0.24f, 0.02f}), {0.0f, 0.1f, -0.08f}, Color::Hex(0x6B4A3A));
  Solid("MinuteHand", Root(prop), Mesh::Box({0.3f, 0.04f, 0.02f}), {0.13f, 0.0f, -0.09f}, Color::Hex(0x6B4A3A));
  for (int i = 0; i < 4; ++i) {
    // Quarter turns put the four ticks at the 3, 6, 9 and 12 positions, 0.33 out on a face of
    // radius 0.42.
    const float angle = static_cast<float>(i) * engine::Mathf::PI * 0.5f;
    Solid(fmt::format("Tick{}", i), Root(prop), Mesh::Sphere(0.04f), {0.33f * std::cos(angle), 0.33f * std::sin(angle), -0.07f},
          Color::Hex(0xF0789E));
  }
  return prop;
}

engine::GameObject* FruitBowl(Transform* parent) {
  engine::GameObject* prop = Group("FruitBowl", parent, {0.9f, kCounterTop, kCounterZ - 0.1f});
  engine::GameObject* bowl = Solid("Bowl", Root(prop), Mesh::Sphere(0.34f), {0.0f, 0.12f, 0.0f}, Color::Hex(0xA9D6F5));
  // Squashing the sphere halves its height to 0.17 above and below its centre at 0.12, so it dips
  // 0.05 into the counter and looks firmly seated. The fruits are siblings of the bowl, not
  // children, so they stay round.
  bowl->GetTransform()->SetLocalScale({1.0f, 0.5f, 1.0f});
  const Vector3 fruits[] = {{-0.14f, 0.3f, 0.0f}, {0.14f, 0.3f, 0.04f}, {0.0f, 0.42f, -0.04f}};
  const Color colours[] = {Color::Hex(0xFFB347), Color::Hex(0xF26B6B), Color::Hex(0xB5E06F)};
  for (int i = 0; i < 3; ++i) Solid(fmt::format("Fruit{}", i), Root(prop), Mesh::Sphere(0.14f), fruits[i], colours[i]);
  return prop;
}

engine::GameObject* Kettle(Transform* parent) {
  engine::GameObject* prop = Group("Kettle", parent, {2.4f, kCounterTop, kCounterZ});
  engine::GameObject* body =
      Solid("KettleBody", Root(prop), Mesh::Sphere(0.3f), {0.0f, 0.26f, 0.0f}, Color::Hex(0xF7A9C4), {}, 0.7f);
  // The squashed body reaches 0.3 * 0.85 = 0.255 from its centre at 0.26, so it just rests on the
  // counter. Its top, at 0.515, is where the knob sits; change the scale and the knob must move
  // too.
  body->GetTransform()->SetLocalScale({1.0f, 0.85f, 1.0f});
  Solid("KettleSpout", Root(prop), Mesh::Cylinder(0.05f, 0.3f), {-0.32f, 0.32f, 0.0f}, Color::Hex(0xF7A9C4),
        {0.0f, 0.0f, 50.0f});
  // A torus lies flat by default, like the rim of the plant pot, so this one is turned upright to
  // arch over the lid.
  Solid("KettleHandle", Root(prop), Mesh::Torus(0.16f, 0.035f), {0.0f, 0.58f, 0.0f}, Color::Hex(0xFFF6EC),
        {90.0f, 0.0f, 0.0f});
  Solid("KettleKnob", Root(prop), Mesh::Sphere(0.06f), {0.0f, 0.52f, 0.0f}, Color::Hex(0xFFF6EC));
  return prop;
}

// Stands on the floor, not the counter: the body is 3.1 tall and centred at 1.55. Its right side,
// at x -2.95 + 0.65 = -2.3, meets the left end of the counter top, so widening either makes them
// overlap.
engine::GameObject* Fridge(Transform* parent) {
  engine::GameObject* prop = Group("Fridge", parent, {-2.95f, kFloorTop, 3.55f});
  Solid("FridgeBody", Root(prop), Mesh::SharedRoundedBox({1.3f, 3.1f, 1.2f}, 0.14f), {0.0f, 1.55f, 0.0f},
        Color::Hex(0xBFE5D2), {}, 0.5f);
  Solid("FridgeSplit", Root(prop), Mesh::Box({1.24f, 0.04f, 0.02f}), {0.0f, 2.05f, -0.61f}, Color::Hex(0x9FCFB8));
  // One handle for each door, above and below the split at 2.05. Both carry the same name, so a
  // lookup by name cannot tell them apart.
  for (float y : {2.45f, 1.45f}) {
    Solid("FridgeHandle", Root(prop), Mesh::SharedRoundedBox({0.08f, 0.45f, 0.08f}, 0.03f), {0.45f, y, -0.66f},
          Color::Hex(0xFFF6EC));
  }
  const Color magnets[] = {Color::Hex(0xF0789E), Color::Hex(0xFFE39A), Color::Hex(0xA9D6F5)};
  for (int i = 0; i < 3; ++i) {
    Solid(fmt::format("Magnet{}", i), Root(prop), Mesh::Sphere(0.07f), {-0.35f + 0.2f * static_cast<float>(i), 2.6f, -0.62f},
          magnets[i]);
  }
  return prop;
}

engine::GameObject* UtensilRail(Transform* parent) {
  engine::GameObject* prop = Group("UtensilRail", parent, {0.0f, 1.75f, kWallFront - 0.12f});
  // Turned about z so that the 1.4 long rod runs sideways, from -0.7 to 0.7. The utensils hang at
  // -0.5, -0.17, 0.16 and 0.49, inside its ends.
  Solid("Rail", Root(prop), Mesh::Cylinder(0.03f, 1.4f), {}, Color::Hex(0xE5B94E), {0.0f, 0.0f, 90.0f}, 0.7f);
  const Color heads[] = {Color::Hex(0xF0789E), Color::Hex(0x9FDCC0), Color::Hex(0xFFC53D), Color::Hex(0xA9D6F5)};
  for (int i = 0; i < 4; ++i) {
    const float x = -0.5f + 0.33f * static_cast<float>(i);
    Solid(fmt::format("UtensilHandle{}", i), Root(prop), Mesh::Cylinder(0.025f, 0.45f), {x, -0.25f, 0.0f},
          Color::Hex(0xFFF6EC));
    // Round and flat heads alternate. Each is centred 0.52 down, where it overlaps the handle's
    // lower end at 0.475.
    Solid(fmt::format("UtensilHead{}", i), Root(prop), i % 2 ? Mesh::Sphere(0.09f) : Mesh::SharedRoundedBox({0.14f, 0.18f, 0.03f}, 0.03f),
          {x, -0.52f, 0.0f}, heads[i]);
  }
  return prop;
}

engine::GameObject* FloorPlant(Transform* parent) {
  engine::GameObject* prop = Group("FloorPlant", parent, {3.0f, kFloorTop, 2.55f});
  Solid("PlantPot", Root(prop), Mesh::Cylinder(0.36f, 0.7f), {0.0f, 0.35f, 0.0f}, Color::Hex(0xFFF6EC));
  // The stem runs from 0.6 to 1.8, starting 0.1 inside the pot and ending within the foliage, so
  // neither end shows.
  Solid("PlantStem", Root(prop), Mesh::Cylinder(0.05f, 1.2f), {0.0f, 1.2f, 0.0f}, Color::Hex(0x8C6A4F));
  const Vector3 crown[] = {{0.0f, 2.0f, 0.0f}, {-0.35f, 1.75f, 0.0f}, {0.35f, 1.8f, 0.1f}, {0.1f, 2.35f, -0.1f},
                           {-0.15f, 1.55f, -0.2f}};
  for (int i = 0; i < 5; ++i) {
    Solid(fmt::format("Foliage{}", i), Root(prop), Mesh::Sphere(0.42f), crown[i], Color::Hex(i % 2 ? 0x7FCB9B : 0x9FDCB0));
  }
  return prop;
}

// The parts stack upwards from the counter: foot to 0.2, plate to 0.24, cake to 0.5. The icing is
// 0.01 wider than the cake and overlaps its top edge, and the cherry sinks 0.02 into the icing.
// Changing one height means shifting everything above it.
engine::GameObject* CakeStand(Transform* parent) {
  engine::GameObject* prop = Group("CakeStand", parent, {-0.25f, kCounterTop, kCounterZ - 0.05f});
  Solid("StandFoot", Root(prop), Mesh::Cylinder(0.06f, 0.2f), {0.0f, 0.1f, 0.0f}, Color::Hex(0xFFFFFF), {}, 0.7f);
  Solid("StandPlate", Root(prop), Mesh::Cylinder(0.34f, 0.04f, 32), {0.0f, 0.22f, 0.0f}, Color::Hex(0xFFFFFF), {}, 0.7f);
  Solid("Cake", Root(prop), Mesh::Cylinder(0.26f, 0.26f, 32), {0.0f, 0.37f, 0.0f}, Color::Hex(0xFFD9E4));
  Solid("Icing", Root(prop), Mesh::Cylinder(0.27f, 0.06f, 32), {0.0f, 0.5f, 0.0f}, Color::Hex(0xFFFFFF));
  Solid("Cherry", Root(prop), Mesh::Sphere(0.07f), {0.0f, 0.58f, 0.0f}, Color::Hex(0xE8415E));
  return prop;
}

engine::GameObject* Bunting(Transform* parent) {
  engine::GameObject* prop = Group("Bunting", parent, {0.0f, 5.25f, kWallFront - 0.1f});
  const Color flags[] = {Color::Hex(0xF7A9C4), Color::Hex(0xFFE39A), Color::Hex(0x9FDCC0), Color::Hex(0xA9D6F5),
                         Color::Hex(0xD9CCF5)};
  Solid("BuntingString", Root(prop), Mesh::Cylinder(0.015f, 7.0f), {}, Color::Hex(0xFFF6EC), {0.0f, 0.0f, 90.0f});
  for (int i = 0; i < 11; ++i) {
    // Eleven pennants run from -3 to 3, within the 7 long string, and the five colours repeat from
    // the sixth on.
    const float x = -3.0f + 0.6f * static_cast<float>(i);
    // Each pennant is a cone pressed flat, pointing down.
    engine::GameObject* flag = Solid(fmt::format("Pennant{}", i), Root(prop), Mesh::Cone(0.22f, 0.5f, 3),
                                     {x, -0.27f, 0.0f}, flags[i % 5], {180.0f, 0.0f, 0.0f});
    flag->GetTransform()->SetLocalScale({1.0f, 1.0f, 0.2f});
  }
  return prop;
}

}  // namespace

// The index fixes which prop appears, so reordering the cases changes what callers get. Index 9
// and anything out of range, negative included, give the bunting; a new prop needs its own case
// and a higher kPropCount.
engine::GameObject* BuildProp(int index, engine::Transform* parent) {
  switch (index) {
    case 0: return Plant(parent);
    case 1: return ShelfWithJars(parent);
    case 2: return Clock(parent);
    case 3: return FruitBowl(parent);
    case 4: return Kettle(parent);
    case 5: return Fridge(parent);
    case 6: return UtensilRail(parent);
    case 7: return FloorPlant(parent);
    case 8: return CakeStand(parent);
    default: return Bunting(parent);
  }
}

engine::GameObject* BuildLoneCup(engine::Transform* parent) {
  engine::GameObject* cup = Group("LoneCup", parent, {0.35f, kCounterTop, kCounterZ - 0.2f});
  Solid("Cup", cup->GetTransform(), Mesh::Cylinder(0.13f, 0.26f), {0.0f, 0.13f, 0.0f}, Color::Hex(0xFFFFFF), {}, 0.6f);
  Solid("CupHandle", cup->GetTransform(), Mesh::Torus(0.08f, 0.025f), {0.15f, 0.14f, 0.0f}, Color::Hex(0xFFFFFF),
        {90.0f, 0.0f, 0.0f});
  Solid("Tea", cup->GetTransform(), Mesh::Cylinder(0.11f, 0.02f), {0.0f, 0.25f, 0.0f}, Color::Hex(0xE2B483));
  return cup;
}

}  // namespace content::kitchen
