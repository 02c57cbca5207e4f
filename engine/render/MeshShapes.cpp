// The procedural shapes of Mesh. Round shapes are lathes: a profile in the (radius, y) plane
// turned about the y axis. A profile runs so that its outward side is on its right (bottom centre,
// out, up, top centre), which keeps every triangle wound outward.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {
namespace {

constexpr float kTau = 2.0f * Mathf::PI;

struct MeshData {
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> indices;

  std::uint32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    vertices.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
  }

  std::shared_ptr<Mesh> Finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uvs));
    mesh->SetIndices(std::move(indices));
    return mesh;
  }
};

struct ProfilePoint {
  float radius, y;
  Vector2 normal;  // (radial, y)
};

// One strip of a lathe: consecutive points are joined; strips with a crease between them (a
// cylinder's rim) are separate strips so each side keeps its own normal.
void Lathe(MeshData& data, const std::vector<ProfilePoint>& strip, int segments) {
  std::vector<float> along(strip.size(), 0.0f);
  for (std::size_t j = 1; j < strip.size(); ++j) {
    along[j] = along[j - 1] + std::hypot(strip[j].radius - strip[j - 1].radius, strip[j].y - strip[j - 1].y);
  }
  const float total = along.back() > 0 ? along.back() : 1.0f;
  const auto first = static_cast<std::uint32_t>(data.vertices.size());
  const int ring = segments + 1;  // the seam is doubled so uvs can wrap
  for (std::size_t j = 0; j < strip.size(); ++j) {
    for (int k = 0; k <= segments; ++k) {
      const float angle = kTau * static_cast<float>(k) / static_cast<float>(segments);
      const float c = std::cos(angle), s = std::sin(angle);
      const ProfilePoint& p = strip[j];
      data.AddVertex({p.radius * c, p.y, p.radius * s},
                     glm::normalize(Vector3(p.normal.x * c, p.normal.y, p.normal.x * s)),
                     {static_cast<float>(k) / static_cast<float>(segments), along[j] / total});
    }
  }
  for (std::size_t j = 0; j + 1 < strip.size(); ++j) {
    for (int k = 0; k < segments; ++k) {
      const std::uint32_t b0 = first + static_cast<std::uint32_t>(j * ring + k);
      const std::uint32_t b1 = b0 + 1, t0 = b0 + ring, t1 = t0 + 1;
      // A ring of radius zero (a pole, a tip, a cap's centre) would only add slivers.
      if (strip[j].radius > 0) data.AddTriangle(b0, t0, b1);
      if (strip[j + 1].radius > 0) data.AddTriangle(b1, t0, t1);
    }
  }
}

std::vector<ProfilePoint> Disc(float radius, float y, bool facingUp) {
  const Vector2 normal{0, facingUp ? 1.0f : -1.0f};
  if (facingUp) return {{radius, y, normal}, {0, y, normal}};
  return {{0, y, normal}, {radius, y, normal}};
}

// Quarter-circle steps from -half to -inner and from inner to half, with the flat middle as one
// span: the grid a rounded block needs along one axis.
std::vector<float> BlockCoordinates(float half, float radius, int segments) {
  if (radius <= 0) return {-half, half};
  const float inner = half - radius;
  std::vector<float> coords;
  for (int k = 0; k <= segments; ++k) {
    coords.push_back(-inner - radius * std::cos(Mathf::PI * 0.5f * k / segments));
  }
  for (int k = inner > 1e-6f ? 0 : 1; k <= segments; ++k) {
    coords.push_back(inner + radius * std::sin(Mathf::PI * 0.5f * k / segments));
  }
  return coords;
}

// A box whose edges and corners are rounded by projecting each face's grid onto the box shrunk
// by the radius, pushed back out by the radius along the way it left.
std::shared_ptr<Mesh> Block(std::string name, Vector3 size, float radius, int segments) {
  const Vector3 half = glm::abs(size) * 0.5f;
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  segments = std::max(segments, 1);
  const Vector3 inner = half - Vector3(radius);
  const std::vector<float> coords[3] = {BlockCoordinates(half.x, radius, segments),
                                        BlockCoordinates(half.y, radius, segments),
                                        BlockCoordinates(half.z, radius, segments)};
  MeshData data;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      Vector3 n(0.0f);
      n[axis] = sign;
      const Vector3 u = axis == 1 ? Vector3(1, 0, 0) : glm::cross(Vector3(0, 1, 0), n);
      const Vector3 v = glm::cross(n, u);  // cross(u, v) == n keeps the winding outward
      const int uAxis = u.x != 0 ? 0 : (u.y != 0 ? 1 : 2);
      const int vAxis = v.x != 0 ? 0 : (v.y != 0 ? 1 : 2);
      const std::vector<float>& us = coords[uAxis];
      const std::vector<float>& vs = coords[vAxis];
      const auto first = static_cast<std::uint32_t>(data.vertices.size());
      for (float cv : vs) {
        for (float cu : us) {
          const Vector3 onFace = n * half[axis] + u * cu + v * cv;
          const Vector3 core = glm::clamp(onFace, -inner, inner);
          const Vector3 out = onFace - core;
          const bool rounded = radius > 0 && glm::length(out) > 1e-6f;
          const Vector3 normal = rounded ? glm::normalize(out) : n;
          const Vector3 position = rounded ? core + normal * radius : onFace;
          data.AddVertex(position, normal,
                         {(cu + half[uAxis]) / (2 * half[uAxis]), (cv + half[vAxis]) / (2 * half[vAxis])});
        }
      }
      const auto columns = static_cast<std::uint32_t>(us.size());
      for (std::uint32_t row = 0; row + 1 < vs.size(); ++row) {
        for (std::uint32_t col = 0; col + 1 < columns; ++col) {
          const std::uint32_t p00 = first + row * columns + col, p10 = p00 + 1;
          const std::uint32_t p01 = p00 + columns, p11 = p01 + 1;
          data.AddTriangle(p00, p10, p11);
          data.AddTriangle(p00, p11, p01);
        }
      }
    }
  }
  return data.Finish(std::move(name));
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(Vector3 size) { return Block("Box", size, 0.0f, 1); }

std::shared_ptr<Mesh> Mesh::RoundedBox(Vector3 size, float radius, int segments) {
  return Block("RoundedBox", size, radius, segments);
}

std::shared_ptr<Mesh> Mesh::SharedRoundedBox(Vector3 size, float radius, int segments) {
  static std::map<std::tuple<float, float, float, float, int>, std::shared_ptr<Mesh>> shapes;
  std::shared_ptr<Mesh>& mesh = shapes[{size.x, size.y, size.z, radius, segments}];
  if (!mesh) mesh = RoundedBox(size, radius, segments);
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  MeshData data;
  Lathe(data, Disc(radius, -h, false), segments);
  Lathe(data, {{radius, -h, {1, 0}}, {radius, h, {1, 0}}}, segments);
  Lathe(data, Disc(radius, h, true), segments);
  return data.Finish("Cylinder");
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments) {
  segments = std::max(segments, 3);
  const int rings = std::max(segments / 2, 2);
  std::vector<ProfilePoint> strip;
  for (int j = 0; j <= rings; ++j) {
    const float theta = -Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(j) / static_cast<float>(rings);
    const float c = j == 0 || j == rings ? 0.0f : std::cos(theta);
    strip.push_back({radius * c, radius * std::sin(theta), {c, std::sin(theta)}});
  }
  MeshData data;
  Lathe(data, strip, segments);
  return data.Finish("Sphere");
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const int quarter = std::max(segments / 4, 2);
  const float offset = std::max(height * 0.5f - radius, 0.0f);
  std::vector<ProfilePoint> strip;
  for (int half = 0; half < 2; ++half) {
    const float centre = half == 0 ? -offset : offset;
    for (int j = 0; j <= quarter; ++j) {
      if (half == 1 && j == 0 && offset == 0) continue;  // no body between the hemispheres
      const float step = Mathf::PI * 0.5f * static_cast<float>(j) / static_cast<float>(quarter);
      const float theta = half == 0 ? -Mathf::PI * 0.5f + step : step;
      const bool pole = (half == 0 && j == 0) || (half == 1 && j == quarter);
      const float c = pole ? 0.0f : std::cos(theta);
      strip.push_back({radius * c, centre + radius * std::sin(theta), {c, std::sin(theta)}});
    }
  }
  MeshData data;
  Lathe(data, strip, segments);
  return data.Finish("Capsule");
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  const Vector2 slant = glm::normalize(Vector2(height, radius));
  MeshData data;
  Lathe(data, Disc(radius, -h, false), segments);
  Lathe(data, {{radius, -h, slant}, {0, h, slant}}, segments);
  return data.Finish("Cone");
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
  const float w = width * 0.5f, h = height * 0.5f;
  const Vector3 n(0, 0, -1);
  MeshData data;
  const auto p00 = data.AddVertex({-w, -h, 0}, n, {0, 0});
  const auto p10 = data.AddVertex({w, -h, 0}, n, {1, 0});
  const auto p11 = data.AddVertex({w, h, 0}, n, {1, 1});
  const auto p01 = data.AddVertex({-w, h, 0}, n, {0, 1});
  data.AddTriangle(p00, p11, p10);
  data.AddTriangle(p00, p01, p11);
  return data.Finish("Quad");
}

std::shared_ptr<Mesh> Mesh::Torus(float radius, float tubeRadius, int segments, int sides) {
  segments = std::max(segments, 3);
  sides = std::max(sides, 3);
  std::vector<ProfilePoint> strip;
  // Starting on the inside puts the uv seam where it shows least.
  for (int j = 0; j <= sides; ++j) {
    const float phi = Mathf::PI + kTau * static_cast<float>(j) / static_cast<float>(sides);
    const float c = std::cos(phi), s = std::sin(phi);
    strip.push_back({radius + tubeRadius * c, tubeRadius * s, {c, s}});
  }
  MeshData data;
  Lathe(data, strip, segments);
  return data.Finish("Torus");
}

}  // namespace engine
