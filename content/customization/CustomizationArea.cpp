/*
 * Assembles the object tree in which boxes are decorated and wires it to one
 * LunchBoxCustomization, the flow. The flow is made first because the builders of the boxes, the
 * stage panels and the back button take a reference to it and fill in its fields or bind buttons
 * to its methods. The boxes, gestures and stage panels start hidden where this is visible here,
 * ready to be shown when their turn comes.
 */
#include "content/customization/CustomizationArea.h"

#include "content/boxes/BoxBuilder.h"
#include "content/boxes/BoxModel.h"
#include "content/customization/BoxDecoration.h"
#include "content/customization/ColorStage.h"
#include "content/customization/CustomizationPanels.h"
#include "content/customization/ShowcaseShelf.h"
#include "content/customization/StickerStage.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/input/TouchGestures.h"
#include "engine/ui/Canvas.h"
#include "game/customization/LunchBoxCustomization.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/placement/Player.h"

namespace content {

namespace {

// Only the first model is the player's from the start; the others come with their unlocks.
constexpr game::LunchBoxType kStarterBox = game::LunchBoxType::LunchBox1;

// The flow's list follows the order of the models with one type skipped, so a position in it need
// not match the position in the model list; go by the Type in each box's data instead.
void BuildBoxes(engine::Transform* parent, game::LunchBoxCustomization& flow) {
  for (const BoxModel& model : BoxModels::Default().Models()) {
    if (model.model == game::LunchBoxType::LunchBox9) continue;  // the stacked box is decorated as it is
    engine::GameObject* box = engine::World::Current().CreateGameObject(CustomizationBoxName(model.model), parent);
    BuildBoxShell(*box, model);
    auto* data = box->AddComponent<game::LunchBoxData>();
    data->Type = model.model;
    data->IsdefaultUnlocked = model.model == kStarterBox;
    // Has to come after the shell and the data: the painting step gathers the mesh parts the box
    // has at that moment, and takes the name its stickers are saved under from the data's Type.
    // Passing false lets these boxes take new choices, not just show the saved look.
    AddBoxDecoration(*box, false);
    box->SetActive(false);
    flow.allLunchBoxes.emplace_back(box);
  }
}

void BuildGestures(engine::Transform* parent) {
  engine::GameObject* gestures = engine::World::Current().CreateGameObject(kTouchGesturesName, parent);
  gestures->AddComponent<engine::TouchGestures>();
  // The gestures start switched off; the player below holds the object, so it can be reached while
  // inactive.
  gestures->SetActive(false);
  engine::GameObject* player = engine::World::Current().CreateGameObject("Player", parent);
  player->AddComponent<game::Player>()->touchGesture_Gobj = gestures;
}

}  // namespace

std::string CustomizationBoxName(game::LunchBoxType type) { return "Customize_" + game::ToString(type); }

game::LunchBoxCustomization* BuildCustomizationArea() {
  engine::World& world = engine::World::Current();
  engine::GameObject* root = world.CreateGameObject(kCustomizationName);
  auto* flow = root->AddComponent<game::LunchBoxCustomization>();
  engine::GameObject* boxes = world.CreateGameObject("CustomizationBoxes", root->GetTransform());
  BuildBoxes(boxes->GetTransform(), *flow);
  BuildShowcaseShelf(root->GetTransform());
  BuildGestures(root->GetTransform());

  engine::Canvas* canvas = screens::MakeScreenCanvas("CustomizationCanvas", root->GetTransform(), kCustomizationCanvasOrder);
  engine::Transform* ui = canvas->GetTransform();
  // The flow keeps the panel each builder returns, which is its handle for switching between the
  // stages.
  flow->selectLunchBox_Gobj = BuildBoxChooserPanel(ui, *flow);
  flow->LunchBoxColorSelector_Gobj = BuildColorStage(ui, *flow);
  flow->placeStickers_Gobj = BuildStickerStage(ui, *flow);
  BuildStageBar(ui);
  BuildBackButton(ui, *flow);
  return flow;
}

}  // namespace content
