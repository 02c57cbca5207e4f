/*
 * Builds the exit question as a hidden panel on its own canvas and hands it to the detector that
 * watches for the back key. The detector sits on the root object and the view on the panel below
 * it. The view receives its three buttons as references, and no click handler is attached here, so
 * what a press does is left to the view.
 */
#include "content/ui/ExitDialog.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetization/ExitDetector.h"
#include "game/monetization/ExitView.h"

namespace content {

namespace palette = popup::palette;

game::ExitDetector* BuildExitDialog(engine::Transform* persistent) {
  engine::GameObject* root = engine::World::Current().CreateGameObject("ExitDetector", persistent);
  auto* detector = root->AddComponent<game::ExitDetector>();
  engine::Canvas* canvas = screens::MakeScreenCanvas("ExitDialogCanvas", root->GetTransform(), screens::kExitDialogOrder);

  engine::GameObject* panel = screens::MakeScreenPanel(kExitDialogName, canvas->GetTransform());
  auto* view = panel->AddComponent<game::ExitView>();
  popup::Cover("Dim", panel->GetTransform(), palette::Dim);
  engine::Transform* card =
      popup::Panel("Card", panel->GetTransform(), {0.0f, 40.0f}, {820.0f, 620.0f}, palette::Peach, 72.0f)->GetTransform();
  popup::Panel("CardInner", card, {0.0f, -30.0f}, {760.0f, 500.0f}, palette::Cream, 56.0f);
  popup::Panel("Ribbon", card, {0.0f, 290.0f}, {520.0f, 140.0f}, palette::Lavender, 70.0f);
  popup::Title("Title", card, "退出游戏", {0.0f, 292.0f}, {520.0f, 140.0f}, 76);
  popup::Label("Message", card, "确定要退出游戏吗？", {0.0f, 110.0f}, {720.0f, 90.0f}, 44, palette::Cocoa,
               true);
  view->cancelBtn =
      popup::MakeButton(kExitDialogCancelButtonName, card, "再玩一会", {0.0f, -60.0f}, {460.0f, 140.0f}, palette::Rose);
  view->exitBtn =
      popup::MakeButton(kExitDialogExitButtonName, card, "退出", {0.0f, -220.0f}, {460.0f, 110.0f}, palette::Grey);
  view->closeBtn =
      popup::CloseButton(kExitDialogCloseButtonName, card, {350.0f, 270.0f}, palette::Rose);
  // Hidden once the view has its buttons. The detector is on the root, outside this panel, so it
  // stays active while the dialog is closed and can still bring it up.
  panel->SetActive(false);
  detector->exitPopup = view;
  return detector;
}

}  // namespace content
