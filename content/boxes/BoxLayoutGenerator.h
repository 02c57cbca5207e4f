#pragma once
// Writes a box model from a compact description: the box's size in cells and its compartments as
// cell rectangles. Every footprint that fits a compartment is tiled across it from its corner, so
// placements of different footprints overlap the way the grid expects (a two_two spot covers four
// one_one spots); dividers run along the compartments' shared edges. The game never calls this:
// it reads the written placements from boxes.json. Tests use it for small fixture boxes.
#include "content/boxes/BoxModel.h"

#include <string>
#include <vector>

namespace content {

struct BoxLayout {
  game::LunchBoxType model = game::LunchBoxType::none;
  int cellsX = 4, cellsZ = 3;
  struct Cells {
    int x = 0, z = 0, w = 1, d = 1;
  };
  std::vector<Cells> compartments;  // empty: one compartment over the whole floor
  std::vector<game::PlacementType> footprints;  // empty: all five
  engine::Color body = engine::Color::Hex(0xF7B2BD);
  engine::Color lid = engine::Color::Hex(0xF48FB1);
  float wallHeight = 0.65f;
  // A stacked model: the compartments of each tray, bottom first (an empty list is one
  // compartment over the whole tray). `compartments` is then unused.
  std::vector<std::vector<Cells>> tiers = {};
};

BoxModel GenerateBoxModel(const BoxLayout& layout, float cellSize = 0.5f);
// The compact descriptions of LunchBox1..LunchBox9 that boxes.json was written from.
std::vector<BoxLayout> GameBoxLayouts();

}  // namespace content
