/*
 * Builds the kitchen shell for a given upgrade level, plus a counter whose look does not depend on
 * the level. A table holds one RoomStyle per level; BuildRoomVariant picks a row, lays the floor,
 * wall and trim, then passes the same row to the window, picture and lamp builders, which add
 * nothing when their feature is off. Surfaces are layered by small steps in z, smaller being
 * nearer the viewer, so the offsets decide what covers what.
 */
#include "content/kitchen/KitchenRoom.h"

#include "content/kitchen/KitchenPatterns.h"
#include "content/kitchen/KitchenSolid.h"
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include <array>

namespace content::kitchen {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Vector3;

// The floor, wall and counter heights are repeated in KitchenProps.cpp, whose props are placed
// against them; keep the two sets equal.
constexpr float kFloorTop = -1.0f;
constexpr float kWallFront = 4.4f;
constexpr float kCounterTop = 0.82f;
// The window's parts are placed relative to this point on the wall's front, so negative z offsets
// stand out into the room.
constexpr Vector3 kWindowCentre{1.4f, 2.85f, kWallFront};

// The order matters: BuildWindow compares with >=, so each style from Curtains on keeps the extras
// of the ones before it. An arched window therefore has curtains and a flower box too. Insert a
// new style where its extras belong.
enum class Window { None, Plain, Curtains, FlowerBox, Arched };

// Rows of the table fill these fields by position, so new fields belong at the end unless each row
// is updated. Fields a row leaves out keep the defaults here, which switch the optional features
// off. For the wainscot and the rug, zero alpha means there is none.
struct RoomStyle {
  Surface floor;
  Surface wall;
  Color wainscot = Color::Clear();   // the lower wall, when it differs from the upper
  Color trim = Color::Hex(0xFFFFFF);
  Surface backsplash = {};           // Plain: none
  Window window = Window::None;
  // Read only when the window is Curtains or later, so such a row must supply it.
  Color curtain = Color::Clear();
  bool pictures = false;
  Color rug = Color::Clear();
  // Zero, one or two: BuildLamps has just two side positions, so a third lamp would land on the
  // second.
  int lamps = 0;
  bool crown = false;                // moulding along the top of the wall
};

// A plain surface is drawn from `a` alone; the second colour and the repeat count just fill the
// fields.
Surface Plain(Color color) { return {Pattern::Plain, color, color, 1}; }
// Sets the look but leaves the aspect at 1, since the size of the quad to be covered is not known
// here.
Surface Of(Pattern pattern, std::uint32_t a, std::uint32_t b, int repeats) {
  return {pattern, Color::Hex(a), Color::Hex(b), repeats};
}

// Each level a clear step up from the one before.
const std::array<RoomStyle, kKitchenLevels>& RoomStyles() {
  // Built once, on the first call, and shared by reference afterwards. Row n - 1 is level n. With
  // too few rows the remaining levels would silently become plain white rooms, while too many
  // would not compile. Level 3 passes a clear wainscot merely to reach the backsplash field
  // further along. Repeats count across the full width, so 7 floor tiles over 14 units are 2 units
  // each.
  static const std::array<RoomStyle, kKitchenLevels> styles = {{
      // 1: bare plaster and a plain floor
      {Plain(Color::Hex(0xE6DDD2)), Plain(Color::Hex(0xF2EBE3))},
      // 2: light boards, a peach wainscot
      {Of(Pattern::Planks, 0xEBD3B0, 0xDCBF96, 12), Plain(Color::Hex(0xFCE6D8)), Color::Hex(0xF4C9B4)},
      // 3: honey boards, white tiles behind the counter
      {Of(Pattern::Planks, 0xE4B883, 0xD2A06C, 12), Plain(Color::Hex(0xFFF1DF)), Color::Clear(), Color::Hex(0xFFFFFF),
       Of(Pattern::Tiles, 0xFFFFFF, 0xD5E9DF, 22)},
      // 4: a pink and cream checked floor, mint walls
      {Of(Pattern::Checker, 0xFFF5E8, 0xF5C6C6, 10), Plain(Color::Hex(0xD5F0E2)), Color::Hex(0xB9E3CE),
       Color::Hex(0xFFFFFF), Of(Pattern::Tiles, 0xE9F7EF, 0xFFFFFF, 22)},
      // 5: striped wallpaper and a window
      {Of(Pattern::Checker, 0xFFFFFF, 0xBFE5D2, 10), Of(Pattern::Stripes, 0xFFF1E8, 0xFADDE3, 16), Color::Hex(0xF5BFCB),
       Color::Hex(0xFFFFFF), Of(Pattern::Tiles, 0xFFFFFF, 0xF7D3DC, 22), Window::Plain},
      // 6: dotted wallpaper, curtains, walnut boards
      {Of(Pattern::Planks, 0xCFA077, 0xB9885E, 12), Of(Pattern::Dots, 0xE8F3FB, 0xFFFFFF, 18), Color::Hex(0xBCD9EE),
       Color::Hex(0xFFFFFF), Of(Pattern::Tiles, 0xDCEEFA, 0xFFFFFF, 22), Window::Curtains, Color::Hex(0xF7A9C4)},
      // 7: lavender stripes, big floor tiles, pictures on the wall
      {Of(Pattern::Tiles, 0xF8E9D6, 0xE3CFB6, 7), Of(Pattern::Stripes, 0xF1E8FB, 0xE4D8F6, 14), Color::Hex(0xCDBEEB),
       Color::Hex(0xFFFFFF), Of(Pattern::Tiles, 0xF4EEFC, 0xD9CCF5, 22), Window::Curtains, Color::Hex(0xB9A6E8), true},
      // 8: peach dots, a flower box under the window, a rug
      {Of(Pattern::Planks, 0xE7B98A, 0xD9A472, 14), Of(Pattern::Dots, 0xFFEADB, 0xFFD0B8, 16), Color::Hex(0xF5BE9F),
       Color::Hex(0xFFFFFF), Of(Pattern::Tiles, 0xFFF4EA, 0xF6CDB6, 22), Window::FlowerBox, Color::Hex(0x9FDCC0), true,
       Color::Hex(0x9FDCC0), 1},
      // 9: an arched window, a sky-blue checked floor, two lamps, a moulded ceiling line
      {Of(Pattern::Checker, 0xFFFFFF, 0xB8DAF2, 12), Of(Pattern::Stripes, 0xE6F6EE, 0xD4EFE2, 14), Color::Hex(0xA9D6C2),
       Color::Hex(0xFFFFFF), Of(Pattern::Tiles, 0xFFFFFF, 0xB8DAF2, 22), Window::Arched, Color::Hex(0xA9D6F5), true,
       Color::Hex(0xF7A9C4), 2, true},
      // 10: a marble floor, butter and gold paper, gold trim everywhere
      {Of(Pattern::Marble, 0xFBF8F3, 0xD8CCBF, 5), Of(Pattern::Dots, 0xFFF4DA, 0xF5DA9C, 14), Color::Hex(0xF2D58C),
       Color::Hex(0xE5B94E), Of(Pattern::Marble, 0xFFFFFF, 0xD9D0C8, 3), Window::Arched, Color::Hex(0xF0789E), true,
       Color::Hex(0xF0789E), 2, true},
  }};
  return styles;
}

// Works outwards from the wall: the frame's front is at -0.08, the pane's at -0.115 and the bar's
// at -0.16. The pane is 0.3 smaller than the frame each way, leaving a 0.15 border.
void BuildWindow(const RoomStyle& style, engine::Transform* room) {
  if (style.window == Window::None) return;
  engine::Transform* w = Group("Window", room, kWindowCentre)->GetTransform();
  const Color frame = style.trim;
  Solid("WindowFrame", w, Mesh::SharedRoundedBox({2.2f, 1.6f, 0.1f}, 0.08f), {0.0f, 0.0f, -0.03f}, frame);
  Solid("WindowPane", w, Mesh::SharedRoundedBox({1.9f, 1.3f, 0.05f}, 0.05f), {0.0f, 0.0f, -0.09f}, Color::Hex(0xB8DFF7),
        {}, 0.8f);
  // A green hill outside, pressed flat against the glass.
  engine::GameObject* hill =
      Solid("WindowHill", w, Mesh::Sphere(0.6f), {-0.2f, -0.4f, -0.1f}, Color::Hex(0xB5E3B0));
  hill->GetTransform()->SetLocalScale({1.2f, 0.35f, 0.02f});
  Solid("WindowBar", w, Mesh::Box({0.08f, 1.3f, 0.06f}), {0.0f, 0.0f, -0.13f}, frame);
  Solid("WindowSill", w, Mesh::SharedRoundedBox({2.5f, 0.1f, 0.3f}, 0.04f), {0.0f, -0.84f, -0.12f}, frame);
  // The arch is a full disc centred on the frame's top edge at 0.8, with a radius of half the
  // frame's width, so only its upper half rises above the frame. The lower half of its pane stays
  // hidden, its front at -0.11 being just behind the main pane's. Resize the frame and these radii
  // must follow.
  if (style.window == Window::Arched) {
    Solid("WindowArch", w, Mesh::Cylinder(1.1f, 0.1f, 32), {0.0f, 0.8f, -0.03f}, frame, {90.0f, 0.0f, 0.0f});
    Solid("WindowArchPane", w, Mesh::Cylinder(0.95f, 0.06f, 32), {0.0f, 0.8f, -0.08f}, Color::Hex(0xCBE8FA),
          {90.0f, 0.0f, 0.0f}, 0.8f);
  }
  if (style.window >= Window::Curtains) {
    Solid("CurtainRod", w, Mesh::Cylinder(0.04f, 3.2f), {0.0f, style.window == Window::Arched ? 1.95f : 0.95f, -0.25f},
          style.trim, {0.0f, 0.0f, 90.0f});
    // The rod clears the top of the window: 0.95 over a frame ending at 0.8, or 1.95 over an arch
    // ending at 1.9. Adding 0.9 to that height makes the curtains end at -0.9 in both cases, with
    // lengths of 1.85 and 2.85.
    const float top = style.window == Window::Arched ? 1.95f : 0.95f;
    const float length = top + 0.9f;
    for (float side : {-1.0f, 1.0f}) {
      // Each curtain spans 1.1 to 1.6 from the centre, so it begins at the frame's outer edge and
      // ends level with the rod. The tie is slightly wider and stands further forward, so it
      // appears to wrap the cloth.
      Solid(side < 0 ? "CurtainLeft" : "CurtainRight", w, Mesh::SharedRoundedBox({0.5f, length, 0.08f}, 0.04f),
            {side * 1.35f, top - length * 0.5f, -0.28f}, style.curtain);
      Solid(side < 0 ? "CurtainTieLeft" : "CurtainTieRight", w, Mesh::SharedRoundedBox({0.56f, 0.08f, 0.12f}, 0.03f),
            {side * 1.35f, -0.2f, -0.3f}, style.trim);
    }
  }
  if (style.window >= Window::FlowerBox) {
    Solid("FlowerBox", w, Mesh::SharedRoundedBox({1.8f, 0.25f, 0.3f}, 0.06f), {0.0f, -0.98f, -0.25f}, Color::Hex(0xF4C9A8));
    const Color petals[] = {Color::Hex(0xF7A9C4), Color::Hex(0xFFE39A), Color::Hex(0xF0789E), Color::Hex(0xD9CCF5)};
    for (int i = 0; i < 6; ++i) {
      // The box's top is at -0.855, so flowers centred at -0.8 are partly sunk in it. Four colours
      // serve six flowers by wrapping round.
      Solid(fmt::format("Flower{}", i), w, Mesh::Sphere(0.13f), {-0.7f + 0.28f * static_cast<float>(i), -0.8f, -0.25f},
            petals[i % 4]);
    }
  }
}

void BuildPictures(const RoomStyle& style, engine::Transform* room) {
  if (!style.pictures) return;
  const Color art[] = {Color::Hex(0xFFE39A), Color::Hex(0xA9D6F5)};
  for (int i = 0; i < 2; ++i) {
    // The second picture hangs 1.1 below the first, leaving 0.3 between the frames. At x 3.6 they
    // start at 3.2, to the right of the curtain's outer edge at 3.0.
    const Vector3 at{3.6f, 3.3f - 1.1f * static_cast<float>(i), kWallFront - 0.04f};
    Solid(fmt::format("PictureFrame{}", i), room, Mesh::SharedRoundedBox({0.8f, 0.8f, 0.06f}, 0.05f), at, style.trim);
    // Steps out from the frame so the picture shows in front of it, with a 0.1 border; the heart
    // bulges out further still.
    Solid(fmt::format("Picture{}", i), room, Mesh::SharedRoundedBox({0.6f, 0.6f, 0.04f}, 0.05f), at - Vector3(0, 0, 0.03f),
          art[i]);
    Solid(fmt::format("PictureHeart{}", i), room, Mesh::Sphere(0.14f), at - Vector3(0, 0, 0.07f), Color::Hex(0xF0789E));
  }
}

void BuildLamps(const RoomStyle& style, engine::Transform* room) {
  for (int i = 0; i < style.lamps; ++i) {
    // A single lamp hangs in the middle, a pair at equal distances on either side.
    const float x = style.lamps == 1 ? 0.0f : (i == 0 ? -1.6f : 1.6f);
    engine::Transform* lamp = Group(fmt::format("PendantLamp{}", i), room, {x, 4.6f, 2.2f})->GetTransform();
    // The group's origin is the centre of the shade. The cord is 3 long and centred 1.5 up, so it
    // starts there and runs to y 7.6 in the room.
    Solid("Cord", lamp, Mesh::Cylinder(0.02f, 3.0f), {0.0f, 1.5f, 0.0f}, Color::Hex(0x6B4A3A));
    Solid("Shade", lamp, Mesh::Cone(0.45f, 0.5f), {0.0f, 0.0f, 0.0f}, style.trim);
    Solid("Bulb", lamp, Mesh::Sphere(0.14f), {0.0f, -0.28f, 0.0f}, Color::Hex(0xFFF3C4));
  }
}

}  // namespace

// Levels outside 1 to kKitchenLevels use the nearest row, but the group's name keeps the number as
// passed: level 0 gives the first look under the name Room0. The counter is not part of the room
// and needs its own call to BuildCounter.
engine::GameObject* BuildRoomVariant(int level, engine::Transform* parent) {
  const RoomStyle& style = RoomStyles()[static_cast<std::size_t>(std::clamp(level, 1, kKitchenLevels) - 1)];
  engine::GameObject* room = Group(fmt::format("Room{}", level), parent);
  engine::Transform* t = room->GetTransform();

  // The solid base has its top exactly at floor level. The patterned quad lies 0.002 above it, as
  // the wall's does in front of its own base, because two faces in the same plane would flicker.
  Solid("FloorBase", t, Mesh::Box({14.0f, 0.2f, 14.0f}), {0.0f, kFloorTop - 0.1f, 2.0f}, style.floor.a);
  SurfaceQuad("Floor", t, {14.0f, 14.0f}, {0.0f, kFloorTop + 0.002f, 2.0f}, {90.0f, 0.0f, 0.0f}, style.floor, 0.3f);
  Solid("WallBase", t, Mesh::Box({14.0f, 10.0f, 0.2f}), {0.0f, 3.8f, kWallFront + 0.1f}, style.wall.a);
  SurfaceQuad("Wall", t, {14.0f, 10.0f}, {0.0f, 3.8f, kWallFront - 0.002f}, {}, style.wall);
  // Reaches from the floor at -1 up to 1, with the rail covering its upper edge.
  if (style.wainscot.a > 0.0f) {
    Solid("Wainscot", t, Mesh::Box({14.0f, 2.0f, 0.06f}), {0.0f, 0.0f, kWallFront - 0.03f}, style.wainscot);
    Solid("WainscotRail", t, Mesh::SharedRoundedBox({14.0f, 0.1f, 0.1f}, 0.03f), {0.0f, 1.0f, kWallFront - 0.05f}, style.trim);
  }
  // Sticks out 0.08 from the wall against the wainscot's 0.06, so it stays visible in front of it.
  Solid("Skirting", t, Mesh::Box({14.0f, 0.18f, 0.08f}), {0.0f, kFloorTop + 0.09f, kWallFront - 0.04f}, style.trim);
  if (style.backsplash.pattern != Pattern::Plain) {
    // Placed 0.07 out from the wall to clear the wainscot. Its lower edge is 0.82 + 0.58 - 0.575 =
    // 0.825, just above the counter top.
    SurfaceQuad("Backsplash", t, {6.2f, 1.15f}, {0.4f, kCounterTop + 0.58f, kWallFront - 0.07f}, {}, style.backsplash,
                0.7f);
  }
  if (style.crown) {
    Solid("Crown", t, Mesh::SharedRoundedBox({14.0f, 0.25f, 0.2f}, 0.06f), {0.0f, 6.4f, kWallFront - 0.1f}, style.trim);
  }
  if (style.rug.a > 0.0f) {
    // The outer rug rests on the floor and ends 0.03 above it. The inner one is raised by 0.01 so
    // that it shows on top, leaving a coloured border 0.3 wide.
    Solid("Rug", t, Mesh::SharedRoundedBox({5.6f, 0.03f, 4.2f}, 0.012f), {0.0f, kFloorTop + 0.015f, -0.6f}, style.rug);
    Solid("RugInner", t, Mesh::SharedRoundedBox({5.0f, 0.03f, 3.6f}, 0.012f), {0.0f, kFloorTop + 0.025f, -0.6f},
          Color::Hex(0xFFF6EC));
  }
  BuildWindow(style, t);
  BuildPictures(style, t);
  BuildLamps(style, t);
  return room;
}

// The group stays at y 0, so room heights such as kCounterTop can be used directly for its parts.
// The body runs from the floor to 0.8 and the slab covers its top, ending exactly at 0.82, where
// the props stand. The slab also overhangs the body's front by 0.095.
void BuildCounter(engine::Transform* parent) {
  engine::Transform* counter = Group("Counter", parent, {0.4f, 0.0f, 3.6f})->GetTransform();
  Solid("CounterBody", counter, Mesh::SharedRoundedBox({5.2f, 1.8f, 1.2f}, 0.08f), {0.0f, -0.1f, 0.0f},
        Color::Hex(0xC8E0F2));
  Solid("CounterTop", counter, Mesh::SharedRoundedBox({5.4f, 0.12f, 1.35f}, 0.05f), {0.0f, kCounterTop - 0.06f, -0.02f},
        Color::Hex(0xF5DDC2));
  for (int i = 0; i < 3; ++i) {
    // Doors 1.6 wide at -1.75, 0 and 1.75 leave gaps of 0.15 and end at 2.55, just inside the
    // body's half width of 2.6. A different door count needs new spacing.
    const float x = -1.75f + 1.75f * static_cast<float>(i);
    Solid(fmt::format("CounterDoor{}", i), counter, Mesh::SharedRoundedBox({1.6f, 1.4f, 0.04f}, 0.05f), {x, -0.15f, -0.61f},
          Color::Hex(0xD6E9F7));
    Solid(fmt::format("CounterHandle{}", i), counter, Mesh::SharedRoundedBox({0.5f, 0.07f, 0.06f}, 0.03f),
          {x, 0.45f, -0.65f}, Color::Hex(0xFAF6F0));
  }
}

}  // namespace content::kitchen
