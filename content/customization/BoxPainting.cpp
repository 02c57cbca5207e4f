#include "content/customization/BoxPainting.h"

#include "engine/core/Engine.h"
#include "engine/facilities/paint/PaintAtlas.h"
#include "engine/facilities/paint/Paintable.h"
#include "engine/facilities/paint/PaintableTexture.h"
#include "engine/render/MeshRenderer.h"
#include "game/customization/LunchBoxPaintable.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/lunchbox/LunchBoxMesh.h"

#include <vector>

namespace content {

std::string BoxPaintSaveName(game::LunchBoxType type) { return "LBPaint_" + game::ToString(type); }

void AddBoxPainting(engine::GameObject& box, bool onlyLoad) {
  std::vector<engine::MeshRenderer*> renderers;
  std::vector<const engine::Mesh*> meshes;
  for (game::LunchBoxMesh* part : box.GetComponentsInChildren<game::LunchBoxMesh>(true)) {
    auto* renderer = part->GetComponent<engine::MeshRenderer>();
    if (part->colorRole == game::LunchBoxColorRole::Unpainted || !renderer || !renderer->GetMesh()) continue;
    renderers.push_back(renderer);
    meshes.push_back(renderer->GetMesh().get());
  }
  const auto unwrapped = engine::UnwrapForPainting(meshes, kBoxPaintTexels);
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
