#pragma once
// The special levels as authored in special_levels.json: for each, its layers of targets from
// the bottom up, each target the kind of item it waits for and where it sits in the box (x and z
// on the box floor, y its underside above the floor). The day file names the box it is played in.
#include "game/core/MiniLevelState.h"
#include "game/special/SpecialItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct SpecialTarget {
  game::SpecialItemType item = game::SpecialItemType::none;
  engine::Vector3 at{0.0f};
  float yaw = 0.0f;  // degrees about the vertical
};

struct SpecialLayer {
  int code = 0;
  std::vector<SpecialTarget> targets;
};

struct SpecialLayout {
  game::SpecialLevelName name = game::SpecialLevelName::none;
  std::string caption;  // shown over the target picture
  std::vector<SpecialLayer> layers;

  int TargetCount() const;
};

class SpecialLayouts {
 public:
  static constexpr std::size_t kMaxLayers = 6;
  static constexpr std::size_t kMaxTargetsPerLayer = 8;
  // Targets sit inside the largest box floor and below its lid.
  static constexpr float kMaxOffset = 1.5f;
  static constexpr float kMaxHeight = 0.6f;

  // content/special/special_levels.json, read once; mistakes are logged.
  static const SpecialLayouts& Default();

  // Faulty levels are left out, each mistake noted with the file, the level and the field.
  void Parse(std::string_view text, const std::string& fileName);
  const SpecialLayout* Find(game::SpecialLevelName name) const;
  const std::vector<SpecialLayout>& Layouts() const { return layouts_; }
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  std::vector<SpecialLayout> layouts_;
  std::vector<std::string> errors_;
};

}  // namespace content
