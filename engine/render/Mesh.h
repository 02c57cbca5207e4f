#pragma once
// Triangles with per-vertex normals, uvs and colours, shared between renderers through
// shared_ptr. Triangles are wound so that cross(b - a, c - a) points out of the surface, which a
// camera's view (see Camera::ViewMatrix) shows clockwise: the backend culls with front = CW.
// Every change bumps Version() so the backend knows to upload the mesh again.
#include "engine/math/Math.h"
#include "engine/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mesh {
 public:
  explicit Mesh(std::string name = "");

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<Vector3>& GetVertices() const { return vertices_; }
  const std::vector<Vector3>& GetNormals() const { return normals_; }
  const std::vector<Vector2>& GetUVs() const { return uvs_; }
  const std::vector<Color>& GetColors() const { return colors_; }
  const std::vector<std::uint32_t>& GetIndices() const { return indices_; }
  // Normals, uvs and colours are either empty (colours then read as white) or one per vertex;
  // bounds follow the vertices.
  void SetVertices(std::vector<Vector3> vertices);
  void SetNormals(std::vector<Vector3> normals);
  void SetUVs(std::vector<Vector2> uvs);
  void SetColors(std::vector<Color> colors);
  void SetIndices(std::vector<std::uint32_t> indices);
  // Smooth normals from the triangles (area weighted), for meshes built from positions only.
  void RecalculateNormals();

  const Bounds& GetBounds() const { return bounds_; }
  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
  // Whole triangles, indices within the vertices, attributes one per vertex or absent: what the
  // backend checks before it uploads, so a half-built mesh is skipped rather than read past.
  bool IsValid() const;
  // Unique across all meshes, so a backend cache keyed by address cannot mistake a new mesh for
  // a freed one.
  std::uint64_t Version() const { return version_; }

  // Procedural shapes, centred on the origin, with outward normals and uvs. Round shapes stand on
  // the y axis.
  static std::shared_ptr<Mesh> Box(Vector3 size = {1, 1, 1});
  static std::shared_ptr<Mesh> RoundedBox(Vector3 size, float radius, int segments = 4);
  // The same shape, made once per process and shared by every caller that asks for it, for the
  // many identical parts that scenes build on every load (and upload once): never edit it.
  static std::shared_ptr<Mesh> SharedRoundedBox(Vector3 size, float radius, int segments = 4);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24);
  // Height includes both hemispheres (never less than the diameter).
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
  // Base at -height/2, tip at +height/2.
  static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
  // In the xy plane, facing -z (towards a camera that looks along +z).
  static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
  // A ring around the y axis.
  static std::shared_ptr<Mesh> Torus(float radius = 0.5f, float tubeRadius = 0.15f, int segments = 32,
                                     int sides = 12);

 private:
  void Touch();
  void RecalculateBounds();

  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
