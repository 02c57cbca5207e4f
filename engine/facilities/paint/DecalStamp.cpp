/*
 * Runs three queries over the triangles of placed meshes: the height on a vertical line, the
 * nearest hit of a ray, and the stamping of a decal into a texture. All three share one triangle
 * walk, which moves each triangle into world space and passes over surfaces without a valid mesh.
 * Stamping goes through each triangle's texels in the target, carries every texel centre back to
 * its world point and looks that point up in the picture. Nothing is remembered between calls, so
 * repeated stamps at one place build up.
 */
#include "engine/facilities/paint/DecalStamp.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A surface facing less upwards than this is seen edge-on from above and left unpainted.
constexpr float kMinUpFacing = 0.1f;

struct WorldTriangle {
  Vector3 p[3];
  Vector2 uv[3];
};

// `first` is a position in the index list, not a vertex number. A mesh without uvs gets zeros
// here, so a visitor that needs uvs has to check the flag passed beside the triangle.
WorldTriangle Place(const PaintSurface& surface, std::uint32_t first) {
  const Mesh& mesh = *surface.mesh;
  const auto& vertices = mesh.GetVertices();
  const auto& uvs = mesh.GetUVs();
  const auto& indices = mesh.GetIndices();
  WorldTriangle t;
  for (int k = 0; k < 3; ++k) {
    const std::uint32_t i = indices[first + k];
    t.p[k] = Vector3(surface.localToWorld * Vector4(vertices[i], 1.0f));
    t.uv[k] = uvs.empty() ? Vector2(0.0f) : uvs[i];
  }
  return t;
}

template <typename Visit>
void ForEachTriangle(const std::vector<PaintSurface>& surfaces, Visit&& visit) {
  for (const PaintSurface& surface : surfaces) {
    if (!surface.mesh || !surface.mesh->IsValid()) continue;
    const auto& indices = surface.mesh->GetIndices();
    // The t + 2 bound drops an incomplete triangle at the end: with 7 indices only those starting
    // at 0 and 3 are visited.
    for (std::uint32_t t = 0; t + 2 < indices.size(); t += 3) visit(Place(surface, t), surface.mesh->GetUVs().empty());
  }
}

// Where the vertical line through (x, z) meets the triangle, if it does.
std::optional<float> HeightAt(const WorldTriangle& t, float x, float z) {
  // Seen from above, so the y of these 2D points is the world z.
  const Vector2 a{t.p[0].x, t.p[0].z}, b{t.p[1].x, t.p[1].z}, c{t.p[2].x, t.p[2].z};
  const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  // A triangle standing upright has no footprint, and the weights below would divide by nearly
  // zero.
  if (std::abs(area) < 1e-12f) return std::nullopt;
  const Vector2 q{x, z};
  // Dividing by the signed area makes the weights positive inside for either winding. With a
  // (0,0), b (2,0), c (0,2) and q (0.5,0.5) the area is 4 and w0, w1, w2 are 0.5, 0.25, 0.25;
  // corner heights 0, 4, 8 then give 3.
  const float w1 = ((q.x - a.x) * (c.y - a.y) - (c.x - a.x) * (q.y - a.y)) / area;
  const float w2 = ((b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y)) / area;
  const float w0 = 1.0f - w1 - w2;
  if (w0 < 0 || w1 < 0 || w2 < 0) return std::nullopt;
  return w0 * t.p[0].y + w1 * t.p[1].y + w2 * t.p[2].y;
}

Color Sample(const Texture& picture, Vector2 uv) {
  // Texel centres lie at half positions. In a picture 4 wide, u = 0.5 gives fx = 1.5, an even mix
  // of texels 1 and 2. At u = 0 or 1 a neighbour is -1 or the width, so GetPixel must accept one
  // texel beyond the edge.
  const float fx = uv.x * picture.GetWidth() - 0.5f, fy = uv.y * picture.GetHeight() - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  const Color bottom = Lerp(picture.GetPixel(x0, y0), picture.GetPixel(x0 + 1, y0), tx);
  const Color top = Lerp(picture.GetPixel(x0, y0 + 1), picture.GetPixel(x0 + 1, y0 + 1), tx);
  return Lerp(bottom, top, ty);
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Straight-alpha "over".
void Blend(std::uint8_t* texel, Color source, float alpha) {
  const float destAlpha = texel[3] / 255.0f;
  // Over a blank texel the result is the source colour itself with its alpha. Half over half gives
  // 0.5 + 0.5 * 0.5 = 0.75, and dividing by that keeps the stored colour from darkening.
  const float outAlpha = alpha + destAlpha * (1.0f - alpha);
  if (outAlpha <= 0) return;
  const Vector4 src = source.ToVector();
  for (int c = 0; c < 3; ++c) {
    const float dest = texel[c] / 255.0f;
    texel[c] = Byte((src[c] * alpha + dest * destAlpha * (1.0f - alpha)) / outAlpha);
  }
  texel[3] = Byte(outAlpha);
}

}  // namespace

// The height of `position` plays no part, so a surface above it counts as well.
std::optional<Vector3> SurfacePointBelow(const std::vector<PaintSurface>& surfaces, Vector3 position) {
  std::optional<float> highest;
  ForEachTriangle(surfaces, [&](const WorldTriangle& t, bool) {
    if (auto y = HeightAt(t, position.x, position.z); y && (!highest || *y > *highest)) highest = y;
  });
  if (!highest) return std::nullopt;
  return Vector3(position.x, *highest, position.z);
}

std::optional<Vector3> RaycastSurfaces(const std::vector<PaintSurface>& surfaces, const Ray& ray) {
  std::optional<float> nearest;
  ForEachTriangle(surfaces, [&](const WorldTriangle& t, bool) {
    // Moller-Trumbore, both sides.
    const Vector3 e1 = t.p[1] - t.p[0], e2 = t.p[2] - t.p[0];
    const Vector3 p = glm::cross(ray.direction, e2);
    const float det = glm::dot(e1, p);
    // The ray runs along the triangle's plane. Testing the absolute value keeps triangles seen
    // from behind.
    if (std::abs(det) < 1e-12f) return;
    const Vector3 s = ray.origin - t.p[0];
    const float u = glm::dot(s, p) / det;
    if (u < 0 || u > 1) return;
    const Vector3 q = glm::cross(s, e1);
    const float v = glm::dot(ray.direction, q) / det;
    if (v < 0 || u + v > 1) return;
    const float distance = glm::dot(e2, q) / det;
    // Hits behind the ray's origin are dropped. The distance is counted in lengths of
    // ray.direction.
    if (distance >= 0 && (!nearest || distance < *nearest)) nearest = distance;
  });
  if (!nearest) return std::nullopt;
  return ray.GetPoint(*nearest);
}

int StampDecal(Texture& target, const std::vector<PaintSurface>& surfaces, const Decal& decal, Vector3 at,
               float depth) {
  if (!decal.picture || decal.opacity <= 0 || decal.radius <= 0) return 0;
  const int width = target.GetWidth(), height = target.GetHeight();
  // For radius 0.5 this is 0.70715, just over the corner distance, so the box test below holds for
  // any angle.
  const float reach = decal.radius * 1.4143f;  // the corners of the turned square
  const float angle = decal.angle * Mathf::Deg2Rad;
  const float cosA = std::cos(angle), sinA = std::sin(angle);
  auto& pixels = target.MutablePixels();
  // Each texel takes the decal once per stamp, also where two triangles share its centre.
  std::vector<bool> done(static_cast<std::size_t>(width) * height, false);
  int changed = 0;

  ForEachTriangle(surfaces, [&](const WorldTriangle& t, bool noUvs) {
    if (noUvs) return;
    const Vector3 normal = glm::cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
    const float length = glm::length(normal);
    // The zero length has to be caught before the division. Winding decides which way the normal
    // points; the limit of 0.1 lies about 84 degrees from straight up.
    if (length <= 0 || normal.y / length < kMinUpFacing) return;
    Vector3 lo = glm::min(glm::min(t.p[0], t.p[1]), t.p[2]), hi = glm::max(glm::max(t.p[0], t.p[1]), t.p[2]);
    if (lo.x > at.x + reach || hi.x < at.x - reach || lo.z > at.z + reach || hi.z < at.z - reach) return;
    // Only a coarse test on the whole triangle; a tall one can pass and still have texels out of
    // depth, which are checked one by one below.
    if (lo.y > at.y + depth || hi.y < at.y - depth) return;

    Vector2 px[3];
    for (int k = 0; k < 3; ++k) px[k] = t.uv[k] * Vector2(width, height);
    const float area = (px[1].x - px[0].x) * (px[2].y - px[0].y) - (px[2].x - px[0].x) * (px[1].y - px[0].y);
    if (std::abs(area) < 1e-8f) return;
    // The box is cut to the target, so uvs outside 0..1 are not wrapped round but left unpainted.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({px[0].x, px[1].x, px[2].x}))));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({px[0].x, px[1].x, px[2].x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({px[0].y, px[1].y, px[2].y}))));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({px[0].y, px[1].y, px[2].y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const Vector2 q{x + 0.5f, y + 0.5f};
        const float w1 = ((q.x - px[0].x) * (px[2].y - px[0].y) - (px[2].x - px[0].x) * (q.y - px[0].y)) / area;
        const float w2 = ((px[1].x - px[0].x) * (q.y - px[0].y) - (q.x - px[0].x) * (px[1].y - px[0].y)) / area;
        const float w0 = 1.0f - w1 - w2;
        // A little slack, so that rounding cannot make both triangles on a shared edge miss a
        // texel centre.
        constexpr float kEdge = -1e-4f;
        if (w0 < kEdge || w1 < kEdge || w2 < kEdge) continue;
        const std::size_t index = static_cast<std::size_t>(y) * width + x;
        if (done[index]) continue;
        // The weights found in texel space hold for the world corners too, which turns the texel
        // into a point on the surface.
        const Vector3 p = t.p[0] * w0 + t.p[1] * w1 + t.p[2] * w2;
        if (std::abs(p.y - at.y) > depth) continue;
        // With angle 90 and radius 0.5, a point 0.5 towards -x becomes local (0, 1), the middle of
        // the picture's top edge.
        const float dx = p.x - at.x, dz = p.z - at.z;
        // Into the decal's own frame: turn back by its angle, then scale to -1..1.
        const Vector2 local{(dx * cosA + dz * sinA) / decal.radius, (-dx * sinA + dz * cosA) / decal.radius};
        if (std::abs(local.x) > 1 || std::abs(local.y) > 1) continue;
        const Color colour = Sample(*decal.picture, local * 0.5f + 0.5f);
        const float alpha = colour.a * decal.opacity;
        if (alpha <= 0.002f) continue;
        // Marked only once every test has passed, so a texel refused through one triangle can
        // still be painted through another.
        done[index] = true;
        Blend(&pixels[index * 4], colour, alpha);
        ++changed;
      }
    }
  });
  return changed;
}

}  // namespace engine
