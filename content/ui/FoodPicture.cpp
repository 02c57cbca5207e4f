/*
 * Draws a food from flat panels and discs, picking one of several shape families by the kind in
 * its look. A plate in the tint's paler shades goes down first, then the pieces of the chosen
 * shape from back to front, since later pieces cover earlier ones. The kinds without a branch of
 * their own share the round bake at the end. Everything hangs under one group, which is returned
 * so that the caller can handle the picture as a whole.
 */
#include "content/ui/FoodPicture.h"

#include "content/foods/FoodCatalogue.h"
#include "content/ui/PopupKit.h"
#include "engine/ui/Image.h"

#include <array>
#include <string>

namespace content {

using engine::Color;
using engine::Vector2;

engine::Transform* DrawFoodPicture(engine::Transform* parent, const FoodRecord* food, Color tint, Vector2 centre) {
  // A null food takes the tint, a lighter tint and white as its three colours. The branches give
  // these their roles: the first is mostly the body, the others its toppings and details.
  const std::array<Color, 3> c =
      food ? food->look.colors : std::array<Color, 3>{tint, popup::Lighter(tint, 0.4f), Color::White()};
  const std::string kind = food ? food->look.kind : "";
  engine::Transform* picture = popup::Group("FoodPicture", parent, true);
  popup::Disc("PlateRim", picture, centre, 330.0f, popup::Lighter(tint, 0.35f));
  popup::Disc("Plate", picture, centre, 290.0f, popup::Lighter(tint, 0.7f));
  // Shapes below are laid out around (0, 0), and this moves each offset to the requested centre.
  // Pieces placed without it would ignore `centre`.
  const auto at = [centre](float x, float y) { return centre + Vector2(x, y); };
  const auto dot = [&](const std::string& name, float x, float y, float size, Color color) {
    popup::Disc(name, picture, at(x, y), size, color);
  };
  if (kind == "strawberry" || kind == "fruit" || kind == "small_sphere" || kind == "cherries") {
    popup::Panel("Fruit", picture, at(0, -14), {176.0f, 190.0f}, c[0], 84.0f);
    for (int i = 0; i < 3; ++i) dot("Leaf" + std::to_string(i), -34.0f + 34.0f * i, 72.0f, 58.0f, c[1]);
    const std::array<Vector2, 6> seeds{{{-40, 10}, {10, 24}, {44, -6}, {-20, -40}, {26, -56}, {-46, -70}}};
    for (std::size_t i = 0; i < seeds.size(); ++i) dot("Seed" + std::to_string(i), seeds[i].x, seeds[i].y, 16.0f, c[2]);
    dot("Shine", -48, 36, 30.0f, Color(1, 1, 1, 0.55f));
  } else if (kind == "sushi" || kind == "onigiri") {
    // The rim is 12 units wider and higher than the rice, so 6 show on each side. Its corner
    // radius grows by the same 6 to keep the edge even round the corners: 76 around 70 for
    // onigiri, 40 around 34 for sushi.
    const float round = kind == "onigiri" ? 70.0f : 34.0f;
    popup::Panel("RiceRim", picture, at(0, -20), {212.0f, 162.0f}, Color::Hex(0xE8DCCF), round + 6.0f);
    popup::Panel("Rice", picture, at(0, -20), {200.0f, 150.0f}, c[0], round);
    if (kind == "sushi") {
      popup::Panel("Topping", picture, at(0, 36), {216.0f, 70.0f}, c[1], 32.0f);
      popup::Panel("Stripe", picture, at(-30, 36), {16.0f, 60.0f}, popup::Lighter(c[1], 0.45f), 8.0f);
      popup::Panel("Stripe2", picture, at(30, 36), {16.0f, 60.0f}, popup::Lighter(c[1], 0.45f), 8.0f);
    } else {
      popup::Panel("Nori", picture, at(0, -62), {120.0f, 66.0f}, c[1], 14.0f);
      dot("Plum", 0, 20, 34.0f, c[2]);
    }
    popup::Panel("RiceShadow", picture, at(0, -86), {170.0f, 14.0f}, Color(0.6f, 0.5f, 0.45f, 0.2f), 7.0f);
  } else if (kind == "cupcake" || kind == "cake_whole") {
    popup::Panel("Wrapper", picture, at(0, -52), {160.0f, 100.0f}, c[2], 22.0f);
    dot("Frosting", 0, 20, 190.0f, c[0]);
    dot("FrostingTop", 0, 76, 110.0f, popup::Lighter(c[0], 0.25f));
    dot("Cherry", 0, 126, 46.0f, Color::Hex(0xE53935));
    dot("Sprinkle", -40, 30, 18.0f, c[1]);
    dot("Sprinkle2", 44, 44, 18.0f, c[1]);
  } else if (kind == "macaron") {
    popup::Panel("ShellBottom", picture, at(0, -34), {200.0f, 70.0f}, c[0], 35.0f);
    popup::Panel("Filling", picture, at(0, 0), {186.0f, 34.0f}, c[1], 17.0f);
    popup::Panel("ShellTop", picture, at(0, 36), {200.0f, 76.0f}, c[0], 38.0f);
    dot("Shine", -50, 48, 26.0f, Color(1, 1, 1, 0.5f));
  } else if (kind == "waffle") {
    dot("WaffleLobeA", -46, 24, 130.0f, c[0]);
    dot("WaffleLobeB", 46, 24, 130.0f, c[0]);
    popup::Panel("WaffleTip", picture, at(0, -36), {150.0f, 130.0f}, c[0], 56.0f);
    for (int i = 0; i < 3; ++i) {
      // The three passes put horizontal bars at y 50, 6 and -38 and vertical bars at x -44, 0 and
      // 44.
      popup::Panel("GridH" + std::to_string(i), picture, at(0, 50.0f - 44.0f * i), {170.0f, 12.0f}, c[1], 6.0f);
      popup::Panel("GridV" + std::to_string(i), picture, at(-44.0f + 44.0f * i, 0), {12.0f, 150.0f}, c[1], 6.0f);
    }
    dot("Berry", 40, 60, 40.0f, c[2]);
  } else {
    // Round bakes (cookies, donuts, pizza) and anything else: a disc with its toppings.
    dot("Disc", 0, 0, 210.0f, c[0]);
    if (kind == "donut") dot("Icing", 0, 0, 170.0f, c[1]);
    // Has to come after the icing, which would otherwise cover it.
    if (kind == "donut") dot("Hole", 0, 0, 62.0f, Color::White());
    const std::array<Vector2, 5> bits{{{-50, 40}, {40, 50}, {58, -30}, {-30, -50}, {0, 4}}};
    for (std::size_t i = 0; i < bits.size(); ++i) {
      // The fifth bit lies at (0, 4), in the middle of the donut's hole, so it is left out there.
      // The other bits take the third colour on a donut because the second is already its icing.
      if (kind == "donut" && i == 4) continue;
      dot("Bit" + std::to_string(i), bits[i].x, bits[i].y, 30.0f, kind == "donut" ? c[2] : c[1]);
    }
  }
  return picture;
}

}  // namespace content
