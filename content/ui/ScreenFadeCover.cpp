#include "content/ui/ScreenFadeCover.h"

#include "content/ui/CanvasGroupFadePart.h"
#include "content/ui/CoverTintPart.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/facilities/Feedback.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/LevelManager.h"
#include "game/core/ScreenFader.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/DailyRewardSystem.h"

namespace content {
namespace {

// A cover shown once a box's pop-ups have closed leads, on the level that opens with the daily
// reward, straight into that pop-up.
bool DailyRewardComesNext() {
  const game::DailyRewardSystem* rewards = game::DailyRewardSystem::InstanceIfAny();
  return rewards && rewards->rewardAvailable && !rewards->PopUpOpened &&
         engine::PlayerPrefs::GetInt(game::SimpleSaveSystem::s_GlobalLvlNumber_Key, 1) ==
             game::LevelManager::kDailyRewardLevel;
}

}  // namespace

game::ScreenFader* BuildScreenFader(engine::Transform* parent) {
  engine::World& world = engine::World::Current();
  engine::GameObject* root = world.CreateGameObject("ScreenFader", parent);
  auto* fader = root->AddComponent<game::ScreenFader>();

  engine::Canvas* canvas = screens::MakeScreenCanvas("ScreenFadeCanvas", root->GetTransform(), screens::kFadeCoverOrder);
  auto* group = canvas->GetGameObject()->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.0f);
  group->SetBlocksRaycasts(false);
  engine::Image* cover = popup::Cover("Cover", canvas->GetTransform(), popup::palette::Cream);
  fader->canvas = canvas->GetGameObject();

  // The feedbacks sit beside the canvas, not in it: the fader switches the canvas off between days.
  auto latestFade = std::make_shared<int>(0);
  auto* show = world.CreateGameObject("Show_FB", root->GetTransform())->AddComponent<engine::Feedback>();
  show->AddPart<CoverTintPart>(cover, popup::palette::Cream, kCoverBeforePopUp, DailyRewardComesNext);
  show->AddPart<CanvasGroupFadePart>(group, 1.0f, kFadeInSeconds, latestFade);
  auto* unshow = world.CreateGameObject("UnShow_FB", root->GetTransform())->AddComponent<engine::Feedback>();
  unshow->AddPart<CanvasGroupFadePart>(group, 0.0f, kFadeOutSeconds, latestFade);
  fader->show_FB = show;
  fader->unshow_FB = unshow;
  return fader;
}

}  // namespace content
