/*
 * Draws small character portraits from nothing but discs and rounded bars. A Pen carries the
 * parent group and the picture's centre, and each drawing function places its shapes through it in
 * coordinates around (0, 0), from back to front, so later shapes cover earlier ones. OwnDrawing
 * maps a character name to its function; DrawCharacterFace calls that function or falls back to
 * RoundFace, and HasOwnCharacterFace asks the same lookup, so the two cannot disagree. To add a
 * character, write a drawing function and give it a line in OwnDrawing.
 */
#include "content/ui/CharacterFaces.h"

#include "content/ui/PopupKit.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <array>
#include <string>

namespace content {
namespace {

using engine::Color;
using engine::Transform;
using engine::Vector2;
namespace palette = popup::palette;

// The alpha of 0.8 lets the colour underneath show through, so cheeks have to be drawn after the
// face they lie on.
constexpr Color kBlush{1.0f, 0.62f, 0.72f, 0.8f};
constexpr Color kSkin = Color::Hex(0xFFE0C7);
constexpr Color kWaffle = Color::Hex(0xE8B46A);
constexpr Color kWaffleDark = Color::Hex(0xC98D45);
constexpr Color kApple = Color::Hex(0xF06A6A);
constexpr Color kLeaf = Color::Hex(0x7CC36E);
constexpr Color kGiraffeSpot = Color::Hex(0xC98B4B);

// Draws relative to the picture's centre.
struct Pen {
  // Borrowed, not owned: a Pen is passed along only while a picture is being drawn, and the shapes
  // it makes belong under this group.
  Transform* group;
  Vector2 centre;

  engine::Image* Disc(const std::string& name, Vector2 at, float diameter, Color color) const {
    return popup::Disc(name, group, centre + at, diameter, color);
  }
  // `at` is the bar's middle, measured from the picture's centre. A radius of half the shorter
  // side gives fully round ends.
  engine::Image* Bar(const std::string& name, Vector2 at, Vector2 size, Color color, float radius,
                     float degrees = 0.0f) const {
    engine::Image* bar = popup::Panel(name, group, centre + at, size, color, radius);
    // With the default angle the rotation is not touched at all.
    if (degrees != 0.0f) bar->GetTransform()->SetLocalRotation(engine::Euler({0.0f, 0.0f, degrees}));
    return bar;
  }
  // White eyes with dark pupils looking a little down and in, `apart` between their centres.
  void LookingEyes(Vector2 at, float apart, float size) const {
    for (const float side : {-1.0f, 1.0f}) {
      const std::string which = side < 0 ? "Left" : "Right";
      Disc("Eye" + which, at + Vector2(side * apart * 0.5f, 0.0f), size, Color::White());
      // The pupil moves inward by 6% of the eye size and down by 8%. For the frog (apart 190, size
      // 96) the eyes are at x = ±95 and the pupils at about ±89.2, 7.7 lower and 51.8 across, well
      // inside the white.
      Disc("Pupil" + which, at + Vector2(side * (apart * 0.5f - size * 0.06f), -size * 0.08f), size * 0.54f,
           palette::Cocoa);
    }
  }
  // Small dark dots, for faces too small for white eyes.
  void DotEyes(Vector2 at, float apart, float size) const {
    // Uses the same object names as the white parts of LookingEyes, so a drawing should call one
    // or the other, not both.
    for (const float side : {-1.0f, 1.0f}) {
      Disc(side < 0 ? "EyeLeft" : "EyeRight", at + Vector2(side * apart * 0.5f, 0.0f), size, palette::Cocoa);
    }
  }
  void Cheeks(Vector2 at, float apart, float size) const {
    for (const float side : {-1.0f, 1.0f}) {
      Disc(side < 0 ? "CheekLeft" : "CheekRight", at + Vector2(side * apart * 0.5f, 0.0f), size, kBlush);
    }
  }
  // A pill rather than a curve: the radius is half the height, so a width of 60 gives a bar 16.8
  // high with round ends.
  void Smile(Vector2 at, float width) const { Bar("Smile", at, {width, width * 0.28f}, palette::Cocoa, width * 0.14f); }
  // A cone pointing down from `top`: rings narrowing to a tip, alternating two shades.
  void Cone(const std::string& name, Vector2 top, float width, float height, int rings, Color light, Color dark) const {
    // `rings` must be at least 1. The ice cream's 180 units in 5 rings make each one 36 high.
    const float ring = height / static_cast<float>(rings);
    for (int i = 0; i < rings; ++i) {
      // The extra 0.4 of a ring height keeps the tip from vanishing: a 220-wide cone of 5 rings
      // runs from 234.4 at the top down to 58.4 at the last ring.
      const float w = width * (1.0f - static_cast<float>(i) / static_cast<float>(rings)) + ring * 0.4f;
      // Each bar is centred on its own slice, hence the half step, and is 4 units taller than the
      // slice so that neighbours overlap and no seam shows between them.
      Bar(name + std::to_string(i), top - Vector2(0.0f, ring * (static_cast<float>(i) + 0.5f)), {w, ring + 4.0f},
          i % 2 ? dark : light, (ring + 4.0f) * 0.5f);
    }
  }
};

// A green frog holding up a red apple.
void Frog(const Pen& pen, Color tint) {
  // Green is reduced least, which pulls any tint towards green: white becomes (0.82, 0.92, 0.78).
  // The alpha is fixed at 1, whatever the tint has.
  const Color skin = Color(tint.r * 0.82f, tint.g * 0.92f, tint.b * 0.78f, 1.0f);
  for (const float side : {-1.0f, 1.0f}) pen.Disc(side < 0 ? "EyeBumpLeft" : "EyeBumpRight", {side * 95.0f, 95.0f}, 140.0f, skin);
  pen.Bar("Head", {0.0f, -10.0f}, {360.0f, 250.0f}, skin, 125.0f);
  pen.Bar("Chin", {0.0f, -70.0f}, {250.0f, 110.0f}, popup::Lighter(tint, 0.55f), 55.0f);
  // The spacing of 190 puts the eyes at x = ±95, right on the two bumps; move one and the other
  // has to follow.
  pen.LookingEyes({0.0f, 100.0f}, 190.0f, 96.0f);
  pen.Bar("Mouth", {0.0f, -25.0f}, {170.0f, 20.0f}, palette::Cocoa, 10.0f);
  pen.Cheeks({0.0f, -10.0f}, 250.0f, 52.0f);
  // Drawn after the head so that it overlaps the lower right corner, as if held in front.
  pen.Disc("Apple", {150.0f, -140.0f}, 130.0f, kApple);
  pen.Disc("AppleShine", {122.0f, -112.0f}, 34.0f, Color(1.0f, 0.9f, 0.9f, 0.8f));
  pen.Bar("AppleStem", {150.0f, -68.0f}, {14.0f, 40.0f}, palette::Cocoa, 7.0f, -12.0f);
  pen.Bar("AppleLeaf", {178.0f, -66.0f}, {54.0f, 26.0f}, kLeaf, 13.0f, 28.0f);
}

// A scoop with a smiling face on a waffle cone, a cherry on top.
void IceCreamCone(const Pen& pen, Color tint) {
  pen.Cone("Cone", {0.0f, -20.0f}, 220.0f, 180.0f, 5, kWaffle, kWaffleDark);
  pen.Disc("Scoop", {0.0f, 70.0f}, 300.0f, tint);
  const std::array<Vector2, 4> drips{{{-104.0f, -40.0f}, {-38.0f, -60.0f}, {36.0f, -55.0f}, {102.0f, -36.0f}}};
  // The drips share the scoop's colour and merge with it. The scoop ends at y = -80, while the
  // second drip reaches -95, so only the lower edges stand out over the cone.
  for (std::size_t i = 0; i < drips.size(); ++i) pen.Disc("Drip" + std::to_string(i), drips[i], 70.0f, tint);
  pen.Disc("ScoopShine", {-76.0f, 146.0f}, 52.0f, popup::Lighter(tint, 0.7f));
  pen.Disc("Cherry", {10.0f, 238.0f}, 66.0f, kApple);
  pen.Bar("CherryStem", {28.0f, 284.0f}, {10.0f, 46.0f}, palette::Cocoa, 5.0f, -24.0f);
  pen.DotEyes({0.0f, 80.0f}, 104.0f, 36.0f);
  pen.Cheeks({0.0f, 44.0f}, 180.0f, 42.0f);
  pen.Smile({0.0f, 32.0f}, 60.0f);
}

// A child's face under a tall starry hat, a wand with a star in hand.
void LittleWizard(const Pen& pen, Color tint) {
  const Color hair = Color::Hex(0x8A5A3C);
  pen.Disc("HairLeft", {-105.0f, 50.0f}, 90.0f, hair);
  pen.Disc("HairRight", {105.0f, 50.0f}, 90.0f, hair);
  pen.Disc("Face", {0.0f, -10.0f}, 250.0f, kSkin);
  // Comes before the rings, so the topmost ring hides the bobble's lower edge and the two look
  // joined.
  pen.Disc("HatBobble", {18.0f, 290.0f}, 50.0f, palette::Gold);
  // Each ring is 30 higher, 30 narrower and 3 further right than the last, from 210 wide at y =
  // 110 to 60 wide at y = 260, which makes the hat lean slightly. At 36 high the rings overlap by
  // 6.
  for (int i = 0; i < 6; ++i) {
    const float y = 110.0f + 30.0f * static_cast<float>(i);
    const float w = 210.0f - 30.0f * static_cast<float>(i);
    pen.Bar("HatRing" + std::to_string(i), {3.0f * static_cast<float>(i), y}, {w, 36.0f}, tint, 18.0f);
  }
  // Drawn over the rings and the face, so it hides the line where the hat meets the forehead.
  pen.Bar("HatBrim", {0.0f, 92.0f}, {330.0f, 46.0f}, Color(tint.r * 0.8f, tint.g * 0.8f, tint.b * 0.85f, 1.0f), 23.0f);
  pen.Bar("HatStar", {-20.0f, 170.0f}, {36.0f, 36.0f}, palette::Gold, 8.0f, 45.0f);
  pen.Disc("HatDot", {30.0f, 225.0f}, 22.0f, palette::Gold);
  pen.DotEyes({0.0f, 0.0f}, 100.0f, 34.0f);
  pen.Cheeks({0.0f, -40.0f}, 160.0f, 40.0f);
  pen.Smile({0.0f, -55.0f}, 56.0f);
  pen.Bar("Wand", {150.0f, -120.0f}, {16.0f, 150.0f}, palette::Cocoa, 8.0f, -28.0f);
  pen.Bar("WandStar", {186.0f, -52.0f}, {46.0f, 46.0f}, palette::Gold, 10.0f, 45.0f);
}

// A yellow giraffe with brown spots, little horns and a soft snout.
void BananaGiraffe(const Pen& pen, Color tint) {
  pen.Bar("Neck", {0.0f, -140.0f}, {124.0f, 130.0f}, tint, 40.0f);
  for (const float side : {-1.0f, 1.0f}) {
    const std::string which = side < 0 ? "Left" : "Right";
    pen.Bar("Horn" + which, {side * 60.0f, 185.0f}, {24.0f, 90.0f}, palette::Cocoa, 12.0f);
    pen.Disc("HornTip" + which, {side * 60.0f, 232.0f}, 46.0f, palette::Cocoa);
    // Multiplying the angle by `side` mirrors the tilt. Horns and ears precede the head, which
    // covers their inner ends.
    pen.Bar("Ear" + which, {side * 150.0f, 115.0f}, {100.0f, 46.0f}, tint, 23.0f, side * -24.0f);
  }
  pen.Bar("Head", {0.0f, 40.0f}, {250.0f, 280.0f}, tint, 115.0f);
  // Position and diameter of each spot: the first three fall on the forehead, the last two on the
  // neck below the head, so moving either part means moving its spots too.
  const std::array<std::pair<Vector2, float>, 5> spots{{{{-72.0f, 138.0f}, 40.0f},
                                                        {{78.0f, 148.0f}, 32.0f},
                                                        {{4.0f, 160.0f}, 28.0f},
                                                        {{-30.0f, -130.0f}, 38.0f},
                                                        {{32.0f, -172.0f}, 28.0f}}};
  for (std::size_t i = 0; i < spots.size(); ++i) pen.Disc("Spot" + std::to_string(i), spots[i].first, spots[i].second, kGiraffeSpot);
  pen.Bar("Snout", {0.0f, -50.0f}, {210.0f, 120.0f}, popup::Lighter(tint, 0.6f), 60.0f);
  pen.Disc("NostrilLeft", {-40.0f, -38.0f}, 20.0f, palette::Cocoa);
  pen.Disc("NostrilRight", {40.0f, -38.0f}, 20.0f, palette::Cocoa);
  pen.Smile({0.0f, -76.0f}, 60.0f);
  pen.LookingEyes({0.0f, 68.0f}, 120.0f, 60.0f);
  pen.Cheeks({0.0f, 14.0f}, 210.0f, 40.0f);
}

// A round creature with little ears in the character's colour.
void RoundFace(const Pen& pen, Color tint) {
  // The ears are drawn first and partly hidden by the head; roughly 38 units of each stick out
  // beyond its edge.
  pen.Disc("EarLeft", {-92.0f, 108.0f}, 92.0f, tint);
  pen.Disc("EarRight", {92.0f, 108.0f}, 92.0f, tint);
  pen.Disc("Head", {0.0f, 0.0f}, 300.0f, tint);
  pen.Disc("Belly", {0.0f, -52.0f}, 170.0f, popup::Lighter(tint, 0.6f));
  pen.LookingEyes({0.0f, 36.0f}, 124.0f, 70.0f);
  pen.Cheeks({0.0f, -18.0f}, 208.0f, 44.0f);
  pen.Smile({0.0f, -24.0f}, 70.0f);
}

using Drawing = void (*)(const Pen&, Color);

// The match is exact and case-sensitive: "BananaGiraff" finds its drawing, while "BananaGiraffe",
// spelled like the function, returns null.
Drawing OwnDrawing(std::string_view character) {
  if (character == "AppleFrogs") return Frog;
  if (character == "ConeIceCream") return IceCreamCone;
  if (character == "HPotter") return LittleWizard;
  if (character == "BananaGiraff") return BananaGiraffe;
  return nullptr;
}

}  // namespace

Transform* DrawCharacterFace(Transform* parent, std::string_view character, Color tint, Vector2 centre,
                             const std::string& name) {
  Transform* group = popup::Group(name, parent, true);
  // Null here is an ordinary result, not an error: any other name, even an empty one, still gets
  // the round face.
  const Drawing own = OwnDrawing(character);
  (own ? own : RoundFace)(Pen{group, centre}, tint);
  return group;
}

bool HasOwnCharacterFace(std::string_view character) { return OwnDrawing(character) != nullptr; }

}  // namespace content
