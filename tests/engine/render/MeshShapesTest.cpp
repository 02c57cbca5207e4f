/*
 * Builds the stock mesh shapes and checks them against geometry worked out by hand: bounds,
 * enclosed volume, normals, texture coordinates and triangle winding. The main test runs one table
 * of shapes through the same checks, from array sizes to volume, then vertices, then triangles, so
 * a new shape needs just a row with its size and volume. The other tests cover facing and counts,
 * the version number and index checks of an edited mesh, and the reuse of shared rounded boxes.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using engine::Mesh;
using engine::Vector3;
constexpr float kPi = engine::Mathf::PI;

struct ShapeCase {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> build;
  Vector3 size;          // of the bounds
  float volume;          // enclosed, or < 0 for an open surface
  float ringRadius = 0;  // a torus's normals point away from its ring, not its centre
};

// Enclosed volume by the divergence theorem: positive only if every triangle winds outward.
float SignedVolume(const Mesh& mesh) {
  // Each triangle forms a tetrahedron with the origin, of signed volume a . (b x c) / 6. On a
  // closed surface the parts outside the shape cancel, so the sum does not depend on where the
  // origin lies. An open surface has no meaningful result.
  const auto& v = mesh.GetVertices();
  const auto& i = mesh.GetIndices();
  double volume = 0;
  for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
    volume += glm::dot(v[i[t]], glm::cross(v[i[t + 1]], v[i[t + 2]])) / 6.0;
  }
  return static_cast<float>(volume);
}

TEST(MeshShapes, NormalsPointOutwardAndTrianglesAgreeWithThem) {
  // Tube radius r and ring radius R: the torus is 2 * (0.4 + 0.1) = 1 across and 0.2 tall.
  const float r = 0.1f, R = 0.4f;
  // A capsule's height includes its caps: height 3 and radius 0.5 leave a cylinder of 2 plus one
  // whole sphere. A height of 0.2 is less than the two caps need, so the short capsule is expected
  // to be a plain sphere of diameter 1. For the rounded box, taking the radius 0.2 off both ends
  // of each side leaves the inner box 0.6 x 0.2 x 0.4, to which slabs, edge cylinders and corner
  // spheres are added.
  const ShapeCase cases[] = {
      {"box", [] { return Mesh::Box({2, 1, 0.5f}); }, {2, 1, 0.5f}, 1.0f},
      {"rounded box", [] { return Mesh::RoundedBox({1, 0.6f, 0.8f}, 0.2f, 6); }, {1, 0.6f, 0.8f},
       // inner box swept by a sphere of the radius
       0.6f * 0.2f * 0.4f + 2 * 0.2f * (0.6f * 0.2f + 0.2f * 0.4f + 0.6f * 0.4f) +
           kPi * 0.04f * (0.6f + 0.2f + 0.4f) + 4.0f / 3 * kPi * 0.008f},
      {"fully rounded box", [] { return Mesh::RoundedBox({1, 1, 1}, 0.5f, 8); }, {1, 1, 1},
       4.0f / 3 * kPi * 0.125f},
      {"cylinder", [] { return Mesh::Cylinder(0.5f, 2.0f, 48); }, {1, 2, 1}, kPi * 0.25f * 2.0f},
      {"sphere", [] { return Mesh::Sphere(0.5f, 48); }, {1, 1, 1}, 4.0f / 3 * kPi * 0.125f},
      {"capsule", [] { return Mesh::Capsule(0.5f, 3.0f, 48); }, {1, 3, 1},
       kPi * 0.25f * 2.0f + 4.0f / 3 * kPi * 0.125f},
      {"short capsule", [] { return Mesh::Capsule(0.5f, 0.2f, 48); }, {1, 1, 1}, 4.0f / 3 * kPi * 0.125f},
      {"cone", [] { return Mesh::Cone(0.5f, 1.5f, 48); }, {1, 1.5f, 1}, kPi * 0.25f * 1.5f / 3},
      {"torus", [=] { return Mesh::Torus(R, r, 64, 24); }, {2 * (R + r), 2 * r, 2 * (R + r)},
       2 * kPi * kPi * R * r * r, R},
      {"quad", [] { return Mesh::Quad(2, 3); }, {2, 3, 0}, -1},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<Mesh> mesh = c.build();
    ASSERT_TRUE(mesh->IsValid());
    ASSERT_GT(mesh->TriangleCount(), 0);
    // These sizes have to match before the loop below, which indexes normals and UVs by vertex
    // number.
    ASSERT_EQ(mesh->GetNormals().size(), mesh->GetVertices().size());
    ASSERT_EQ(mesh->GetUVs().size(), mesh->GetVertices().size());

    const Vector3 size = mesh->GetBounds().Size();
    EXPECT_NEAR(size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(size.y, c.size.y, 1e-3f);
    EXPECT_NEAR(size.z, c.size.z, 1e-3f);
    EXPECT_NEAR(glm::length(mesh->GetBounds().Center()), 0.0f, 1e-3f);
    if (c.volume > 0) {
      // Flat facets enclose less than the curve they follow: 48 chords in place of a circle lose
      // about 0.3 percent of its area.
      EXPECT_NEAR(SignedVolume(*mesh), c.volume, c.volume * 0.02f);
    }

    int inward = 0, badUv = 0, againstNormals = 0;
    const auto& v = mesh->GetVertices();
    const auto& n = mesh->GetNormals();
    for (std::size_t k = 0; k < v.size(); ++k) {
      EXPECT_NEAR(glm::length(n[k]), 1.0f, 1e-4f);
      Vector3 centre(0.0f);
      // The nearest point on the ring's centre line. A vertex on the inner side at (0.3, 0, 0) has
      // normal (-1, 0, 0): measured from the origin that looks inward, but from (0.4, 0, 0) it
      // points outward.
      if (c.ringRadius > 0) centre = c.ringRadius * glm::normalize(Vector3(v[k].x, 0, v[k].z));
      // Open surfaces are left out: a flat quad's normals are at right angles to the offset from
      // its centre, so the product is 0 and would count as inward.
      if (c.volume > 0 && glm::dot(n[k], v[k] - centre) <= 0) ++inward;
      const engine::Vector2 uv = mesh->GetUVs()[k];
      if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) ++badUv;
    }
    const auto& idx = mesh->GetIndices();
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
      const Vector3 face = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
      EXPECT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << t / 3;
      // Smooth shading gives the corners different normals, so the face is held against their sum.
      if (glm::dot(face, n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]]) <= 0) ++againstNormals;
    }
    EXPECT_EQ(inward, 0);
    EXPECT_EQ(badUv, 0);
    EXPECT_EQ(againstNormals, 0);
  }
}

TEST(MeshShapes, QuadFacesACameraLookingAlongZ) {
  const auto quad = Mesh::Quad();
  for (const Vector3& normal : quad->GetNormals()) EXPECT_EQ(normal, Vector3(0, 0, -1));
  EXPECT_EQ(quad->VertexCount(), 4);
  EXPECT_EQ(quad->TriangleCount(), 2);
  // Six faces with four corners of their own, not eight shared corners, so that each face can have
  // flat normals.
  EXPECT_EQ(Mesh::Box()->VertexCount(), 24);
  EXPECT_EQ(Mesh::Box()->TriangleCount(), 12);
}

TEST(MeshShapes, EditsBumpTheVersionAndBadIndicesAreCaught) {
  Mesh mesh("tri");
  const auto start = mesh.Version();
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh.SetIndices({0, 1, 2});
  EXPECT_GT(mesh.Version(), start);
  mesh.RecalculateNormals();
  // The winding decides the side: (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
  EXPECT_EQ(mesh.GetNormals()[0], Vector3(0, 0, -1));
  EXPECT_TRUE(mesh.IsValid());
  // Index 3 is one past the last of three vertices; the next list is too short to make a triangle.
  mesh.SetIndices({0, 1, 3});
  EXPECT_FALSE(mesh.IsValid());
  mesh.SetIndices({0, 1});
  EXPECT_FALSE(mesh.IsValid());
  // Two meshes with the same edits still differ in version, so an equal version cannot mean
  // another mesh's data.
  EXPECT_NE(Mesh("a").Version(), Mesh("b").Version());
}

}  // namespace

TEST(MeshShapes, ASharedRoundedBoxIsOneMeshPerShape) {
  const auto shared = Mesh::SharedRoundedBox({1, 0.6f, 0.8f}, 0.2f, 3);
  EXPECT_EQ(Mesh::SharedRoundedBox({1, 0.6f, 0.8f}, 0.2f, 3), shared);
  // A separate mesh with equal contents, which shows that sharing changes ownership and not shape.
  const auto own = Mesh::RoundedBox({1, 0.6f, 0.8f}, 0.2f, 3);
  EXPECT_NE(own, shared);
  EXPECT_EQ(shared->GetVertices(), own->GetVertices());
  EXPECT_EQ(shared->GetNormals(), own->GetNormals());
  EXPECT_EQ(shared->GetUVs(), own->GetUVs());
  EXPECT_EQ(shared->GetIndices(), own->GetIndices());
  // One argument differs in each: the z size, the radius, then the last argument.
  for (const auto& other : {Mesh::SharedRoundedBox({1, 0.6f, 0.9f}, 0.2f, 3), Mesh::SharedRoundedBox({1, 0.6f, 0.8f}, 0.1f, 3),
                            Mesh::SharedRoundedBox({1, 0.6f, 0.8f}, 0.2f, 4)}) {
    EXPECT_NE(other, shared);
  }
}
