/*
 * Compares the special levels of a day with the boxes they are played in and returns the mistakes
 * as text. For each target it works out the floor rectangle the turned item covers, then holds
 * that against the walls and the dividers. Checking goes on after a mistake, and an empty result
 * means none was found. Heights are not compared.
 */
#include "content/special/SpecialLevelChecks.h"

#include "content/special/SpecialItemLook.h"

#include <fmt/format.h>

#include <cmath>

namespace content {
namespace {

// Half the floor a target covers along x and z, turned by its yaw.
engine::Vector2 HalfExtent(const SpecialTarget& target) {
  const engine::Vector3 size = ShapeOf(target.item).size;
  // Absolute values keep the extent positive for any yaw. A 0.7 by 0.22 strip has half extents
  // (0.35, 0.11) unturned and (0.11, 0.35) at 90 degrees. The result's y is depth along z.
  const float c = std::abs(std::cos(target.yaw * engine::Mathf::Deg2Rad));
  const float s = std::abs(std::sin(target.yaw * engine::Mathf::Deg2Rad));
  return {(c * size.x + s * size.z) * 0.5f, (s * size.x + c * size.z) * 0.5f};
}

// Whether the target's footprint lies across the divider: an item there would stand on its top.
bool Straddles(const SpecialTarget& target, engine::Vector2 half, const BoxDivider& divider) {
  // A divider's ends may come in either order, so they are sorted per axis first.
  const engine::Vector2 low = glm::min(divider.from, divider.to), high = glm::max(divider.from, divider.to);
  const engine::Vector2 centre{target.at.x, target.at.z};
  constexpr float kMargin = 0.01f;
  // The rectangles must overlap by more than the margin, so merely touching is allowed. For a
  // divider along x = 0, a half width of 0.15 crosses it when centred at 0.1 but not at 0.2.
  return centre.x - half.x < high.x - kMargin && centre.x + half.x > low.x + kMargin &&
         centre.y - half.y < high.y - kMargin && centre.y + half.y > low.y + kMargin;
}

}  // namespace

std::vector<std::string> CheckSpecialLevels(const DayDescription& day, const std::string& fileName,
                                            const SpecialLayouts& layouts, const BoxModels& boxes) {
  // Targets may lean on a wall by this much: the item's own rounded edge.
  constexpr float kTolerance = 0.02f;
  std::vector<std::string> errors;
  for (std::size_t i = 0; i < day.miniLevels.size(); ++i) {
    const MiniLevelDescription& level = day.miniLevels[i];
    if (level.type != game::MiniLevelType::SpecialLevel) continue;
    const std::string where = fmt::format("{}: miniLevels[{}]", fileName, i);
    const SpecialLayout* layout = layouts.Find(level.specialLevelName);
    if (!layout) {
      errors.push_back(fmt::format("{}: field \"specialLevelName\": no layout for \"{}\" in special_levels.json", where,
                                   game::ToString(level.specialLevelName)));
      continue;
    }
    const BoxModel* box = boxes.Find(level.box);
    if (!box) continue;  // the day checks report a missing box model
    for (std::size_t l = 0; l < layout->layers.size(); ++l) {
      for (const SpecialTarget& target : layout->layers[l].targets) {
        const engine::Vector2 half = HalfExtent(target);
        // The inner size is the full width and depth, hence the halves. In a box 2.0 wide the
        // limit is 1.02: a half extent of 0.36 fits at x = 0.65 (1.01) but not at 0.7 (1.06).
        if (std::abs(target.at.x) + half.x > box->inner.x * 0.5f + kTolerance ||
            std::abs(target.at.z) + half.y > box->inner.y * 0.5f + kTolerance) {
          // Layers are counted from 1 in the message, while the index in miniLevels starts at 0.
          errors.push_back(fmt::format("{}: special level {}: layer {}: the {} at ({}, {}) does not fit the floor of {}",
                                       where, game::ToString(layout->name), l + 1, game::ToString(target.item),
                                       target.at.x, target.at.z, game::ToString(level.box)));
        }
        for (const BoxDivider& divider : box->dividers) {
          if (!Straddles(target, half, divider)) continue;
          errors.push_back(fmt::format("{}: special level {}: layer {}: the {} at ({}, {}) lies across a divider of {}",
                                       where, game::ToString(layout->name), l + 1, game::ToString(target.item),
                                       target.at.x, target.at.z, game::ToString(level.box)));
          // One divider is enough to reject the target, so it gets a single line here even if it
          // crosses several.
          break;
        }
      }
    }
  }
  return errors;
}

}  // namespace content
