/*
 * Adds special levels to a day scene by wrapping the hooks that build a level's box and its item
 * setting. The box is still built by the wrapped hook and then receives placement colliders and a
 * target picture. The setting is replaced by a tray with one item per target and a placer whose
 * bounds cover box and tray. Both hooks find the layout through LayoutOf, and a level without one
 * goes to the wrapped hooks alone.
 */
#include "content/special/SpecialLevelHooks.h"

#include "content/boxes/BoxModel.h"
#include "content/special/SpecialLayouts.h"
#include "content/special/SpecialLevelParts.h"
#include "content/special/TargetPicture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/special/SpecialItemsSetting.h"

#include <fmt/format.h>

namespace content {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kPlacerHeight = 1.3f;
// Used between columns and between rows, so the board, the item positions and the placer's bounds
// all follow it.
constexpr float kTraySpacing = 0.48f;
constexpr int kItemsPerRow = 4;
// The tray lies in front of the box, clear of its front wall.
constexpr float kTrayGap = 0.62f;

// Null means "treat as a plain level". That is normal for other level types and logged for a
// special level whose layout is missing.
const SpecialLayout* LayoutOf(const MiniLevelDescription& level) {
  if (level.type != game::MiniLevelType::SpecialLevel) return nullptr;
  const SpecialLayout* layout = SpecialLayouts::Default().Find(level.specialLevelName);
  if (!layout) {
    engine::Log::Error("special level {} has no layout in special_levels.json; played as a plain level",
                       game::ToString(level.specialLevelName));
  }
  return layout;
}

// Without a box model a floor of 2.0 by 1.5 stands in, so the tray can still be placed.
Vector2 FloorOf(game::LunchBoxType type) {
  const BoxModel* model = BoxModels::Default().Find(type);
  return model ? model->inner : Vector2{2.0f, 1.5f};
}

}  // namespace

engine::GameObject* BuildSpecialItemSetting(const SpecialLayout& layout, Vector2 boxFloor, int position,
                                            engine::Transform* parent) {
  engine::World& world = engine::World::Current();
  engine::GameObject* setting = world.CreateGameObject(fmt::format("SpecialSetting_{}", position), parent);
  // The sums below need at least one target. Parsed layouts meet this, as empty layer and target
  // lists are refused.
  const int count = layout.TargetCount();
  // Rounds up: 4 items take one row, 5 take two.
  const int rows = (count + kItemsPerRow - 1) / kItemsPerRow;
  // Depth of row 0, the row farthest from the box; later rows step back towards it. With a floor
  // 1.5 deep and two rows this is -1.85, and the last row lies at -1.37, the gap's distance from
  // the box.
  const float trayFront = -(boxFloor.y * 0.5f + kTrayGap + kTraySpacing * static_cast<float>(rows - 1));

  engine::GameObject* tray = world.CreateGameObject("SpecialItemsTray", setting->GetTransform());
  tray->AddComponent<game::SpecialItemsSetting>();
  tray->GetTransform()->SetLocalPosition({0.0f, 0.0f, trayFront});
  engine::GameObject* board = world.CreateGameObject("TrayBoard", tray->GetTransform());
  const float columns = static_cast<float>(std::min(count, kItemsPerRow));
  // Centres the board under the rows. At 0.08 thick and 0.05 down, its top stays just below the
  // items at y = 0.
  board->GetTransform()->SetLocalPosition({0.0f, -0.05f, kTraySpacing * static_cast<float>(rows - 1) * 0.5f});
  auto* boardRenderer = board->AddComponent<engine::MeshRenderer>();
  boardRenderer->SetMesh(engine::Mesh::SharedRoundedBox(
      {columns * kTraySpacing + 0.2f, 0.08f, static_cast<float>(rows) * kTraySpacing + 0.1f}, 0.06f));
  boardRenderer->SetSharedMaterial(std::make_shared<engine::Material>("SpecialTray", engine::Color::Hex(0xFFF1DC)));

  int index = 0;
  for (const SpecialLayer& layer : layout.layers) {
    for (const SpecialTarget& target : layer.targets) {
      const int row = index / kItemsPerRow, column = index % kItemsPerRow;
      // A short last row is centred by its own count: of 5 items, four stand at x = -0.72, -0.24,
      // 0.24 and 0.72, and the fifth at 0.
      const int inRow = std::min(kItemsPerRow, count - row * kItemsPerRow);
      const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * kTraySpacing;
      BuildSpecialTrayItem(tray->GetTransform(), target.item, layer.code, {x, 0.0f, kTraySpacing * static_cast<float>(row)});
      ++index;
    }
  }
  PlacerBounds bounds;
  // The wider of box and tray decides. A floor 2.0 wide gives 1.0 against 0.96 for four columns,
  // so the bound is 1.3.
  bounds.xPositive = bounds.xNegative = std::max(boxFloor.x * 0.5f, columns * kTraySpacing * 0.5f) + 0.3f;
  bounds.zPositive = boxFloor.y * 0.5f + 0.3f;
  // The bound is a positive distance, so the tray's negative z is flipped: -1.85 gives 2.25.
  bounds.zNegative = -trayFront + 0.4f;
  BuildSpecialItemPlacer(setting->GetTransform(), kPlacerHeight, bounds);
  return setting;
}

DaySceneHooks WithSpecialLevels(DaySceneHooks hooks) {
  DaySceneHooks special;
  special.buildBox = [inner = hooks.buildBox](const MiniLevelDescription& level, int position,
                                              engine::Transform* parent) -> engine::GameObject* {
    // The box must exist before anything can be attached to it. If the wrapped hook is unset or
    // returns null, nothing special is added.
    engine::GameObject* box = inner ? inner(level, position, parent) : nullptr;
    const SpecialLayout* layout = LayoutOf(level);
    if (box && layout) {
      BuildInsideBoxPlacementColliders(*box, *layout);
      BuildTargetPicture(*box, *layout, FloorOf(level.box));
    }
    return box;
  };
  special.buildItemSetting = [inner = hooks.buildItemSetting](const MiniLevelDescription& level, int position,
                                                              engine::Transform* parent) -> engine::GameObject* {
    // Here the wrapped hook is not called for a level with a layout, so its ordinary items do not
    // appear beside the tray.
    if (const SpecialLayout* layout = LayoutOf(level)) return BuildSpecialItemSetting(*layout, FloorOf(level.box), position, parent);
    return inner ? inner(level, position, parent) : nullptr;
  };
  return special;
}

}  // namespace content
