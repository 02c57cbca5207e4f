#pragma once
// Painting a decal onto meshes by projecting it straight down: the decal is a square picture of
// half-size `radius` lying flat above the surface, turned by `angle` about the vertical. Every
// texel of the target whose point on a surface lies under the decal, faces up and lies within
// `depth` of the surface point under the decal's centre takes the picture's colour there,
// blended by its alpha times the opacity. Working from the surface to the texture this way, a
// decal that crosses from one face (or chart of the texture) to the next is painted on both.
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <optional>
#include <vector>

namespace engine {

struct Decal {
  const Texture* picture = nullptr;
  float opacity = 1.0f;
  float radius = 0.5f;
  // Degrees, counter-clockwise seen from above; 0 puts the picture's top towards +z.
  float angle = 0.0f;
  Vector3 position{0.0f};
};

// One mesh painted through the target's uvs, placed in the world.
struct PaintSurface {
  const Mesh* mesh = nullptr;
  Matrix4 localToWorld{1.0f};
};

// The highest point of the surfaces on the vertical line through `position`, or none.
std::optional<Vector3> SurfacePointBelow(const std::vector<PaintSurface>& surfaces, Vector3 position);

// The nearest point where the ray meets the surfaces, or none.
std::optional<Vector3> RaycastSurfaces(const std::vector<PaintSurface>& surfaces, const Ray& ray);

// Paints `decal` onto `target` around the surface point `at` (see SurfacePointBelow); returns the
// number of texels that changed. Does not Apply() the texture.
int StampDecal(Texture& target, const std::vector<PaintSurface>& surfaces, const Decal& decal, Vector3 at,
               float depth);

}  // namespace engine
