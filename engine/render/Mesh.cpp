/*
 * Holds the geometry arrays, keeps the bounds in step with the vertices and gives each geometry
 * change a new version. The setters don't compare array sizes, so a mesh may be inconsistent while
 * it is being built; IsValid() is where the arrays are checked against each other.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {
// One counter for all meshes makes versions unique between them, not just within one.
std::uint64_t g_nextVersion = 1;
}

Mesh::Mesh(std::string name) : name_(std::move(name)) { Touch(); }

void Mesh::Touch() { version_ = g_nextVersion++; }

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  Touch();
}

void Mesh::SetUVs(std::vector<Vector2> uvs) {
  uvs_ = std::move(uvs);
  Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Touch();
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices) {
  indices_ = std::move(indices);
  Touch();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size(), Vector3(0.0f));
  // Guards the indexing below; an invalid mesh gets the fallback normal at every vertex.
  if (IsValid()) {
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
      const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
      // Unnormalised: larger triangles weigh more.
      const Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      // The cross product's length is twice the triangle's area: a right triangle with legs of 2
      // adds length 4, one with legs of 1 adds 1.
      normals[a] += face;
      normals[b] += face;
      normals[c] += face;
    }
  }
  for (Vector3& n : normals) {
    const float length = glm::length(n);
    // Vertices that no triangle uses, or whose faces cancel out, have no direction to normalise
    // and point up.
    n = length > 1e-12f ? n / length : Vector3(0, 1, 0);
  }
  SetNormals(std::move(normals));
}

bool Mesh::IsValid() const {
  const std::size_t count = vertices_.size();
  if (indices_.size() % 3 != 0) return false;
  if (!normals_.empty() && normals_.size() != count) return false;
  if (!uvs_.empty() && uvs_.size() != count) return false;
  if (!colors_.empty() && colors_.size() != count) return false;
  for (std::uint32_t index : indices_) {
    if (index >= count) return false;
  }
  return true;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starts at a real vertex, as a zero box would pull the origin into the bounds.
  bounds_ = {vertices_.front(), vertices_.front()};
  for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

}  // namespace engine
