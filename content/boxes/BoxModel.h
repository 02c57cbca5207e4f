#pragma once
// A lunch-box model as authored data: its inner floor, walls, compartments, dividers and every
// placement with its anchor points. Read from content/boxes/boxes.json and checked on load; a
// mistake names the file, the box and the field.
#include "engine/core/Engine.h"
#include "game/lunchbox/LunchBoxType.h"
#include "game/placement/PlacementType.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

// Positions are on the floor plane (x, z) in world units, relative to the box's centre; the floor's
// top is at y = 0.
// A stacked model repeats the floor once per tray: each compartment, divider and placement names
// its tray (1 = the bottom one); a model of one floor leaves them all at 0.
struct BoxCompartment {
  engine::Vector2 min{0.0f}, max{0.0f};
  int layer = 0;
  engine::Vector2 Center() const { return (min + max) * 0.5f; }
  engine::Vector2 Size() const { return max - min; }
};

struct BoxDivider {
  engine::Vector2 from{0.0f}, to{0.0f};  // along x or along z
  int layer = 0;
};

struct BoxPlacement {
  game::PlacementType type = game::PlacementType::none;
  int compartment = 0;
  engine::Vector2 center{0.0f};
  engine::Vector2 size{0.0f};
  std::vector<engine::Vector2> anchors;  // one per covered cell
  int layer = 0;
};

struct BoxModel {
  game::LunchBoxType model = game::LunchBoxType::none;
  float cellSize = 0.5f;
  engine::Vector2 inner{0.0f};  // floor size inside the walls
  float wallHeight = 0.65f;
  int layers = 0;  // trays of a stacked model; 0 for a box of one floor
  engine::Color body = engine::Color::Hex(0xF7B2BD);
  engine::Color floor = engine::Color::Hex(0xF7E6D5);
  engine::Color lid = engine::Color::Hex(0xF48FB1);
  engine::Color divider = engine::Color::Hex(0xF9C6CF);
  std::vector<BoxCompartment> compartments;
  std::vector<BoxDivider> dividers;
  std::vector<BoxPlacement> placements;
};

class BoxModels {
 public:
  // Far beyond any real box (8 models, up to 3 compartments and 57 placements each, an anchor per
  // covered cell); sizes and positions are in world units.
  static constexpr std::size_t kMaxBoxes = 64;
  static constexpr std::size_t kMaxCompartments = 16;
  static constexpr std::size_t kMaxDividers = 32;
  static constexpr std::size_t kMaxPlacements = 512;
  static constexpr std::size_t kMaxAnchors = 16;
  static constexpr float kMaxExtent = 20.0f;
  static constexpr int kMaxLayers = 4;

  static BoxModels Parse(std::string_view text, const std::string& fileName);
  static BoxModels Load(const std::string& path);
  static const BoxModels& Default();

  const std::vector<BoxModel>& Models() const { return models_; }
  const BoxModel* Find(game::LunchBoxType type) const;
  const std::vector<std::string>& Errors() const { return errors_; }

  static std::string ToJson(const std::vector<BoxModel>& models);

 private:
  std::vector<BoxModel> models_;
  std::vector<std::string> errors_;
};

}  // namespace content
