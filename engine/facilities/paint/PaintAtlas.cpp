/*
 * Sorts triangles into charts by the main direction of their normals, searches for the largest
 * scale at which shelf packing fits them all, and rebuilds each mesh with uvs taken from its
 * charts' places. The packing works through pointers into the chart list, so that list must be
 * complete before they are taken. The rebuild combines the chosen scale with the offsets left by
 * the last packing, so both have to belong to the same run.
 */
#include "engine/facilities/paint/PaintAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace engine {
namespace {

struct Chart {
  std::size_t mesh = 0;
  int axis = 0;  // 0 x, 1 y, 2 z
  std::vector<std::uint32_t> triangles;  // first index of each triangle
  // The bounds start inside out, so the first point sets both.
  Vector2 min{std::numeric_limits<float>::max()};
  Vector2 max{std::numeric_limits<float>::lowest()};
  Vector2 offset{0.0f};  // texels, set by the packing
  Vector2 Size() const { return max - min; }
};

// The two coordinates a chart facing along `axis` is laid flat on.
Vector2 Flatten(Vector3 p, int axis) {
  switch (axis) {
    case 0: return {p.z, p.y};
    case 1: return {p.x, p.z};
    default: return {p.x, p.y};
  }
}

// A normal of (0, 0, -2) gives axis 2 and slot 5; slot / 2 gives the axis back. Ties go to x, then
// y, and a triangle without area lands in slot 0.
int FacingSlot(const Vector3& a, const Vector3& b, const Vector3& c) {
  const Vector3 n = glm::cross(b - a, c - a);
  const Vector3 m = glm::abs(n);
  const int axis = m.x >= m.y && m.x >= m.z ? 0 : (m.y >= m.z ? 1 : 2);
  return axis * 2 + (n[axis] < 0 ? 1 : 0);
}

// Shelf packing at `scale` texels per unit; false when the charts do not fit.
bool Pack(std::vector<Chart*>& charts, float scale, int texels, int padding) {
  float x = padding, y = padding, rowHeight = 0;
  for (Chart* chart : charts) {
    const Vector2 size = chart->Size() * scale;
    // On 100 texels with padding 2, two charts of 60x30 go to (2, 2) and (2, 34): the second would
    // need 64 + 60 + 2 = 126 on the first row.
    if (x + size.x + padding > texels) {
      x = padding;
      y += rowHeight + padding;
      rowHeight = 0;
    }
    // Still too wide on a fresh row means the chart can never fit at this scale. The offsets set
    // so far stay behind, so a failed run leaves a mixture.
    if (x + size.x + padding > texels || y + size.y + padding > texels) return false;
    chart->offset = {x, y};
    x += std::ceil(size.x) + padding;
    rowHeight = std::max(rowHeight, std::ceil(size.y));
  }
  return true;
}

}  // namespace

std::vector<std::shared_ptr<Mesh>> UnwrapForPainting(const std::vector<const Mesh*>& meshes, int texels,
                                                     int padding) {
  std::vector<Chart> charts;
  for (std::size_t m = 0; m < meshes.size(); ++m) {
    // Holds positions in `charts`, not pointers, because push_back may move the charts. It starts
    // anew for each mesh, so a chart never spans two.
    std::array<int, 6> slotChart;
    slotChart.fill(-1);
    const auto& vertices = meshes[m]->GetVertices();
    const auto& indices = meshes[m]->GetIndices();
    for (std::uint32_t t = 0; t + 2 < indices.size(); t += 3) {
      const Vector3 a = vertices[indices[t]], b = vertices[indices[t + 1]], c = vertices[indices[t + 2]];
      const int slot = FacingSlot(a, b, c);
      if (slotChart[slot] < 0) {
        slotChart[slot] = static_cast<int>(charts.size());
        charts.push_back(Chart{m, slot / 2, {}});
      }
      Chart& chart = charts[slotChart[slot]];
      chart.triangles.push_back(t);
      for (const Vector3& p : {a, b, c}) {
        chart.min = glm::min(chart.min, Flatten(p, chart.axis));
        chart.max = glm::max(chart.max, Flatten(p, chart.axis));
      }
    }
  }

  std::vector<Chart*> order;
  for (Chart& chart : charts) order.push_back(&chart);
  // Tallest first: the first chart of a row sets its height, and lower ones waste little above
  // them.
  std::sort(order.begin(), order.end(), [](const Chart* a, const Chart* b) { return a->Size().y > b->Size().y; });
  float largest = 0;
  for (const Chart& chart : charts) largest = std::max({largest, chart.Size().x, chart.Size().y});
  // The largest scale at which everything fits, found by halving the interval between one that
  // fits and one that does not.
  float fits = 0, fails = largest > 0 ? texels / largest : 1.0f;
  // The upper end leaves no room for padding: a largest side of 2 on 512 texels gives 256, and the
  // first trial is 128. After 24 halvings the gap is under a ten-millionth of that start.
  for (int i = 0; i < 24; ++i) {
    const float mid = (fits + fails) * 0.5f;
    (Pack(order, mid, texels, padding) ? fits : fails) = mid;
  }
  // The last trial may have failed or used another scale, so the offsets are set again for the
  // scale that is kept.
  Pack(order, fits, texels, padding);

  std::vector<std::shared_ptr<Mesh>> result;
  for (std::size_t m = 0; m < meshes.size(); ++m) {
    const Mesh& source = *meshes[m];
    const auto& vertices = source.GetVertices();
    const auto& normals = source.GetNormals();
    const auto& colors = source.GetColors();
    const auto& indices = source.GetIndices();
    std::vector<Vector3> outVertices, outNormals;
    std::vector<Color> outColors;
    std::vector<Vector2> outUvs;
    std::vector<std::uint32_t> outIndices;
    for (const Chart& chart : charts) {
      if (chart.mesh != m) continue;
      // Vertices are shared within a chart and split between charts, where the uvs jump.
      std::unordered_map<std::uint32_t, std::uint32_t> remap;
      for (std::uint32_t t : chart.triangles) {
        for (int k = 0; k < 3; ++k) {
          const std::uint32_t old = indices[t + k];
          // A new vertex gets the current output count as its number, so the pushes below must add
          // exactly one entry to each list in use.
          auto [it, added] = remap.try_emplace(old, static_cast<std::uint32_t>(outVertices.size()));
          if (added) {
            outVertices.push_back(vertices[old]);
            if (!normals.empty()) outNormals.push_back(normals[old]);
            if (!colors.empty()) outColors.push_back(colors[old]);
            // With offset (2, 2), scale 50 and a point (2, 1) from the chart's corner, the texel
            // is (102, 52); dividing by the side gives the uv.
            const Vector2 texel = chart.offset + (Flatten(vertices[old], chart.axis) - chart.min) * fits;
            outUvs.push_back(texel / static_cast<float>(texels));
          }
          outIndices.push_back(it->second);
        }
      }
    }
    auto mesh = std::make_shared<Mesh>(source.GetName());
    mesh->SetVertices(std::move(outVertices));
    mesh->SetNormals(std::move(outNormals));
    mesh->SetColors(std::move(outColors));
    mesh->SetUVs(std::move(outUvs));
    mesh->SetIndices(std::move(outIndices));
    result.push_back(std::move(mesh));
  }
  return result;
}

}  // namespace engine
