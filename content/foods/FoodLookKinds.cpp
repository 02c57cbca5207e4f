#include "content/foods/FoodLookKinds.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector3;
using Shape = LookBuilder::Shape;

Color Mix(const Color& a, const Color& b, float t) { return engine::Lerp(a, b, t); }
const Color kCrust = Color::Hex(0xD9A15B);
const Color kKetchup = Color::Hex(0xD32F2F);

}  // namespace

const std::map<std::string, FoodLookKind, std::less<>>& FoodLookKinds() {
  static const std::map<std::string, FoodLookKind, std::less<>> kinds = {
      {"fruit", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.48f, 0}, b.s * 0.95f, b.c0);
         b.Part(Shape::Cylinder, {0, b.s.y * 0.98f, 0}, {0.03f, 0.1f, 0.03f}, b.c1, {0, 0, 12});
         b.Part(Shape::Sphere, {0.06f, b.s.y * 0.98f, 0}, {0.12f, 0.025f, 0.06f}, b.c2, {0, 0, -20});
       }},
      // Lying on its side, tip towards -z, the leafy cap at the wide end: the outline and the
      // cap are what tell it from a tomato from above.
      {"strawberry", [](LookBuilder& b) {
         const float w = b.s.x, l = b.s.z, h = b.s.y * 0.62f;
         b.Part(Shape::Cone, {0, h * 0.5f, -l * 0.08f}, {w * 0.95f, l * 0.72f, h}, b.c0, {-90, 0, 0});
         b.Part(Shape::Sphere, {0, h * 0.5f, l * 0.22f}, {w * 0.98f, h, l * 0.42f}, b.c0);
         for (int i = 0; i < 5; ++i) {
           const float a = -1.2f + 0.6f * static_cast<float>(i);
           b.Part(Shape::Sphere, {w * 0.22f * std::sin(a), h * 0.92f, l * 0.4f + l * 0.08f * std::cos(a)},
                  {w * 0.14f, 0.025f, l * 0.26f}, b.c1, {0, a * engine::Mathf::Rad2Deg, 0});
         }
         b.Part(Shape::Cylinder, {0, h * 1.0f, l * 0.46f}, {0.03f, 0.06f, 0.03f}, b.c1, {70, 0, 0});
         for (int i = 0; i < 7; ++i) {
           const float x = (static_cast<float>(i % 3) - 1.0f) * w * 0.22f, z = l * (0.2f - 0.1f * static_cast<float>(i / 2));
           b.Part(Shape::Sphere, {x * (1.0f - 0.4f * static_cast<float>(i / 3)), h * 0.98f - 0.01f * (i / 3), z},
                  {0.022f, 0.012f, 0.03f}, b.c2);
         }
       }},
      {"banana", [](LookBuilder& b) {
         const float d = b.s.y * 0.85f, seg = b.s.z * 0.42f;
         // The end pieces turn with the curve (towards +x at both ends), so the fruit bends smoothly.
         b.RodZ({0.06f, d * 0.5f, -seg * 0.75f}, d, seg, b.c0, -28);
         b.RodZ({0, d * 0.5f, 0}, d, seg, b.c0);
         b.RodZ({0.06f, d * 0.5f, seg * 0.75f}, d, seg, b.c0, 28);
         b.Part(Shape::Sphere, {0.12f, d * 0.5f, b.s.z * 0.48f}, {d * 0.4f, d * 0.4f, d * 0.4f}, b.c1);
         b.Part(Shape::Cylinder, {0.12f, d * 0.5f, -b.s.z * 0.47f}, {d * 0.3f, d * 0.3f, d * 0.3f}, b.c2, {90, 0, 0});
       }},
      {"kiwi_half", [](LookBuilder& b) {
         b.Disc(0, b.s.x, b.s.z, b.s.y * 0.9f, b.c1);
         b.Disc(b.s.y * 0.9f, b.s.x * 0.88f, b.s.z * 0.88f, b.s.y * 0.1f, b.c0);
         b.Disc(b.s.y * 0.92f, b.s.x * 0.3f, b.s.z * 0.3f, b.s.y * 0.1f, b.c2);
         b.Dots(b.s.y * 1.0f, b.s.x * 0.25f, 0.02f, engine::Color::Hex(0x212121), 8);
       }},
      {"cherries", [](LookBuilder& b) {
         const float d = b.s.x * 0.5f;
         b.Part(Shape::Sphere, {-d * 0.5f, d * 0.5f, 0}, {d, d, d}, b.c0);
         b.Part(Shape::Sphere, {d * 0.55f, d * 0.5f, 0.02f}, {d, d, d}, b.c0);
         b.Part(Shape::Cylinder, {-d * 0.25f, d * 1.2f, 0}, {0.015f, d * 0.9f, 0.015f}, b.c1, {0, 0, -25});
         b.Part(Shape::Cylinder, {d * 0.3f, d * 1.2f, 0}, {0.015f, d * 0.9f, 0.015f}, b.c1, {0, 0, 25});
         b.Part(Shape::Sphere, {-d * 0.65f, d * 0.75f, -d * 0.2f}, {d * 0.25f, d * 0.2f, d * 0.2f}, b.c2);
       }},
      {"cluster", [](LookBuilder& b) {
         const float d = b.s.x * 0.36f;
         int row = 0;
         for (float z = -b.s.z * 0.35f; z <= b.s.z * 0.36f; z += d * 0.85f, ++row) {
           const int n = row == 0 ? 1 : (row < 3 ? 3 : 2);
           for (int i = 0; i < n; ++i) {
             const float x = (static_cast<float>(i) - (n - 1) * 0.5f) * d * 0.9f;
             b.Part(Shape::Sphere, {x, d * 0.5f + (i % 2) * d * 0.3f, z}, {d, d, d}, (row + i) % 4 ? b.c0 : b.c2);
           }
         }
         b.Part(Shape::Cylinder, {0, d * 0.6f, b.s.z * 0.46f}, {0.03f, 0.12f, 0.03f}, b.c1, {90, 0, 0});
       }},
      {"small_sphere", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.5f, 0}, b.s, b.c0);
         b.Part(Shape::Sphere, {b.s.x * 0.18f, b.s.y * 0.72f, -b.s.z * 0.18f}, b.s * 0.25f, b.c2);
         b.Part(Shape::Cylinder, {0, b.s.y * 0.98f, 0}, {0.04f, 0.03f, 0.04f}, b.c1);
       }},
      {"slice", [](LookBuilder& b) {
         b.Disc(0, b.s.x, b.s.z, b.s.y, b.c1);
         b.Disc(b.s.y * 0.5f, b.s.x * 0.85f, b.s.z * 0.85f, b.s.y * 0.55f, b.c0);
         b.Disc(b.s.y * 0.6f, b.s.x * 0.45f, b.s.z * 0.45f, b.s.y * 0.5f, b.c2);
       }},
      // A round slice cut to a heart: a darker rim around a lighter heart, so the outline shows
      // even this small.
      {"heart_slice", [](LookBuilder& b) {
         b.Heart(0, b.s.x * 1.05f, b.s.y * 0.75f, b.c0);
         b.Heart(b.s.y * 0.7f, b.s.x * 0.78f, b.s.y * 0.3f, b.c1);
         b.Heart(b.s.y * 0.95f, b.s.x * 0.3f, b.s.y * 0.1f, b.c2);
       }},
      {"carrot_stick", [](LookBuilder& b) {
         const float d = b.s.x * 0.32f;
         b.RodZ({-b.s.x * 0.22f, d * 0.5f, 0}, d, b.s.z * 0.92f, b.c0);
         b.RodZ({b.s.x * 0.22f, d * 0.5f, 0.03f}, d, b.s.z * 0.85f, b.c2);
         b.Part(Shape::Cone, {0, d * 1.3f, -b.s.z * 0.1f}, {d * 1.2f, d * 0.8f, d * 1.2f}, b.c1);
       }},
      // A floret lying on its side: the pale stalk towards -z forking into one bumpy dark crown,
      // its buds packed together, so it reads as a little tree rather than loose berries.
      {"broccoli", [](LookBuilder& b) {
         const float h = b.s.y, w = b.s.x, l = b.s.z;
         b.RodZ({0, h * 0.22f, -l * 0.26f}, w * 0.22f, l * 0.45f, b.c1);
         b.RodZ({-w * 0.1f, h * 0.26f, -l * 0.04f}, w * 0.12f, l * 0.25f, b.c1, 30);
         b.RodZ({w * 0.1f, h * 0.26f, -l * 0.04f}, w * 0.12f, l * 0.25f, b.c1, -30);
         b.Part(Shape::Sphere, {0, h * 0.42f, l * 0.18f}, {w * 0.9f, h * 0.8f, l * 0.58f}, b.c0);
         for (int i = 0; i < 13; ++i) {
           const float a = 2.4f * static_cast<float>(i), r = w * (i < 4 ? 0.12f : 0.3f);
           const float d = w * (i < 4 ? 0.3f : 0.24f);
           b.Part(Shape::Sphere, {r * std::cos(a), h * (i < 4 ? 0.78f : 0.62f), l * 0.2f + r * std::sin(a) * 0.75f},
                  {d, d * 0.8f, d}, i % 3 ? b.c0 : b.c2);
         }
       }},
      {"nuts", [](LookBuilder& b) {
         const Vector3 one{b.s.x * 0.45f, b.s.y, b.s.z * 0.3f};
         b.Part(Shape::Sphere, {-b.s.x * 0.2f, b.s.y * 0.5f, 0}, one, b.c0, {0, 30, 0});
         b.Part(Shape::Sphere, {b.s.x * 0.2f, b.s.y * 0.5f, -b.s.z * 0.15f}, one, b.c1, {0, -40, 0});
         b.Part(Shape::Sphere, {0.02f, b.s.y * 0.5f, b.s.z * 0.25f}, one, b.c2, {0, 80, 0});
       }},
      {"cookie", [](LookBuilder& b) {
         b.Disc(0, b.s.x, b.s.z, b.s.y * 0.85f, b.c0);
         b.Dots(b.s.y * 0.85f, b.s.x * 0.32f, 0.05f, b.c1, 6);
         b.Disc(b.s.y * 0.8f, b.s.x * 0.25f, b.s.z * 0.25f, b.s.y * 0.15f, b.c2, 0.05f, -0.04f);
       }},
      {"heart_cookie", [](LookBuilder& b) {
         b.Heart(0, b.s.x, b.s.y * 0.75f, b.c0);
         b.Heart(b.s.y * 0.7f, b.s.x * 0.75f, b.s.y * 0.3f, b.c1);
         b.Dots(b.s.y * 1.0f, b.s.x * 0.15f, 0.03f, b.c2, 3);
       }},
      {"macaron", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.2f, 0}, {b.s.x, b.s.y * 0.4f, b.s.z}, b.c0);
         b.Disc(b.s.y * 0.35f, b.s.x * 0.92f, b.s.z * 0.92f, b.s.y * 0.25f, b.c1);
         b.Part(Shape::Sphere, {0, b.s.y * 0.78f, 0}, {b.s.x, b.s.y * 0.45f, b.s.z}, b.c0);
         b.Part(Shape::Sphere, {b.s.x * 0.18f, b.s.y * 0.92f, -b.s.z * 0.15f}, {b.s.x * 0.2f, 0.02f, b.s.z * 0.12f}, b.c2);
       }},
      // A thin chip curled like a saddle, its outline uneven, browned round the edge and with a
      // few fried spots: not a flat coin.
      {"chip", [](LookBuilder& b) {
         const float w = b.s.x, l = b.s.z, h = b.s.y;
         const Color edge = Mix(b.c0, b.c1, 0.9f);
         const Color spot = Mix(b.c1, Color::Hex(0x6D4C41), 0.45f);
         b.Part(Shape::Sphere, {0, h * 0.42f, 0}, {w, h * 0.3f, l * 0.86f}, edge, {12, 10, 0});
         b.Part(Shape::Sphere, {-w * 0.05f, h * 0.5f, 0.0f}, {w * 0.9f, h * 0.3f, l * 0.76f}, b.c0, {12, 10, 0});
         b.Part(Shape::Sphere, {w * 0.22f, h * 0.55f, -l * 0.12f}, {w * 0.5f, h * 0.3f, l * 0.55f}, b.c0, {-14, 30, 10});
         b.Part(Shape::Sphere, {-w * 0.26f, h * 0.58f, l * 0.14f}, {w * 0.42f, h * 0.3f, l * 0.5f}, Mix(b.c0, b.c2, 0.35f), {-10, -20, -12});
         b.Part(Shape::Sphere, {w * 0.18f, h * 0.75f, l * 0.16f}, {0.05f, 0.012f, 0.04f}, spot);
         b.Part(Shape::Sphere, {-w * 0.2f, h * 0.75f, -l * 0.2f}, {0.04f, 0.012f, 0.03f}, spot);
         b.Part(Shape::Sphere, {w * 0.02f, h * 0.8f, l * 0.02f}, {0.03f, 0.01f, 0.025f}, spot);
       }},
      {"nacho", [](LookBuilder& b) {
         b.Part(Shape::Triangle, {0, b.s.y * 0.5f, 0}, {b.s.x * 1.1f, b.s.y * 0.8f, b.s.z * 1.1f}, b.c0);
         b.Dots(b.s.y * 0.9f, b.s.x * 0.18f, 0.035f, b.c1, 4);
       }},
      {"donut", [](LookBuilder& b) {
         // Dough ring, a flatter ring of icing on its upper half, sprinkles on the icing.
         b.Part(Shape::Torus, {0, b.s.y * 0.5f, 0}, {b.s.x, b.s.y / 0.23f, b.s.z}, b.c0);
         b.Part(Shape::Torus, {0, b.s.y * 0.72f, 0}, {b.s.x * 0.97f, b.s.y * 0.7f / 0.23f, b.s.z * 0.97f}, b.c1);
         for (int i = 0; i < 8; ++i) {
           const float a = 0.785f * static_cast<float>(i);
           b.Part(Shape::Capsule, {b.s.x * 0.36f * std::cos(a), b.s.y * 1.0f, b.s.z * 0.36f * std::sin(a)},
                  {0.02f, 0.05f, 0.02f}, b.c2, {90, 57.0f * static_cast<float>(i), 0});
         }
       }},
      {"ring", [](LookBuilder& b) {
         b.Part(Shape::Torus, {0, b.s.y * 0.5f, 0}, {b.s.x, b.s.y / 0.23f, b.s.z}, b.c0);
         b.Part(Shape::Torus, {0, b.s.y * 0.6f, 0}, {b.s.x * 0.8f, b.s.y / 0.3f, b.s.z * 0.8f}, b.c2);
       }},
      // A mound of rice whose rim shows all round, the slice of fish draped over it with its pale
      // grain lines across, and a thin band of seaweed.
      {"sushi", [](LookBuilder& b) {
         const float w = b.s.x, l = b.s.z, h = b.s.y;
         b.Part(Shape::Sphere, {0, h * 0.34f, 0}, {w * 0.98f, h * 0.7f, l * 0.92f}, b.c0);
         b.Part(Shape::Sphere, {0, h * 0.6f, 0}, {w * 0.82f, h * 0.42f, l * 1.0f}, b.c1);
         const Color grain = Mix(b.c1, Color::White(), 0.55f);
         for (int i = -2; i <= 2; ++i) {
           b.Part(Shape::Capsule, {0, h * 0.8f, static_cast<float>(i) * l * 0.15f}, {0.018f, w * 0.62f, 0.01f}, grain,
                  {0, 25, 90});
         }
         b.Part(Shape::Cylinder, {0, h * 0.45f, 0}, {w * 0.9f, h * 0.84f, 0.05f}, b.c2);
       }},
      {"maki", [](LookBuilder& b) {
         b.Disc(0, b.s.x, b.s.z, b.s.y, b.c0);
         b.Disc(b.s.y * 0.5f, b.s.x * 0.85f, b.s.z * 0.85f, b.s.y * 0.52f, b.c1);
         b.Disc(b.s.y * 0.6f, b.s.x * 0.35f, b.s.z * 0.35f, b.s.y * 0.44f, b.c2);
       }},
      // A rice triangle lying down, tip to +z, puffed up in the middle, the nori over its wide end
      // and a dot of filling on top: the triangle is what reads as a rice ball from above.
      {"onigiri", [](LookBuilder& b) {
         const float h = b.s.y, length = b.s.z, width = b.s.x;
         const float centre = -length / 6.0f;  // the unit triangle's tip is twice as far out as its flat side
         b.Part(Shape::Triangle, {0, h * 0.45f, centre}, {length / 0.75f, h * 0.9f, width / 0.866f}, b.c0, {0, -90, 0});
         b.Part(Shape::Sphere, {0, h * 0.5f, centre}, {width * 0.6f, h, length * 0.6f}, b.c0);
         b.Part(Shape::RoundedBox, {0, h * 0.52f, -length * 0.34f}, {width * 0.42f, h * 1.04f, length * 0.36f}, b.c1);
         b.Part(Shape::Sphere, {0, h * 0.95f, -length * 0.02f}, {0.09f, 0.05f, 0.09f}, b.c2);
       }},
      {"sandwich", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Part(Shape::RoundedBox, {0, h * 0.15f, 0}, {b.s.x * 0.95f, h * 0.3f, b.s.z * 0.95f}, b.c0);
         b.Part(Shape::RoundedBox, {0, h * 0.38f, 0}, {b.s.x, h * 0.14f, b.s.z}, b.c2);
         b.Part(Shape::RoundedBox, {0, h * 0.5f, 0}, {b.s.x * 0.97f, h * 0.12f, b.s.z * 0.97f}, b.c1);
         b.Part(Shape::RoundedBox, {0, h * 0.8f, 0}, {b.s.x * 0.95f, h * 0.36f, b.s.z * 0.95f}, b.c0);
       }},
      // A long roll split along its length: the top half narrower than the bottom, so lettuce
      // frills and slices of filling show down both sides, and scored across.
      {"sub", [](LookBuilder& b) {
         const float w = b.s.x, l = b.s.z, h = b.s.y;
         b.Part(Shape::Capsule, {0, h * 0.2f, 0}, {w * 0.95f, l * 0.98f, h * 0.4f}, b.c0, {90, 0, 0});
         for (const float side : {-1.0f, 1.0f}) {
           b.Beads({side * w * 0.4f, h * 0.44f, -l * 0.4f}, {side * w * 0.4f, h * 0.44f, l * 0.4f}, 12, w * 0.13f, b.c2, 0.4f);
         }
         for (int i = 0; i < 4; ++i) {
           const float z = -l * 0.33f + static_cast<float>(i) * l * 0.22f;
           b.Disc(h * 0.4f, w * 0.26f, w * 0.26f, h * 0.08f, b.c1, (i % 2 ? -1.0f : 1.0f) * w * 0.34f, z);
         }
         b.Part(Shape::Capsule, {0, h * 0.66f, 0}, {w * 0.72f, l * 0.92f, h * 0.5f}, b.c0, {90, 0, 0});
         const Color score = Mix(b.c0, Color::Hex(0x8D5524), 0.4f);
         for (int i = 0; i < 3; ++i) {
           b.Part(Shape::Capsule, {0, h * 0.9f, (static_cast<float>(i) - 1.0f) * l * 0.25f}, {0.025f, w * 0.42f, 0.012f},
                  score, {0, 35, 90});
         }
       }},
      {"bagel", [](LookBuilder& b) {
         b.Part(Shape::Torus, {0, b.s.y * 0.2f, 0}, {b.s.x, b.s.y * 0.4f / 0.23f, b.s.z}, b.c0);
         b.Disc(b.s.y * 0.35f, b.s.x * 0.85f, b.s.z * 0.85f, b.s.y * 0.2f, b.c1);
         b.Disc(b.s.y * 0.42f, b.s.x * 0.5f, b.s.z * 0.5f, b.s.y * 0.15f, b.c2, 0.1f, 0.05f);
         b.Part(Shape::Torus, {0, b.s.y * 0.75f, 0}, {b.s.x * 0.98f, b.s.y * 0.4f / 0.23f, b.s.z * 0.98f}, b.c0);
       }},
      {"burger", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Disc(0, b.s.x * 0.9f, b.s.z * 0.9f, h * 0.2f, b.c0);
         b.Disc(h * 0.2f, b.s.x * 0.92f, b.s.z * 0.92f, h * 0.18f, b.c1);
         b.Disc(h * 0.38f, b.s.x, b.s.z, h * 0.06f, b.c2);
         b.Disc(h * 0.44f, b.s.x * 0.9f, b.s.z * 0.9f, h * 0.05f, engine::Color::Hex(0xFFCA28));
         b.Part(Shape::Sphere, {0, h * 0.5f, 0}, {b.s.x * 0.9f, h * 0.95f, b.s.z * 0.9f}, b.c0);
         b.Dots(h * 0.92f, b.s.x * 0.25f, 0.04f, engine::Color::Hex(0xFFF8E1), 7);
       }},
      {"hotdog", [](LookBuilder& b) {
         b.Part(Shape::Capsule, {0, b.s.y * 0.3f, 0}, {b.s.x, b.s.z * 0.95f, b.s.y * 0.6f}, b.c0, {90, 0, 0});
         b.RodZ({0, b.s.y * 0.65f, 0}, b.s.x * 0.45f, b.s.z, b.c1);
         for (int i = -2; i <= 2; ++i) {
           b.RodX({0, b.s.y * 0.92f, static_cast<float>(i) * b.s.z * 0.16f}, 0.03f, b.s.x * 0.45f, b.c2);
         }
       }},
      // A folded shell lying on its side: a half moon, the fillings spilling along its open edge.
      {"taco", [](LookBuilder& b) {
         const float w = b.s.x, l = b.s.z, h = b.s.y;
         b.Part(Shape::HalfDisc, {-w * 0.5f, h * 0.28f, 0}, {w * 2.0f, h * 0.56f, l}, b.c0);
         b.Beads({-w * 0.44f, h * 0.62f, -l * 0.4f}, {-w * 0.44f, h * 0.62f, l * 0.4f}, 8, w * 0.36f, b.c1);
         b.Beads({-w * 0.3f, h * 0.7f, -l * 0.3f}, {-w * 0.3f, h * 0.7f, l * 0.3f}, 5, w * 0.22f, b.c2, 0.5f);
         b.Part(Shape::HalfDisc, {-w * 0.36f, h * 0.82f, 0}, {w * 1.7f, h * 0.3f, l * 0.9f}, Mix(b.c0, Color::White(), 0.15f));
         b.Dots(h * 0.98f, w * 0.3f, 0.03f, Mix(b.c0, Color::Hex(0x8D5524), 0.5f), 5);
       }},
      {"pizza_round", [](LookBuilder& b) {
         b.Disc(0, b.s.x, b.s.z, b.s.y * 0.7f, b.c0);
         b.Disc(b.s.y * 0.5f, b.s.x * 0.86f, b.s.z * 0.86f, b.s.y * 0.35f, b.c2);
         for (int i = 0; i < 7; ++i) {
           const float a = 0.9f * static_cast<float>(i), r = b.s.x * (i == 0 ? 0.0f : 0.28f);
           b.Disc(b.s.y * 0.8f, 0.13f, 0.13f, b.s.y * 0.25f, b.c1, r * std::cos(a), r * std::sin(a));
         }
       }},
      // The tip points to -z and the crust runs along the wide end. The unit triangle has its tip
      // at +x, half a unit out, and its flat side a quarter unit behind its centre.
      {"pizza_slice", [](LookBuilder& b) {
         const float length = b.s.z * 0.9f, width = b.s.x;
         const float centre = -b.s.z * 0.45f + length * 2.0f / 3.0f;
         b.Part(Shape::Triangle, {0, b.s.y * 0.35f, centre}, {length / 0.75f, b.s.y * 0.7f, width / 0.866f}, b.c2,
                {0, 90, 0});
         b.RodX({0, b.s.y * 0.5f, centre + length / 3.0f}, b.s.y * 1.3f, width * 0.95f, b.c0);
         b.Disc(b.s.y * 0.7f, 0.09f, 0.09f, b.s.y * 0.25f, b.c1, 0, centre - length * 0.05f);
         b.Disc(b.s.y * 0.7f, 0.08f, 0.08f, b.s.y * 0.25f, b.c1, width * 0.14f, centre + length * 0.18f);
         b.Disc(b.s.y * 0.7f, 0.07f, 0.07f, b.s.y * 0.25f, b.c1, -width * 0.16f, centre + length * 0.2f);
       }},
      // A whole fish: a plump body, a wide forked tail, a fin along the back, a gill line and an
      // eye near the head at +z.
      {"fish", [](LookBuilder& b) {
         const float w = b.s.x, l = b.s.z, h = b.s.y;
         b.Part(Shape::Sphere, {0, h * 0.5f, l * 0.08f}, {w * 0.86f, h, l * 0.7f}, b.c0);
         b.Part(Shape::Sphere, {w * 0.1f, h * 0.42f, l * 0.1f}, {w * 0.6f, h * 0.8f, l * 0.55f}, b.c1);
         b.Part(Shape::Triangle, {0, h * 0.45f, -l * 0.34f}, {l * 0.32f, h * 0.25f, w * 0.95f}, b.c0, {0, 90, 0});
         b.Part(Shape::Triangle, {0, h * 0.46f, -l * 0.44f}, {l * 0.1f, h * 0.26f, w * 0.5f}, Mix(b.c0, b.c1, 0.6f), {0, -90, 0});
         b.Part(Shape::Sphere, {0, h * 0.9f, 0.0f}, {w * 0.12f, h * 0.25f, l * 0.36f}, Mix(b.c0, b.c2, 0.3f));
         b.Part(Shape::Torus, {0, h * 0.5f, l * 0.26f}, {w * 0.8f, h * 3.0f, l * 0.16f}, Mix(b.c0, b.c2, 0.45f));
         b.Part(Shape::Sphere, {w * 0.2f, h * 0.8f, l * 0.34f}, {0.07f, 0.05f, 0.07f}, Color::White());
         b.Part(Shape::Sphere, {w * 0.22f, h * 0.86f, l * 0.345f}, {0.04f, 0.03f, 0.04f}, b.c2);
         b.Part(Shape::Sphere, {-w * 0.2f, h * 0.8f, l * 0.34f}, {0.07f, 0.05f, 0.07f}, Color::White());
         b.Part(Shape::Sphere, {-w * 0.22f, h * 0.86f, l * 0.345f}, {0.04f, 0.03f, 0.04f}, b.c2);
       }},
      {"drumstick", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.5f, b.s.z * 0.15f}, {b.s.x, b.s.y, b.s.z * 0.65f}, b.c0);
         b.RodZ({0, b.s.y * 0.4f, -b.s.z * 0.3f}, b.s.y * 0.3f, b.s.z * 0.4f, b.c1);
         b.Part(Shape::Sphere, {-0.04f, b.s.y * 0.4f, -b.s.z * 0.47f}, {0.09f, 0.09f, 0.09f}, b.c1);
         b.Part(Shape::Sphere, {0.04f, b.s.y * 0.4f, -b.s.z * 0.47f}, {0.09f, 0.09f, 0.09f}, b.c1);
         b.Dots(b.s.y * 0.95f, b.s.x * 0.25f, 0.05f, b.c2, 4);
       }},
      // A plump golden omelette, ketchup in a zigzag along its back and a little parsley.
      {"omelette", [](LookBuilder& b) {
         const float w = b.s.x, l = b.s.z, h = b.s.y;
         b.Part(Shape::Sphere, {0, h * 0.45f, 0}, {w * 0.98f, h * 1.9f, l * 0.95f}, b.c0);
         b.Part(Shape::Sphere, {w * 0.12f, h * 0.5f, 0}, {w * 0.5f, h * 1.8f, l * 0.8f}, Mix(b.c0, b.c1, 0.35f));
         for (int i = 0; i < 5; ++i) {
           const float z0 = -l * 0.27f + static_cast<float>(i) * l * 0.11f;
           const float x0 = (i % 2 ? 1.0f : -1.0f) * w * 0.18f;
           b.Beads({x0, h * 1.38f, z0}, {-x0, h * 1.38f, z0 + l * 0.11f}, 4, 0.05f, kKetchup, 0.5f);
         }
         b.Dots(h * 1.4f, w * 0.12f, 0.03f, b.c2, 3);
       }},
      // A crescent wound from dough: a fat middle roll, thinner rolls bending round to the horns
      // at +x, darker grooves between them and a shine along each crest.
      {"croissant", [](LookBuilder& b) {
         const float radius = b.s.z * 0.5f;
         const float widths[5] = {0.45f, 0.75f, 1.0f, 0.75f, 0.45f};
         for (int i = 0; i < 5; ++i) {
           const float angle = static_cast<float>(i - 2) * 0.4f;
           const float across = b.s.x * 0.95f * widths[i], high = b.s.y * (0.5f + 0.5f * widths[i]);
           const Vector3 at{radius * (1.0f - std::cos(angle)) - b.s.x * 0.25f + (1.0f - widths[i]) * b.s.x * 0.25f,
                            high * 0.5f, radius * std::sin(angle)};
           const float yaw = angle * engine::Mathf::Rad2Deg;  // each roll lies across the band
           b.Part(Shape::Sphere, at, {across, high, b.s.z * (i == 2 ? 0.34f : 0.3f)}, i % 2 ? Mix(b.c0, b.c1, 0.45f) : b.c0,
                  {0, yaw, 0});
           b.Part(Shape::Sphere, at + Vector3{0, high * 0.36f, 0}, {across * 0.55f, high * 0.25f, b.s.z * 0.14f}, b.c2,
                  {0, yaw, 0});
         }
       }},
      {"chocolate_bar", [](LookBuilder& b) {
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.3f, 0}, {b.s.x, b.s.y * 0.6f, b.s.z}, b.c0);
         for (int i = 0; i < 2; ++i) {
           for (int j = 0; j < 3; ++j) {
             b.Part(Shape::RoundedBox, {(i - 0.5f) * b.s.x * 0.48f, b.s.y * 0.75f, (j - 1.0f) * b.s.z * 0.22f},
                    {b.s.x * 0.42f, b.s.y * 0.3f, b.s.z * 0.19f}, b.c1);
           }
         }
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.5f, -b.s.z * 0.4f}, {b.s.x * 1.04f, b.s.y * 1.04f, b.s.z * 0.22f}, b.c2);
       }},
      // A boiled egg halved lengthwise, cut side up: the egg's own outline, blunt at one end and
      // narrow at the other, its white domed over the sides, and a large cooked yolk with a paler
      // ring: not the flat splash of a fried egg.
      {"egg", [](LookBuilder& b) {
         const float w = b.s.x, l = b.s.z, h = b.s.y;
         b.EggBody(w, l, h * 0.8f, b.c0);
         b.Part(Shape::Sphere, {0, h * 0.8f, l * 0.08f}, {w * 0.62f, h * 0.16f, l * 0.5f}, b.c1);
         b.Part(Shape::Sphere, {0, h * 0.84f, l * 0.1f}, {w * 0.5f, h * 0.3f, l * 0.4f}, Mix(b.c2, Color::White(), 0.35f));
         b.Part(Shape::Sphere, {0, h * 0.9f, l * 0.1f}, {w * 0.38f, h * 0.3f, l * 0.3f}, b.c2);
       }},
      {"egg_half", [](LookBuilder& b) {
         const float w = b.s.x, l = b.s.z, h = b.s.y;
         b.EggBody(w, l, h * 0.85f, b.c0);
         b.Part(Shape::Sphere, {0, h * 0.8f, l * 0.06f}, {w * 0.46f, h * 0.4f, l * 0.38f}, b.c2);
         b.Part(Shape::Sphere, {0, h * 0.86f, l * 0.08f}, {w * 0.36f, h * 0.36f, l * 0.3f}, b.c1);
       }},
      {"bar", [](LookBuilder& b) {
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.5f, 0}, b.s, b.c0);
         b.Dots(b.s.y * 1.0f, b.s.x * 0.3f, 0.05f, b.c1, 7);
         b.Part(Shape::RoundedBox, {0, b.s.y * 0.5f, 0}, {b.s.x * 1.04f, b.s.y * 1.06f, b.s.z * 0.3f}, b.c2);
       }},
      {"cake_whole", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Disc(0, b.s.x, b.s.z, h * 0.4f, b.c0);
         b.Disc(h * 0.4f, b.s.x * 1.01f, b.s.z * 1.01f, h * 0.1f, b.c1);
         b.Disc(h * 0.5f, b.s.x, b.s.z, h * 0.35f, b.c0);
         b.Disc(h * 0.85f, b.s.x * 1.02f, b.s.z * 1.02f, h * 0.08f, b.c1);
         for (int i = 0; i < 6; ++i) {
           const float a = 1.047f * static_cast<float>(i);
           b.Part(Shape::Sphere, {b.s.x * 0.33f * std::cos(a), h * 0.97f, b.s.z * 0.33f * std::sin(a)}, {0.1f, 0.1f, 0.1f}, b.c2);
         }
       }},
      // A wedge cut from a round cake, tip towards -z: sponge and cream in layers on its cut
      // faces, frosting on top and the fruit or decoration at the round back.
      {"cake_slice", [](LookBuilder& b) {
         const float w = b.s.x, l = b.s.z, h = b.s.y;
         const Vector3 turn{0, -90, 0};  // the wedge's tip on its axis, its round side towards +z
         auto layer = [&](float y, float height, Color color, float grow) {
           b.Part(Shape::Wedge, {0, y + height * 0.5f, -l * 0.5f - grow * 0.5f}, {l * 2.0f + grow * 2.0f, height, w * 2.0f + grow * 2.0f},
                  color, turn);
         };
         layer(0, h * 0.3f, b.c0, 0);
         layer(h * 0.3f, h * 0.1f, b.c1, 0.01f);
         layer(h * 0.4f, h * 0.28f, b.c0, 0);
         layer(h * 0.68f, h * 0.12f, b.c1, 0.012f);
         b.Beads({-w * 0.3f, h * 0.86f, l * 0.38f}, {w * 0.3f, h * 0.86f, l * 0.38f}, 5, 0.07f, b.c1);
         b.Part(Shape::Cone, {0, h * 1.02f, l * 0.12f}, {0.13f, 0.14f, 0.13f}, b.c2);
         b.Part(Shape::Sphere, {0, h * 0.95f, l * 0.12f}, {0.13f, 0.08f, 0.13f}, b.c2);
         b.Part(Shape::Sphere, {0.03f, h * 1.1f, l * 0.1f}, {0.04f, 0.02f, 0.03f}, Color::Hex(0x43A047));
       }},
      {"cupcake", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Part(Shape::Cone, {0, h * 0.22f, 0}, {b.s.x * 1.1f, h * 0.44f, b.s.z * 1.1f}, b.c2, {180, 0, 0});
         b.Disc(0, b.s.x * 0.6f, b.s.z * 0.6f, h * 0.44f, b.c2);
         b.Part(Shape::Sphere, {0, h * 0.55f, 0}, {b.s.x, h * 0.35f, b.s.z}, b.c0);
         b.Part(Shape::Sphere, {0, h * 0.72f, 0}, {b.s.x * 0.7f, h * 0.28f, b.s.z * 0.7f}, b.c0);
         b.Part(Shape::Sphere, {0, h * 0.9f, 0}, {0.1f, 0.1f, 0.1f}, engine::Color::Hex(0xE53935));
         b.Dots(h * 0.7f, b.s.x * 0.3f, 0.03f, b.c1, 5);
       }},
      {"waffle", [](LookBuilder& b) {
         b.Heart(0, b.s.x, b.s.y * 0.8f, b.c0);
         for (int i = -2; i <= 2; ++i) {
           b.RodX({0, b.s.y * 0.8f, static_cast<float>(i) * b.s.z * 0.12f}, 0.03f, b.s.x * 0.6f, b.c1);
           b.RodZ({static_cast<float>(i) * b.s.x * 0.12f, b.s.y * 0.8f, 0}, 0.03f, b.s.z * 0.6f, b.c1);
         }
         b.Heart(b.s.y * 0.8f, b.s.x * 0.25f, b.s.y * 0.3f, b.c2);
       }},
      // Two slices of rainbow bread lying side by side: the slice's crust outline with its
      // rounded top, the crumb in three colour bands.
      {"bread_loaf", [](LookBuilder& b) {
         const float w = b.s.x * 0.5f, l = b.s.z, h = b.s.y * 0.45f;
         const Color bands[3] = {b.c0, b.c1, b.c2};
         for (int slice = 0; slice < 2; ++slice) {
           const float x = (slice == 0 ? -0.5f : 0.5f) * w;
           const float y = slice == 0 ? 0.0f : h * 0.5f;
           b.Part(Shape::RoundedBox, {x, y + h * 0.5f, -l * 0.08f}, {w * 0.92f, h, l * 0.72f}, kCrust, {0, slice ? -6.0f : 4.0f, 0});
           b.Part(Shape::Cylinder, {x - w * 0.2f, y + h * 0.5f, l * 0.22f}, {w * 0.5f, h, l * 0.4f}, kCrust);
           b.Part(Shape::Cylinder, {x + w * 0.2f, y + h * 0.5f, l * 0.22f}, {w * 0.5f, h, l * 0.4f}, kCrust);
           for (int band = 0; band < 3; ++band) {
             b.Part(Shape::RoundedBox, {x, y + h * 1.02f, -l * 0.26f + static_cast<float>(band) * l * 0.2f},
                    {w * 0.74f, 0.02f, l * 0.2f}, bands[band], {0, slice ? -6.0f : 4.0f, 0});
           }
         }
       }},
      // A lumpy piece of fried chicken: overlapping rounded lumps with crumbs on top.
      {"nugget", [](LookBuilder& b) {
         const float w = b.s.x, l = b.s.z, h = b.s.y;
         b.Part(Shape::Sphere, {-w * 0.14f, h * 0.45f, -l * 0.05f}, {w * 0.7f, h * 0.9f, l * 0.85f}, b.c0, {0, 20, 0});
         b.Part(Shape::Sphere, {w * 0.18f, h * 0.45f, l * 0.08f}, {w * 0.6f, h * 0.85f, l * 0.8f}, b.c0, {0, -30, 0});
         b.Part(Shape::Sphere, {w * 0.05f, h * 0.5f, -l * 0.25f}, {w * 0.4f, h * 0.7f, l * 0.4f}, b.c1);
         for (int i = 0; i < 9; ++i) {
           const float a = 2.4f * static_cast<float>(i), r = w * (0.08f + 0.03f * static_cast<float>(i % 4));
           b.Part(Shape::Sphere, {r * std::cos(a), h * 0.88f, r * std::sin(a) * 0.8f}, {0.035f, 0.025f, 0.03f},
                  i % 2 ? b.c2 : b.c1);
         }
       }},
      {"candy", [](LookBuilder& b) {
         b.Part(Shape::Sphere, {0, b.s.y * 0.5f, 0}, {b.s.x * 0.5f, b.s.y, b.s.z}, b.c0);
         b.Part(Shape::Cone, {-b.s.x * 0.33f, b.s.y * 0.5f, 0}, {b.s.y * 0.9f, b.s.x * 0.25f, b.s.z * 0.9f}, b.c1, {0, 0, -90});
         b.Part(Shape::Cone, {b.s.x * 0.33f, b.s.y * 0.5f, 0}, {b.s.y * 0.9f, b.s.x * 0.25f, b.s.z * 0.9f}, b.c1, {0, 0, 90});
         b.Part(Shape::Cylinder, {0, b.s.y * 0.5f, 0}, {0.04f, b.s.y * 1.02f, b.s.z * 1.02f}, b.c2, {0, 0, 0});
       }},
      // A juice bottle seen mostly from above: a wide coloured cap, the label standing out as a
      // ring round the body, a striped straw leaning out of the cap and a slice of fruit.
      {"bottle", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Part(Shape::Capsule, {0, h * 0.36f, 0}, {b.s.x, h * 0.72f, b.s.z}, b.c0);
         b.Disc(h * 0.22f, b.s.x * 1.06f, b.s.z * 1.06f, h * 0.3f, b.c1);
         b.Disc(h * 0.68f, b.s.x * 0.55f, b.s.z * 0.55f, h * 0.16f, b.c0);
         b.Disc(h * 0.82f, b.s.x * 0.72f, b.s.z * 0.72f, h * 0.1f, b.c2);
         b.Part(Shape::Capsule, {b.s.x * 0.18f, h * 0.98f, -b.s.z * 0.1f}, {0.035f, h * 0.36f, 0.035f}, b.c1, {-25, 0, -30});
         b.Part(Shape::Capsule, {b.s.x * 0.36f, h * 1.12f, -b.s.z * 0.22f}, {0.037f, h * 0.08f, 0.037f}, b.c2, {-25, 0, -30});
         // A slice of the fruit tipped on the rim, its pale rind outside.
         b.Part(Shape::HalfDisc, {-b.s.x * 0.45f, h * 0.8f, 0}, {0.2f, 0.025f, 0.2f}, b.c1, {0, 180, -50});
         b.Part(Shape::HalfDisc, {-b.s.x * 0.45f, h * 0.805f, 0}, {0.17f, 0.03f, 0.17f}, Mix(b.c0, Color::White(), 0.2f), {0, 180, -50});
       }},
      // A soda bottle: a crimped cap, the neck's rings and shoulder stepping out to a white label
      // that rings the body, and a shine down one side.
      {"soda", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Disc(0, b.s.x, b.s.z, h * 0.6f, b.c0);
         b.Disc(h * 0.2f, b.s.x * 1.08f, b.s.z * 1.08f, h * 0.24f, b.c1);
         b.Part(Shape::Cone, {0, h * 0.72f, 0}, {b.s.x, h * 0.25f, b.s.z}, b.c0);
         b.Disc(h * 0.78f, b.s.x * 0.34f, b.s.z * 0.34f, h * 0.14f, b.c0);
         b.Part(Shape::Torus, {0, h * 0.84f, 0}, {b.s.x * 0.5f, h * 0.12f, b.s.z * 0.5f}, Mix(b.c0, Color::White(), 0.35f));
         b.Disc(h * 0.9f, b.s.x * 0.46f, b.s.z * 0.46f, h * 0.1f, b.c2);
         for (int i = 0; i < 10; ++i) {
           const float a = 0.628f * static_cast<float>(i);
           b.Part(Shape::Sphere, {b.s.x * 0.23f * std::cos(a), h * 0.95f, b.s.z * 0.23f * std::sin(a)}, {0.035f, 0.05f, 0.035f}, b.c2);
         }
         b.Part(Shape::Capsule, {-b.s.x * 0.3f, h * 0.5f, -b.s.z * 0.3f}, {0.03f, h * 0.3f, 0.02f}, Color(1.0f, 1.0f, 1.0f, 1.0f));
       }},
      // A gable-top milk carton: the coloured roof with its white ridge is what shows from above,
      // the label band and the cap from the side.
      {"carton", [](LookBuilder& b) {
         const float h = b.s.y, w = b.s.x, d = b.s.z;
         b.Part(Shape::RoundedBox, {0, h * 0.34f, 0}, {w, h * 0.68f, d}, b.c0);
         b.Part(Shape::RoundedBox, {0, h * 0.36f, 0}, {w * 1.03f, h * 0.34f, d * 1.03f}, b.c1);
         b.Part(Shape::Sphere, {0, h * 0.38f, -d * 0.5f}, {w * 0.4f, h * 0.18f, 0.02f}, b.c2);
         b.Part(Shape::RoundedBox, {-w * 0.25f, h * 0.78f, 0}, {w * 0.64f, 0.035f, d * 0.98f}, b.c1, {0, 0, 36});
         b.Part(Shape::RoundedBox, {w * 0.25f, h * 0.78f, 0}, {w * 0.64f, 0.035f, d * 0.98f}, b.c1, {0, 0, -36});
         b.Part(Shape::RoundedBox, {0, h * 0.93f, 0}, {0.04f, h * 0.1f, d * 1.0f}, b.c0);
         b.Disc(h * 0.8f, 0.08f, 0.08f, h * 0.06f, b.c0, w * 0.24f, -d * 0.18f);
       }},
      {"cup", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Disc(0, b.s.x * 0.85f, b.s.z * 0.85f, h * 0.9f, b.c0);
         b.Disc(h * 0.3f, b.s.x * 0.88f, b.s.z * 0.88f, h * 0.3f, b.c2);
         b.Disc(h * 0.9f, b.s.x, b.s.z, h * 0.1f, b.c1);
       }},
      {"dip", [](LookBuilder& b) {
         const float h = b.s.y;
         b.Disc(0, b.s.x, b.s.z, h * 0.85f, b.c0);
         b.Disc(h * 0.7f, b.s.x * 0.85f, b.s.z * 0.85f, h * 0.22f, b.c1);
         b.Part(Shape::Sphere, {0.03f, h * 0.92f, 0}, {b.s.x * 0.35f, h * 0.2f, b.s.z * 0.3f}, b.c2);
       }},
      {"berry_cluster", [](LookBuilder& b) {
         const float d = b.s.x * 0.4f;
         for (int i = 0; i < 9; ++i) {
           const float a = 2.4f * static_cast<float>(i), r = (i == 0 ? 0.0f : b.s.x * 0.26f);
           const float y = b.s.y * (0.3f + 0.4f * static_cast<float>(i % 3) / 2.0f);
           b.Part(Shape::Sphere, {r * std::cos(a), y, r * std::sin(a)}, {d, d, d}, i % 4 ? b.c0 : b.c2);
         }
         b.Part(Shape::Cone, {0, b.s.y * 0.92f, 0}, {b.s.x * 0.5f, 0.04f, b.s.z * 0.5f}, b.c1);
       }},
  };
  return kinds;
}

}  // namespace content
