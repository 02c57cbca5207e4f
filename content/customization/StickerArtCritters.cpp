// The animal, bug and unicorn stickers.
#include "content/customization/StickerArtDrawings.h"

#include <cmath>

namespace content::sticker_art {
namespace {

// Used for the caterpillar's wave, where each bead advances a quarter turn.
constexpr float kPi = 3.14159265f;

// Three strokes a side share one start, 0.06 out from the nose, and fan out to ends 0.06 above,
// level with and below it. The bunny's nose at x = 0.5 with length 0.16 gives right whiskers from
// 0.56 to 0.72.
void Whiskers(StickerArtCanvas& c, Vec nose, float length, Color color) {
  for (float side : {-1.0f, 1.0f}) {
    for (float tilt : {-0.06f, 0.0f, 0.06f}) {
      c.Capsule(nose + Vec{side * 0.06f, 0}, nose + Vec{side * (0.06f + length), tilt}, 0.012f, color);
    }
  }
}

// The angle changes sign with the side, so the wings mirror each other and their tops lean
// outwards. They sit 0.06 above the given point; callers paint the body afterwards to cover the
// roots.
void Wings(StickerArtCanvas& c, Vec body, Vec radii, float spread, Color color) {
  for (float side : {-1.0f, 1.0f}) c.Ellipse(body + Vec{side * spread, 0.06f}, radii, side * -25, color);
}

}  // namespace

// The highlight lies up and to the right in both eyes, as if from one light, so it isn't mirrored.
// Its far edge is about 0.84 of the radius from the centre, which keeps it inside the dark disc.
void Eyes(StickerArtCanvas& c, Vec left, Vec right, float radius) {
  for (Vec eye : {left, right}) {
    c.Circle(eye, radius, kInk);
    c.Circle(eye + Vec{radius * 0.35f, radius * 0.35f}, radius * 0.35f, kWhite);
  }
}

// Works from back to front: the ears reach down to about 0.48 and the head, whose top is at 0.61,
// covers their lower ends.
void Bunny(StickerArtCanvas& c) {
  for (float side : {-1.0f, 1.0f}) {
    c.Ellipse({0.5f + side * 0.12f, 0.7f}, {0.08f, 0.22f}, side * -8, Rgb(0xF4F0F2));
    c.Ellipse({0.5f + side * 0.12f, 0.7f}, {0.04f, 0.16f}, side * -8, Rgb(0xFFB6C9));
  }
  c.Ellipse({0.5f, 0.38f}, {0.27f, 0.23f}, 0, Rgb(0xF4F0F2));
  Eyes(c, {0.4f, 0.42f}, {0.6f, 0.42f}, 0.032f);
  // Alpha 0.7 lets the fur tint the cheek, so it reads as a blush rather than a patch.
  c.Ellipse({0.33f, 0.33f}, {0.04f, 0.025f}, 0, Rgb(0xFF9DB5, 0.7f));
  c.Ellipse({0.67f, 0.33f}, {0.04f, 0.025f}, 0, Rgb(0xFF9DB5, 0.7f));
  c.Heart({0.5f, 0.34f}, 0.05f, Rgb(0xFF7FA0));
  // The raised middle point touches the tip of the heart-shaped nose, joining nose and mouth.
  c.Polyline({{0.45f, 0.27f}, {0.5f, 0.3f}, {0.55f, 0.27f}}, 0.012f, kInk);
  Whiskers(c, {0.5f, 0.32f}, 0.16f, Rgb(0xB9A9AE));
}

void Cat(StickerArtCanvas& c) {
  const Color fur = Rgb(0xF29A3E), dark = Rgb(0xC9691F);
  for (float side : {-1.0f, 1.0f}) {
    // Multiplying by side mirrors the ear and reverses the order of its corners, which the
    // polygon's inside test doesn't mind.
    c.Polygon({{0.5f + side * 0.3f, 0.52f}, {0.5f + side * 0.26f, 0.86f}, {0.5f + side * 0.06f, 0.66f}}, fur);
    c.Polygon({{0.5f + side * 0.25f, 0.6f}, {0.5f + side * 0.24f, 0.78f}, {0.5f + side * 0.13f, 0.66f}}, Rgb(0xFFC2B0));
  }
  c.Ellipse({0.5f, 0.45f}, {0.32f, 0.27f}, 0, fur);
  // Tabby stripes on the forehead.
  for (float x : {-0.07f, 0.0f, 0.07f}) c.Capsule({0.5f + x, 0.7f}, {0.5f + x * 0.8f, 0.6f}, 0.03f, dark);
  // The light muzzle has to come before the nose, mouth and whiskers, which all lie on it.
  c.Ellipse({0.5f, 0.36f}, {0.12f, 0.08f}, 0, Rgb(0xFFE3C7));
  Eyes(c, {0.38f, 0.48f}, {0.62f, 0.48f}, 0.038f);
  c.Polygon({{0.46f, 0.4f}, {0.54f, 0.4f}, {0.5f, 0.36f}}, Rgb(0xE8607A));
  c.Polyline({{0.44f, 0.31f}, {0.5f, 0.35f}, {0.56f, 0.31f}}, 0.012f, kInk);
  Whiskers(c, {0.5f, 0.37f}, 0.2f, kInk);
}

void Kitty(StickerArtCanvas& c) {
  // A white kitten with pink ears, a smiling mouth and a collar with a golden bell: a different
  // cat from the tabby.
  const Color fur = Rgb(0xFFFFFF), line = Rgb(0x8A8496);
  for (float side : {-1.0f, 1.0f}) {
    // White fur would vanish against the white card, so a grey shape goes down first and a
    // slightly smaller white one over it; the rim left showing is the outline.
    c.Polygon({{0.5f + side * 0.32f, 0.55f}, {0.5f + side * 0.28f, 0.88f}, {0.5f + side * 0.06f, 0.7f}}, line);
    c.Polygon({{0.5f + side * 0.29f, 0.58f}, {0.5f + side * 0.265f, 0.84f}, {0.5f + side * 0.09f, 0.69f}}, fur);
    c.Polygon({{0.5f + side * 0.26f, 0.63f}, {0.5f + side * 0.25f, 0.79f}, {0.5f + side * 0.14f, 0.7f}}, Rgb(0xFFB6C9));
  }
  // Painted before the head, which hides its upper middle, while the bell at the end goes on top
  // of both.
  c.RoundRect({0.5f, 0.2f}, {0.22f, 0.045f}, 0.04f, 0, Rgb(0x4FA3E0));
  c.Ellipse({0.5f, 0.48f}, {0.35f, 0.28f}, 0, line);
  // The patch below is clipped to this same ellipse, so it can't spill over the grey rim; change
  // the two together.
  c.Ellipse({0.5f, 0.48f}, {0.33f, 0.26f}, 0, fur);
  // A grey patch over one eye.
  c.FillClipped(StickerArtCanvas::EllipseShape({0.66f, 0.58f}, {0.13f, 0.1f}, -20),
                StickerArtCanvas::EllipseShape({0.5f, 0.48f}, {0.33f, 0.26f}, 0), Rgb(0xC9C4D2));
  Eyes(c, {0.37f, 0.5f}, {0.63f, 0.5f}, 0.045f);
  c.Ellipse({0.27f, 0.41f}, {0.045f, 0.028f}, 0, Rgb(0xFF9DB5, 0.75f));
  c.Ellipse({0.73f, 0.41f}, {0.045f, 0.028f}, 0, Rgb(0xFF9DB5, 0.75f));
  c.Polygon({{0.47f, 0.44f}, {0.53f, 0.44f}, {0.5f, 0.41f}}, Rgb(0xFF7FA0));
  // The two arcs are lower halves of circles 0.06 apart with radius 0.03, so they meet at x = 0.5
  // and form one double-curved mouth.
  c.Arc({0.47f, 0.4f}, 0.03f, 0.012f, 200, 350, kInk);
  c.Arc({0.53f, 0.4f}, 0.03f, 0.012f, 190, 340, kInk);
  for (float side : {-1.0f, 1.0f}) {
    for (float tilt : {-0.03f, 0.03f}) {
      // These start at the sides of the face, 0.27 from the middle, and double their vertical
      // spacing from 0.03 to 0.06 on the way out.
      c.Capsule({0.5f + side * 0.27f, 0.45f + tilt}, {0.5f + side * 0.44f, 0.45f + tilt * 2}, 0.012f, line);
    }
  }
  c.Circle({0.5f, 0.15f}, 0.05f, Rgb(0xFFC928));
  c.Capsule({0.47f, 0.14f}, {0.53f, 0.14f}, 0.012f, Rgb(0xB8860B));
}

void Unicorn(StickerArtCanvas& c, bool wholeBody) {
  const Color coat = Rgb(0xFFFFFF), shade = Rgb(0xE9E1F2);
  // The loops over the tail and mane run to 4 and index this array, so its length and their limits
  // belong together.
  const Color mane[] = {Rgb(0xFF8FC7), Rgb(0xB98CFF), Rgb(0x7FD6FF), Rgb(0xFFE27A)};
  if (wholeBody) {
    // A standing unicorn in profile, facing left, with a rainbow tail.
    for (int i = 0; i < 4; ++i) c.Ellipse({0.84f - i * 0.02f, 0.42f - i * 0.05f}, {0.05f, 0.11f}, -20, mane[i]);
    // Legs come before the body, which covers their tops; each hoof is a little wider than its
    // leg, so it wraps the end completely.
    for (float x : {0.36f, 0.46f, 0.64f, 0.74f}) c.RoundRect({x, 0.2f}, {0.035f, 0.12f}, 0.03f, 0, shade);
    for (float x : {0.36f, 0.46f, 0.64f, 0.74f}) c.RoundRect({x, 0.1f}, {0.037f, 0.025f}, 0.015f, 0, Rgb(0xB98CFF));
    c.Ellipse({0.55f, 0.38f}, {0.26f, 0.14f}, 0, coat);
    // A thick stroke serves as the neck, overlapping the body at one end and the head at the other
    // so no seam shows.
    c.Capsule({0.36f, 0.44f}, {0.28f, 0.62f}, 0.15f, coat);
    c.Ellipse({0.24f, 0.66f}, {0.13f, 0.085f}, -20, coat);
    c.Polygon({{0.24f, 0.72f}, {0.32f, 0.74f}, {0.2f, 0.95f}}, Rgb(0xFFD24A));
    // Each band is 0.055 higher and shorter at both ends, following the horn's taper: the first
    // spans x 0.22 to 0.28, the third 0.24 to 0.256.
    for (int i = 0; i < 3; ++i) c.Capsule({0.22f + i * 0.01f, 0.77f + i * 0.055f}, {0.28f - i * 0.012f, 0.79f + i * 0.055f}, 0.012f, Rgb(0xE8A81E));
    for (int i = 0; i < 4; ++i) c.Circle({0.36f + i * 0.035f, 0.7f - i * 0.07f}, 0.06f, mane[i]);
    // In profile only one eye shows, so both positions are the same and the second eye lands
    // exactly on the first.
    Eyes(c, {0.22f, 0.68f}, {0.22f, 0.68f}, 0.022f);
    c.Ellipse({0.17f, 0.62f}, {0.03f, 0.02f}, 0, Rgb(0xFFB3CF));
    c.Star({0.8f, 0.78f}, 0.07f, 0.03f, 5, 0, Rgb(0xFFD24A));
    c.Star({0.62f, 0.88f}, 0.04f, 0.017f, 5, 10, Rgb(0xFF8FC7));
    return;
  }
  // A head facing us, eyes closed and smiling, golden horn and rainbow mane.
  for (int i = 0; i < 4; ++i) c.Circle({0.25f + i * 0.02f, 0.66f - i * 0.13f}, 0.1f, mane[i]);
  // Takes the colours in reverse, so the right side runs from yellow at the top to pink at the
  // bottom while the left runs from pink to yellow.
  for (int i = 0; i < 4; ++i) c.Circle({0.75f - i * 0.02f, 0.66f - i * 0.13f}, 0.1f, mane[3 - i]);
  for (float side : {-1.0f, 1.0f}) c.Polygon({{0.5f + side * 0.15f, 0.6f}, {0.5f + side * 0.22f, 0.8f}, {0.5f + side * 0.05f, 0.7f}}, coat);
  // Covers the inner parts of the mane and the feet of the ears, which is why those are painted
  // first.
  c.Ellipse({0.5f, 0.45f}, {0.22f, 0.25f}, 0, coat);
  c.Ellipse({0.5f, 0.3f}, {0.15f, 0.1f}, 0, Rgb(0xFFE3F0));
  c.Polygon({{0.44f, 0.68f}, {0.56f, 0.68f}, {0.5f, 0.97f}}, Rgb(0xFFD24A));
  for (int i = 0; i < 3; ++i) c.Capsule({0.455f + i * 0.012f, 0.72f + i * 0.07f}, {0.545f - i * 0.012f, 0.75f + i * 0.07f}, 0.014f, Rgb(0xE8A81E));
  for (float side : {-1.0f, 1.0f}) {
    // Angles run counter-clockwise from the right, so 200 to 340 is the lower bow of the circle, a
    // closed, smiling eye.
    c.Arc({0.5f + side * 0.09f, 0.49f}, 0.045f, 0.016f, 200, 340, kInk);
    c.Ellipse({0.5f + side * 0.14f, 0.4f}, {0.04f, 0.025f}, 0, Rgb(0xFF9DC4, 0.8f));
    c.Circle({0.5f + side * 0.05f, 0.3f}, 0.014f, Rgb(0xD98FB0));
  }
  c.Star({0.16f, 0.88f}, 0.06f, 0.025f, 5, 0, Rgb(0xFFD24A));
}

// Takes numbers from 1; 6, like any number without a case of its own, draws the ant.
void Insect(StickerArtCanvas& c, int which) {
  switch (which) {
    case 1: {  // ladybird: red shell split down the middle, black spots, black head
      c.Circle({0.5f, 0.75f}, 0.12f, kInk);
      for (float side : {-1.0f, 1.0f}) c.Capsule({0.5f + side * 0.04f, 0.84f}, {0.5f + side * 0.12f, 0.95f}, 0.015f, kInk);
      // Kept in a variable because it is both filled and used to clip the spots.
      const auto shell = StickerArtCanvas::CircleShape({0.5f, 0.44f}, 0.3f);
      c.Fill(shell, Rgb(0xE8302A));
      c.Capsule({0.5f, 0.74f}, {0.5f, 0.14f}, 0.025f, kInk);
      for (Vec spot : {Vec{0.36f, 0.56f}, Vec{0.64f, 0.56f}, Vec{0.32f, 0.36f}, Vec{0.68f, 0.36f}, Vec{0.42f, 0.24f},
                       Vec{0.58f, 0.24f}}) {
        // The spots reach at most about 0.27 from the shell's centre against its radius of 0.3;
        // the clip matters once one is moved or enlarged.
        c.FillClipped(StickerArtCanvas::CircleShape(spot, 0.055f), shell, kInk);
      }
      Eyes(c, {0.45f, 0.77f}, {0.55f, 0.77f}, 0.02f);
      break;
    }
    case 2: {  // bee: yellow and black stripes, clear wings, sting
      Wings(c, {0.5f, 0.62f}, {0.13f, 0.19f}, 0.17f, Rgb(0xD8F1FF, 0.9f));
      // The base at x = 0.84 lies just inside the body's end at 0.85, so the body painted next
      // hides the join.
      c.Polygon({{0.84f, 0.44f}, {0.94f, 0.42f}, {0.84f, 0.38f}}, kInk);
      const auto body = StickerArtCanvas::EllipseShape({0.55f, 0.42f}, {0.3f, 0.2f}, 0);
      c.Fill(body, Rgb(0xFFCB1F));
      // The bars are taller than the body and the clip trims them to its curve. Each is 0.08 wide
      // with 0.06 of yellow between.
      for (float x : {0.52f, 0.66f, 0.8f}) c.FillClipped(StickerArtCanvas::RoundRectShape({x, 0.42f}, {0.04f, 0.3f}, 0, 0), body, kInk);
      c.Circle({0.24f, 0.46f}, 0.13f, Rgb(0xFFCB1F));
      Eyes(c, {0.2f, 0.5f}, {0.29f, 0.5f}, 0.02f);
      c.Arc({0.245f, 0.44f}, 0.04f, 0.012f, 200, 340, kInk);
      for (float side : {-1.0f, 1.0f}) c.Capsule({0.24f + side * 0.04f, 0.57f}, {0.24f + side * 0.08f, 0.68f}, 0.014f, kInk);
      break;
    }
    case 3: {  // butterfly: four patterned wings round a slim body
      for (float side : {-1.0f, 1.0f}) {
        c.Ellipse({0.5f + side * 0.2f, 0.6f}, {0.2f, 0.17f}, side * 25, Rgb(0x9B5CFF));
        c.Ellipse({0.5f + side * 0.16f, 0.32f}, {0.13f, 0.12f}, side * -20, Rgb(0xFF7AC8));
        c.Circle({0.5f + side * 0.24f, 0.64f}, 0.06f, Rgb(0xFFE066));
        c.Circle({0.5f + side * 0.17f, 0.3f}, 0.04f, Rgb(0xFFFFFF));
        c.Capsule({0.5f, 0.72f}, {0.5f + side * 0.1f, 0.9f}, 0.014f, kInk);
        c.Circle({0.5f + side * 0.1f, 0.9f}, 0.022f, kInk);
      }
      // The body goes on last, over the inner edges of the wings and the start of the feelers.
      c.Capsule({0.5f, 0.72f}, {0.5f, 0.2f}, 0.06f, kInk);
      break;
    }
    case 4: {  // caterpillar: a row of green beads, a smiling head with feelers
      for (int i = 0; i < 5; ++i) {
        const float x = 0.2f + i * 0.12f;
        // The sine runs 0, 1, 0, -1, 0, so the beads sit at heights 0.36, 0.41, 0.36, 0.31 and
        // 0.36. They are 0.12 apart and 0.2 across, so each overlaps the one before.
        c.Circle({x, 0.36f + 0.05f * std::sin(i * kPi / 2)}, 0.1f, i % 2 ? Rgb(0x7ED957) : Rgb(0x4CB944));
        c.Capsule({x, 0.28f}, {x, 0.2f}, 0.025f, Rgb(0x2E7D32));
      }
      // Large enough to overlap the last bead, which joins head and body.
      c.Circle({0.8f, 0.5f}, 0.14f, Rgb(0x9BE36B));
      Eyes(c, {0.75f, 0.54f}, {0.86f, 0.54f}, 0.025f);
      c.Arc({0.8f, 0.47f}, 0.05f, 0.014f, 200, 340, kInk);
      for (float side : {-1.0f, 1.0f}) {
        c.Capsule({0.8f + side * 0.05f, 0.62f}, {0.8f + side * 0.1f, 0.76f}, 0.014f, kInk);
        c.Circle({0.8f + side * 0.1f, 0.76f}, 0.025f, Rgb(0xFF5C8A));
      }
      break;
    }
    case 5: {  // dragonfly: long blue tail, two pairs of long wings, big eyes
      for (float side : {-1.0f, 1.0f}) {
        c.Ellipse({0.5f + side * 0.22f, 0.66f}, {0.22f, 0.07f}, side * 12, Rgb(0xCDEBFF, 0.9f));
        // The opposite tilt makes this pair droop at the tips while the upper pair rises, so the
        // wings spread apart.
        c.Ellipse({0.5f + side * 0.2f, 0.52f}, {0.2f, 0.06f}, side * -12, Rgb(0xCDEBFF, 0.9f));
      }
      c.Capsule({0.5f, 0.6f}, {0.5f, 0.08f}, 0.05f, Rgb(0x1E88E5));
      // The rings are slightly longer than the tail is wide, so they wrap its edges.
      for (int i = 0; i < 5; ++i) c.Capsule({0.47f, 0.45f - i * 0.07f}, {0.53f, 0.45f - i * 0.07f}, 0.012f, Rgb(0x0D47A1));
      c.Ellipse({0.5f, 0.62f}, {0.05f, 0.08f}, 0, Rgb(0x26A69A));
      c.Circle({0.45f, 0.74f}, 0.05f, Rgb(0x1565C0));
      c.Circle({0.55f, 0.74f}, 0.05f, Rgb(0x1565C0));
      Eyes(c, {0.45f, 0.75f}, {0.55f, 0.75f}, 0.02f);
      break;
    }
    default: {  // ant: three round body parts, six legs, bent feelers
      for (float y : {0.5f, 0.4f, 0.3f}) {
        // The middle point is higher than both ends, which gives the leg its knee; the body parts
        // painted later lie over the inner ends.
        c.Polyline({{0.5f, y}, {0.3f, y + 0.05f}, {0.22f, y - 0.06f}}, 0.018f, kInk);
        c.Polyline({{0.5f, y}, {0.7f, y + 0.05f}, {0.78f, y - 0.06f}}, 0.018f, kInk);
      }
      c.Circle({0.5f, 0.2f}, 0.13f, Rgb(0x6D3B2A));
      c.Circle({0.5f, 0.42f}, 0.08f, Rgb(0x6D3B2A));
      c.Circle({0.5f, 0.64f}, 0.12f, Rgb(0x6D3B2A));
      for (float side : {-1.0f, 1.0f}) c.Polyline({{0.5f + side * 0.05f, 0.74f}, {0.5f + side * 0.1f, 0.88f}, {0.5f + side * 0.2f, 0.92f}}, 0.016f, kInk);
      Eyes(c, {0.45f, 0.66f}, {0.55f, 0.66f}, 0.025f);
      // A pale line, because the usual ink would hardly show on the dark brown head.
      c.Arc({0.5f, 0.6f}, 0.04f, 0.012f, 200, 340, Rgb(0xFFE3C7));
      break;
    }
  }
}

}  // namespace content::sticker_art
