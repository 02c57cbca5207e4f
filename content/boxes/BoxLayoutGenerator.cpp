/*
 * Turns a grid description of a lunch box into the measured model that BoxBuilder builds from.
 * GenerateBoxModel fills in the sizes and colours first, then AddFloor runs once for a plain box
 * or once per tray and appends compartments, candidate food spots and dividers to the shared
 * model. Cell indices become positions centred on the floor, and a Vector2's y holds z throughout.
 * GameBoxLayouts supplies the layouts to feed in.
 */
#include "content/boxes/BoxLayoutGenerator.h"

#include <algorithm>
#include <utility>

namespace content {
namespace {

using game::PlacementType;

// Cells along x, then along z, so one_two and two_one differ by a quarter turn. A layout's
// footprints must not list none: its zero size would be the loop step in AddFloor, which would
// then never end.
std::pair<int, int> FootprintCells(PlacementType type) {
  switch (type) {
    case PlacementType::one_one: return {1, 1};
    case PlacementType::one_two: return {1, 2};
    case PlacementType::two_two: return {2, 2};
    case PlacementType::two_three: return {2, 3};
    case PlacementType::two_one: return {2, 1};
    case PlacementType::none: break;
  }
  return {0, 0};
}

const std::vector<PlacementType> kAllFootprints = {PlacementType::one_one, PlacementType::one_two,
                                                   PlacementType::two_one, PlacementType::two_two,
                                                   PlacementType::two_three};

// One floor's compartments, placements and dividers, on tray `layer` (0 for a box of one floor).
void AddFloor(BoxModel& model, const BoxLayout& layout, std::vector<BoxLayout::Cells> compartments, int layer) {
  const float cellSize = model.cellSize;
  // Needs model.inner set beforehand. With 4 cells of size 1 along x, corner 0 lies at -2 and
  // corner 4 at 2.
  const engine::Vector2 origin = -model.inner * 0.5f;  // the floor's (x min, z min) corner
  auto cellCorner = [&](int x, int z) { return origin + engine::Vector2(x * cellSize, z * cellSize); };
  if (compartments.empty()) compartments.push_back({0, 0, layout.cellsX, layout.cellsZ});
  const auto& footprints = layout.footprints.empty() ? kAllFootprints : layout.footprints;
  // Earlier trays' compartments stay in the model, so placement indices count on from here, and
  // the divider scan starts here to keep trays from being compared with each other.
  const std::size_t first = model.compartments.size();

  for (std::size_t k = 0; k < compartments.size(); ++k) {
    const std::size_t c = first + k;
    const BoxLayout::Cells& cells = compartments[k];
    model.compartments.push_back(
        {cellCorner(cells.x, cells.z), cellCorner(cells.x + cells.w, cells.z + cells.d), layer});
    for (PlacementType type : footprints) {
      const auto [fx, fz] = FootprintCells(type);
      // Spots of one type tile without overlap, while different types cover the same cells. A 3 x
      // 2 compartment gets six one_one spots but a single two_two, leaving its last column out,
      // and no two_three, as z has only 2 cells.
      for (int i = 0; i + fx <= cells.w; i += fx) {
        for (int j = 0; j + fz <= cells.d; j += fz) {
          BoxPlacement placement;
          placement.type = type;
          placement.compartment = static_cast<int>(c);
          placement.layer = layer;
          const engine::Vector2 min = cellCorner(cells.x + i, cells.z + j);
          placement.size = {fx * cellSize, fz * cellSize};
          placement.center = min + placement.size * 0.5f;
          for (int a = 0; a < fx; ++a) {
            for (int b = 0; b < fz; ++b) {
              // One anchor at the centre of each covered cell; BoxBuilder makes a placement point
              // from each.
              placement.anchors.push_back(min + engine::Vector2((a + 0.5f) * cellSize, (b + 0.5f) * cellSize));
            }
          }
          model.placements.push_back(std::move(placement));
        }
      }
    }
  }

  // A divider along every edge two compartments of this floor share.
  for (std::size_t a = first; a < model.compartments.size(); ++a) {
    for (std::size_t b = a + 1; b < model.compartments.size(); ++b) {
      const BoxCompartment& p = model.compartments[a];
      const BoxCompartment& q = model.compartments[b];
      auto overlap = [](float lo1, float hi1, float lo2, float hi2) {
        return std::make_pair(std::max(lo1, lo2), std::min(hi1, hi2));
      };
      for (float edge : {p.max.x, p.min.x}) {
        // Exact float comparison works because both edges come from cellCorner with the same
        // integer index.
        if (edge != q.min.x && edge != q.max.x) continue;
        const auto [lo, hi] = overlap(p.min.y, p.max.y, q.min.y, q.max.y);
        // Ranges that merely touch give hi == lo and no divider. In LunchBox4 the first two
        // compartments share the outer edge x = 0, but their z ranges 2..4 and 0..2 meet only at
        // 2.
        if (hi > lo) model.dividers.push_back({{edge, lo}, {edge, hi}, layer});
      }
      for (float edge : {p.max.y, p.min.y}) {
        if (edge != q.min.y && edge != q.max.y) continue;
        const auto [lo, hi] = overlap(p.min.x, p.max.x, q.min.x, q.max.x);
        if (hi > lo) model.dividers.push_back({{lo, edge}, {hi, edge}, layer});
      }
    }
  }
}

}  // namespace

BoxModel GenerateBoxModel(const BoxLayout& layout, float cellSize) {
  BoxModel model;
  model.model = layout.model;
  model.cellSize = cellSize;
  model.inner = {layout.cellsX * cellSize, layout.cellsZ * cellSize};
  model.wallHeight = layout.wallHeight;
  model.body = layout.body;
  model.lid = layout.lid;
  // Dividers are a paler shade of the box itself, so every box keeps one colour family.
  const auto paler = [](float channel) { return channel + (1.0f - channel) * 0.45f; };
  // Each channel moves 45% of the way to white: 0.6 becomes 0.78.
  model.divider = {paler(layout.body.r), paler(layout.body.g), paler(layout.body.b), 1.0f};
  if (layout.tiers.empty()) {
    AddFloor(model, layout, layout.compartments, 0);
    return model;
  }
  // With tiers, layout.compartments is ignored and trays are numbered from 1. BuildBoxModel builds
  // layer 0 alone, so these trays need BuildBoxFloor with their own layer.
  model.layers = static_cast<int>(layout.tiers.size());
  for (std::size_t t = 0; t < layout.tiers.size(); ++t) AddFloor(model, layout, layout.tiers[t], static_cast<int>(t) + 1);
  return model;
}

// Compartments are {x, z, width, depth} in cells and must stay inside the grid without
// overlapping. An empty list means one compartment over the whole floor, so LunchBox9's four trays
// give 1 + 2 + 2 + 2 = 7.
std::vector<BoxLayout> GameBoxLayouts() {
  using game::LunchBoxType;
  using C = BoxLayout::Cells;
  auto hex = [](unsigned v) { return engine::Color::Hex(v); };
  return {
      {LunchBoxType::LunchBox1, 4, 3, {}, {}, hex(0xF7B2BD), hex(0xF48FB1)},
      {LunchBoxType::LunchBox2, 4, 4, {C{0, 0, 2, 4}, C{2, 0, 2, 4}}, {}, hex(0xA5D8FF), hex(0x74C0FC)},
      {LunchBoxType::LunchBox3, 5, 3, {C{0, 0, 3, 3}, C{3, 0, 2, 3}}, {}, hex(0xB2F2BB), hex(0x8CE99A)},
      {LunchBoxType::LunchBox4, 4, 4, {C{0, 2, 4, 2}, C{0, 0, 2, 2}, C{2, 0, 2, 2}}, {}, hex(0xFFE066), hex(0xFCC419)},
      {LunchBoxType::LunchBox5, 6, 3, {C{0, 0, 2, 3}, C{2, 0, 2, 3}, C{4, 0, 2, 3}}, {}, hex(0xD0BFFF), hex(0xB197FC)},
      {LunchBoxType::LunchBox6, 5, 4, {}, {}, hex(0xFFC9C9), hex(0xFFA8A8)},
      {LunchBoxType::LunchBox7, 6, 4, {C{0, 0, 4, 4}, C{4, 0, 2, 4}}, {}, hex(0x99E9F2), hex(0x66D9E8)},
      {LunchBoxType::LunchBox8, 5, 4, {C{0, 0, 2, 4}, C{2, 2, 3, 2}, C{2, 0, 3, 2}}, {}, hex(0xFFD8A8), hex(0xFFC078)},
      // The tiered box: four shallow trays of 3 x 2 cells, each divided its own way.
      {LunchBoxType::LunchBox9, 3, 2, {}, {}, hex(0xE8B4D8), hex(0xC77DBA), 0.45f,
       {{}, {C{0, 0, 2, 2}, C{2, 0, 1, 2}}, {C{0, 0, 3, 1}, C{0, 1, 3, 1}}, {C{0, 0, 1, 2}, C{1, 0, 2, 2}}}},
  };
}

}  // namespace content
