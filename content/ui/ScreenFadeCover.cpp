#include "content/ui/ScreenFadeCover.h"

#include "content/ui/CanvasGroupFadePart.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/facilities/Feedback.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/ScreenFader.h"

namespace content {

game::ScreenFader* BuildScreenFader(engine::Transform* parent) {
  engine::World& world = engine::World::Current();
  engine::GameObject* root = world.CreateGameObject("ScreenFader", parent);
  auto* fader = root->AddComponent<game::ScreenFader>();

  engine::Canvas* canvas = screens::MakeScreenCanvas("ScreenFadeCanvas", root->GetTransform(), screens::kFadeCoverOrder);
  auto* group = canvas->GetGameObject()->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.0f);
  group->SetBlocksRaycasts(false);
  popup::Cover("Cover", canvas->GetTransform(), popup::palette::Cream);
  fader->canvas = canvas->GetGameObject();

  // The feedbacks sit beside the canvas, not in it: the fader switches the canvas off between days.
  auto latestFade = std::make_shared<int>(0);
  auto* show = world.CreateGameObject("Show_FB", root->GetTransform())->AddComponent<engine::Feedback>();
  show->AddPart<CanvasGroupFadePart>(group, 1.0f, kFadeInSeconds, latestFade);
  auto* unshow = world.CreateGameObject("UnShow_FB", root->GetTransform())->AddComponent<engine::Feedback>();
  unshow->AddPart<CanvasGroupFadePart>(group, 0.0f, kFadeOutSeconds, latestFade);
  fader->show_FB = show;
  fader->unshow_FB = unshow;
  return fader;
}

}  // namespace content
