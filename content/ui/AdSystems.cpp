#include "content/ui/AdSystems.h"

#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/CommonChannelSetting.h"
#include "game/monetization/LumoManager.h"
#include "game/monetization/OriginAdsRect.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/monetization/ZorvMsgItem.h"
#include "game/monetization/ZorvPushItem.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
namespace palette = popup::palette;

// The strip just above the banner and below every pop-up's card: the native ad shown with the
// small panels and pop-ups, and the message ad, take it in turn.
constexpr Vector2 kNativeAdOffset{0.0f, 305.0f};
constexpr Vector2 kNativeAdSize{960.0f, 200.0f};
// Beside the play button, mirroring the daily-reward button, where the start screen has room.
constexpr Vector2 kPushItemOffset{-400.0f, 310.0f};
constexpr Vector2 kPushItemSize{190.0f, 190.0f};

engine::RectTransform* AdArea(const std::string& name, engine::Transform* parent, Vector2 offset, Vector2 size) {
  engine::GameObject* object = engine::CreateUiObject(name, parent);
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  screens::Pin(rect, {0.5f, 0.0f}, offset);
  return rect;
}

// The message ad's own card: the channel draws the ad over it and the card carries the ad's
// text; it stays shrunk to nothing until an ad opens.
game::ZorvMsgItem* BuildMessageItem(engine::Transform* parent) {
  engine::RectTransform* area = AdArea(kMessageItemName, parent, kNativeAdOffset, kNativeAdSize);
  auto* item = area->GetGameObject()->AddComponent<game::ZorvMsgItem>();
  popup::Panel("Card", area->GetTransform(), {}, kNativeAdSize, palette::Cream, 40.0f);
  popup::Panel("Tag", area->GetTransform(), {-kNativeAdSize.x / 2 + 70.0f, kNativeAdSize.y / 2 - 34.0f},
               {110.0f, 48.0f}, Color::Hex(0x7A6A62), 24.0f);
  popup::Label("TagCaption", area->GetTransform(), "广告", {-kNativeAdSize.x / 2 + 70.0f, kNativeAdSize.y / 2 - 34.0f},
               {110.0f, 48.0f}, 30, Color::White(), true);
  item->descTxt = popup::Label("Desc", area->GetTransform(), "", {0.0f, -10.0f}, {880.0f, 120.0f}, 48, palette::Cocoa);
  item->showRect = area;
  item->GetTransform()->SetLocalScale(engine::Vector3(0.0f));
  return item;
}

}  // namespace

game::ZorvAdsManager* BuildAdSystems() {
  engine::World& world = engine::World::Current();
  engine::GameObject* root = world.CreateGameObject("ZorvAdsManager");
  auto* ads = root->AddComponent<game::ZorvAdsManager>();
  engine::Canvas* canvas = screens::MakeScreenCanvas("AdItemsCanvas", root->GetTransform(), screens::kAdPanelsOrder);
  engine::Transform* screen = canvas->GetTransform();

  engine::RectTransform* native = AdArea(kNativeAdRectName, screen, kNativeAdOffset, kNativeAdSize);
  auto* originAds = native->GetGameObject()->AddComponent<game::OriginAdsRect>();
  originAds->realTrans = native;
  ads->originAds = originAds;

  engine::RectTransform* push = AdArea(kPushItemName, screen, kPushItemOffset, kPushItemSize);
  auto* pushItem = push->GetGameObject()->AddComponent<game::ZorvPushItem>();
  pushItem->content = push;
  ads->zorvPushItem = pushItem;

  ads->zorvMsgItem = BuildMessageItem(screen);

  world.CreateGameObject("LumoManager")->AddComponent<game::LumoManager>();
  world.CreateGameObject("AdPlaySequenceSystem")->AddComponent<game::AdPlaySequenceSystem>();
  world.CreateGameObject("CommonChannelSetting")->AddComponent<game::CommonChannelSetting>();
  return ads;
}

}  // namespace content
