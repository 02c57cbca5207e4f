/*
 * Gives a box the component that colours it from the shared colour asset, then its painting parts,
 * passing the same `onlyLoad` choice to both.
 */
#include "content/customization/BoxDecoration.h"

#include "content/customization/BoxColors.h"
#include "content/customization/BoxPainting.h"
#include "engine/core/Engine.h"
#include "game/customization/LunchBoxColorUpdate.h"

namespace content {

void AddBoxDecoration(engine::GameObject& box, bool onlyLoad) {
  auto* colors = box.AddComponent<game::LunchBoxColorUpdate>();
  colors->colorData = DefaultBoxColorData();
  colors->updateOnlyOnEnable = onlyLoad;
  AddBoxPainting(box, onlyLoad);
}

}  // namespace content
