#include "content/customization/BoxPainting.h"

#include "engine/core/Engine.h"
#include "engine/facilities/paint/PaintAtlas.h"
#include "engine/facilities/paint/Paintable.h"
#include "engine/facilities/paint/PaintableTexture.h"
#include "engine/render/MeshRenderer.h"
#include "game/customization/LunchBoxPaintable.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/lunchbox/LunchBoxMesh.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace content {

namespace {

// Every box of a model is built from the same shared part meshes on every load (in the levels,
// the customisation corner and on the shelf), so the painting layout of those parts is worked
// out once and shared as well. Keyed by the parts' versions, which any edit changes and no other
// mesh ever takes; a layout whose parts are all gone (parts made for one box alone) is dropped
// when the next new layout is made, so those do not pile up.
std::vector<std::shared_ptr<engine::Mesh>> UnwrappedParts(const std::vector<std::shared_ptr<engine::Mesh>>& parts) {
  struct Layout {
    std::vector<std::weak_ptr<engine::Mesh>> parts;
    std::vector<std::shared_ptr<engine::Mesh>> unwrapped;
  };
  static std::map<std::vector<std::uint64_t>, Layout> layouts;
  std::vector<std::uint64_t> key;
  for (const auto& part : parts) key.push_back(part->Version());
  if (const auto found = layouts.find(key); found != layouts.end()) return found->second.unwrapped;

  std::erase_if(layouts, [](const auto& entry) {
    const auto& kept = entry.second.parts;
    return std::all_of(kept.begin(), kept.end(), [](const auto& part) { return part.expired(); });
  });
  std::vector<const engine::Mesh*> meshes;
  for (const auto& part : parts) meshes.push_back(part.get());
  Layout layout{{parts.begin(), parts.end()}, engine::UnwrapForPainting(meshes, kBoxPaintTexels)};
  return layouts.emplace(std::move(key), std::move(layout)).first->second.unwrapped;
}

}  // namespace

std::string BoxPaintSaveName(game::LunchBoxType type) { return "LBPaint_" + game::ToString(type); }

void AddBoxPainting(engine::GameObject& box, bool onlyLoad) {
  std::vector<engine::MeshRenderer*> renderers;
  std::vector<std::shared_ptr<engine::Mesh>> meshes;
  for (game::LunchBoxMesh* part : box.GetComponentsInChildren<game::LunchBoxMesh>(true)) {
    auto* renderer = part->GetComponent<engine::MeshRenderer>();
    if (part->colorRole == game::LunchBoxColorRole::Unpainted || !renderer || !renderer->GetMesh()) continue;
    renderers.push_back(renderer);
    meshes.push_back(renderer->GetMesh());
  }
  const auto unwrapped = UnwrappedParts(meshes);
  for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetMesh(unwrapped[i]);

  // The texture first: a box that is already awake shows it as soon as its Paintable is added.
  auto* texture = box.AddComponent<engine::PaintableTexture>();
  texture->size = kBoxPaintTexels;
  auto* data = box.GetComponent<game::LunchBoxData>();
  if (data) texture->saveName = BoxPaintSaveName(data->Type);
  auto* paintable = box.AddComponent<engine::Paintable>();
  paintable->acceptsPaint = !onlyLoad;
  for (engine::MeshRenderer* renderer : renderers) paintable->AddSurface(renderer);
  auto* painted = box.AddComponent<game::LunchBoxPaintable>();
  painted->onlyLoad = onlyLoad;
  painted->paintable = paintable;
  painted->lunchBoxData_parent_ref = data;
}

}  // namespace content
