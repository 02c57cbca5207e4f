/*
 * Builds the table of one level from a row of TableStyles: a rounded slab in the edge colour, a
 * thin patterned surface on it, a cloth if the style has one, and legs down to the floor. The
 * heights derive from kTopCentre, kTopSize and kFloorTop, which are the same for all styles, so a
 * change there moves the top, cloth and legs together. Styles differ only in looks, leg shape and
 * cloth.
 */
#include "content/kitchen/KitchenTable.h"

#include "content/kitchen/KitchenPatterns.h"
#include "content/kitchen/KitchenRoom.h"
#include "content/kitchen/KitchenSolid.h"
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace content::kitchen {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Vector3;

// The box's inside floor is at the origin and its base slab below it, so the top lies under that
// slab; level with the inside floor it would cover it.
constexpr Vector3 kTopCentre{0.0f, -0.2f, -0.6f};
// With the centre at y -0.2 the slab reaches from -0.28 to -0.12, and in depth from z -2.2 to 1.0.
constexpr Vector3 kTopSize{4.4f, 0.16f, 3.2f};
// The height the legs and pedestal feet stand on; leg length follows from it.
constexpr float kFloorTop = -1.0f;

enum class Legs { Square, Round, Tapered, Turned, Pedestal };

// `edge` colours the whole slab, but the surface quad covers most of its top, so it shows on the
// sides and as a narrow rim.
struct TableStyle {
  Surface top;
  Color edge;
  Legs legs;
  Color legColor;
  Surface cloth;        // under the box; Plain with a clear colour: none
  bool runner = false;  // the cloth runs the whole depth of the table
};

Surface Plain(std::uint32_t color) { return {Pattern::Plain, Color::Hex(color), Color::Hex(color), 1}; }
Surface Of(Pattern pattern, std::uint32_t a, std::uint32_t b, int repeats) {
  return {pattern, Color::Hex(a), Color::Hex(b), repeats};
}
// The zero alpha is what marks a missing cloth: BuildTableVariant lays one only when the alpha of
// the first colour is above 0.
const Surface kNoCloth{Pattern::Plain, Color::Clear(), Color::Clear(), 1};

// Row n - 1 is the look of level n. The array's size is kKitchenLevels, so raising that number
// calls for new rows here: too few rows still compile and leave the last styles blank. The table
// is made once, on the first call.
const std::array<TableStyle, kKitchenLevels>& TableStyles() {
  static const std::array<TableStyle, kKitchenLevels> styles = {{
      // 1: a plain grey-white top on square legs
      {Plain(0xF4F1EC), Color::Hex(0xC9C1B6), Legs::Square, Color::Hex(0xBFB6AA), kNoCloth},
      {Of(Pattern::Planks, 0xF0D9B5, 0xE2C59A, 9), Color::Hex(0xDDBE93), Legs::Square, Color::Hex(0xDDBE93), kNoCloth},
      {Of(Pattern::Planks, 0xE9BE88, 0xD6A56F, 9), Color::Hex(0xC99460), Legs::Round, Color::Hex(0xC99460),
       Plain(0xCDEBDC)},
      {Plain(0xFFFBF5), Color::Hex(0xA9D6F5), Legs::Tapered, Color::Hex(0xFFFFFF), Of(Pattern::Checker, 0xFFFFFF, 0xF7B8C8, 10)},
      {Of(Pattern::Planks, 0xC79A70, 0xB48560, 9), Color::Hex(0xA87A55), Legs::Square, Color::Hex(0xA87A55),
       Of(Pattern::Stripes, 0xFFF6EC, 0xE9DCC8, 8), true},
      {Plain(0xCFEFE0), Color::Hex(0xE2B483), Legs::Turned, Color::Hex(0xE2B483), Of(Pattern::Dots, 0xFFFFFF, 0xF7A9C4, 12)},
      {Of(Pattern::Planks, 0xEFCB95, 0xE0B47A, 18), Color::Hex(0xD9A86C), Legs::Turned, Color::Hex(0xD9A86C),
       Of(Pattern::Checker, 0xFFF6EC, 0xFFD9C2, 12), true},
      {Of(Pattern::Marble, 0xFBFBFA, 0xCBCED3, 4), Color::Hex(0xE9E9EC), Legs::Tapered, Color::Hex(0xE8BE5A),
       Plain(0xD9CCF5)},
      {Of(Pattern::Marble, 0xFBE9EA, 0xE2B1B6, 4), Color::Hex(0xF2C9CD), Legs::Pedestal, Color::Hex(0xFFFFFF),
       Of(Pattern::Dots, 0xFFFDF8, 0xF7E3D0, 16), true},
      {Of(Pattern::Marble, 0xFFFFFF, 0xC9C2BA, 3), Color::Hex(0xE5B94E), Legs::Turned, Color::Hex(0xE5B94E),
       Of(Pattern::Stripes, 0xFFE9A8, 0xF5D27A, 10), true},
  }};
  return styles;
}

void BuildLegs(const TableStyle& style, engine::Transform* table) {
  const float top = kTopCentre.y - kTopSize.y * 0.5f;
  const float height = top - kFloorTop;
  const float midY = kFloorTop + height * 0.5f;
  if (style.legs == Legs::Pedestal) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * 1.2f;
      Solid("PedestalColumn", table, Mesh::Cylinder(0.16f, height), {x, midY, kTopCentre.z}, style.legColor);
      // Half of the foot's 0.1 height is added to the floor, so the disc rests on it instead of
      // sinking in.
      Solid("PedestalFoot", table, Mesh::Cylinder(0.55f, 0.1f), {x, kFloorTop + 0.05f, kTopCentre.z}, style.legColor);
    }
    // The pedestal has two columns, not four legs, so it ends here; its case in the switch below
    // is there to cover the enum.
    return;
  }
  // The lowest bit of i picks the side and i / 2 the depth, so leg 2 is at the left with the
  // greater z. Set in by 0.3, the legs stand at x -1.9 and 1.9, and at z -1.9 and 0.7.
  for (int i = 0; i < 4; ++i) {
    const float x = (i % 2 ? 1.0f : -1.0f) * (kTopSize.x * 0.5f - 0.3f);
    const float z = kTopCentre.z + (i / 2 ? 1.0f : -1.0f) * (kTopSize.z * 0.5f - 0.3f);
    const std::string name = fmt::format("Leg{}", i);
    switch (style.legs) {
      case Legs::Square:
        Solid(name, table, Mesh::SharedRoundedBox({0.18f, height, 0.18f}, 0.03f), {x, midY, z}, style.legColor);
        break;
      case Legs::Round: Solid(name, table, Mesh::Cylinder(0.1f, height), {x, midY, z}, style.legColor); break;
      case Legs::Tapered:
        // Half a turn about x swaps the cone's ends, so the leg narrows towards the floor.
        Solid(name, table, Mesh::Cone(0.11f, height), {x, midY, z}, style.legColor, {180.0f, 0.0f, 0.0f}, 0.6f);
        break;
      case Legs::Turned:
        Solid(name, table, Mesh::Cylinder(0.07f, height), {x, midY, z}, style.legColor, {}, 0.6f);
        Solid(name + "Bead", table, Mesh::Sphere(0.15f), {x, midY + 0.1f, z}, style.legColor, {}, 0.6f);
        Solid(name + "Foot", table, Mesh::Sphere(0.11f), {x, kFloorTop + 0.08f, z}, style.legColor, {}, 0.6f);
        break;
      case Legs::Pedestal: break;
    }
  }
}

}  // namespace

engine::GameObject* BuildTableVariant(int level, engine::Transform* parent) {
  // A level out of range gets the nearest style, so 0 looks like level 1 and 11 like level 10. The
  // object's name below still carries the number that was passed.
  const TableStyle& style = TableStyles()[static_cast<std::size_t>(std::clamp(level, 1, kKitchenLevels) - 1)];
  engine::GameObject* table = Group(fmt::format("Table{}", level), parent);
  engine::Transform* t = table->GetTransform();
  Solid("TableTop", t, Mesh::SharedRoundedBox(kTopSize, 0.07f), kTopCentre, style.edge);
  // The 0.002 lifts the surface to -0.118, just clear of the slab's top at -0.12, as two faces at
  // the same height would flicker.
  const float surfaceY = kTopCentre.y + kTopSize.y * 0.5f + 0.002f;
  // The quad is 0.07 smaller on each side, the same as the slab's rounding radius, so it stays on
  // the flat part. The quarter turn about x makes it face up.
  SurfaceQuad("TableSurface", t, {kTopSize.x - 0.14f, kTopSize.z - 0.14f}, {kTopCentre.x, surfaceY, kTopCentre.z},
              {90.0f, 0.0f, 0.0f}, style.top, style.top.pattern == Pattern::Marble ? 0.75f : 0.25f);
  if (style.cloth.a.a > 0.0f) {
    // A runner is 3.3 deep, 0.05 past the slab at either end, and centred on the table. Any other
    // cloth is 2.6 by 2.0 and centred on z 0, under the box, not on the table's middle at -0.6.
    const engine::Vector2 size = style.runner ? engine::Vector2{1.9f, kTopSize.z + 0.1f} : engine::Vector2{2.6f, 2.0f};
    const float z = style.runner ? kTopCentre.z : 0.0f;
    // Another 0.004 up, for the same reason as the surface below it.
    SurfaceQuad("TableCloth", t, size, {0.0f, surfaceY + 0.004f, z}, {90.0f, 0.0f, 0.0f}, style.cloth, 0.1f);
  }
  BuildLegs(style, t);
  return table;
}

}  // namespace content::kitchen
