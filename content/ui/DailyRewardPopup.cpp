/*
 * Assembles the daily-reward window in code and wires it to the system that runs it.
 * BuildDailyRewardSystem puts a timer and the system on one root object, hangs the window's canvas
 * below it and works out the panel's height from the number of records. BuildCard makes a card for
 * each item from index 1 on, adds a picture to suit the reward, and writes the widgets it makes
 * into the item and the card component. The finished items then move into the system, and the
 * canvas is switched off last.
 */
#include "content/ui/DailyRewardPopup.h"

#include "content/customization/StickerArt.h"
#include "content/foods/FoodCatalogue.h"
#include "content/ui/CoinArt.h"
#include "content/ui/FoodPicture.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "content/ui/VideoIcon.h"
#include "engine/facilities/DailyRewardTimer.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameTimeController.h"
#include "game/progression/CoinScreenUI.h"
#include "game/progression/DailyRewardCard.h"
#include "game/progression/DailyRewardSystem.h"
#include "game/progression/FlyingCoins.h"
#include "game/ui/ButtonInteractableDisable.h"
#include "game/ui/CanvasLift.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using game::DailyRewardType;
namespace palette = popup::palette;

// Cards are 210 wide on a step of 232, so 22 units lie between neighbours. The highlight frame in
// BuildCard is 22 wider than a card, 11 on each side, and just fills that gap. Four cards span 3 *
// 232 + 210 = 906 units, inside the 940-wide inner panel.
constexpr Vector2 kCardSize{210.0f, 300.0f};
constexpr int kColumns = 4;
constexpr float kColumnStep = 232.0f;
constexpr float kRowStep = 336.0f;
constexpr float kFirstRowY = 330.0f;
constexpr int kFlyingCoinCount = 6;
// Where a card shows what it gives, and how big a food is drawn there.
constexpr Vector2 kPictureCentre{0.0f, 20.0f};
// The plate is 330 units across at full size, so here it comes to 132 and fits the 136-wide hole
// of the card's ring.
constexpr float kFoodPictureScale = 0.4f;

const char* PictureCaption(const DailyRewardRecord& record) {
  switch (record.item.dailyRewardType) {
    case DailyRewardType::Coins: return "";
    case DailyRewardType::Sticker: return "限定贴纸";
    case DailyRewardType::Color: return "新颜色";
    case DailyRewardType::FoodItem: return "新美食";
    case DailyRewardType::none: return "";
  }
  return "";
}

void AddCoinPicture(engine::Transform* card, game::DailyRewardItem& item, game::DailyRewardCard& look) {
  coinart::CoinPile("CoinPile", card, kPictureCentre, 136.0f);
  item.CoinsToReward_Text = popup::Label("Coins", card, std::to_string(item.CoinsToReward), {0.0f, -64.0f},
                                         {200.0f, 50.0f}, 44, palette::Cocoa, true);

  engine::GameObject* fly = engine::CreateUiObject("CollectingCoins", card);
  fly->GetComponent<engine::RectTransform>()->SetSizeDelta(kCardSize);
  auto* coins = fly->AddComponent<game::FlyingCoins>();
  for (int i = 0; i < kFlyingCoinCount; ++i) {
    // Two rows of three: i % 3 gives the column and i / 3 the row. With the extra 10 added, coin 0
    // lands at (-34, 10) and coin 5 at (34, 40).
    const Vector2 scatter{static_cast<float>((i % 3) - 1) * 34.0f, static_cast<float>(i / 3) * 30.0f};
    engine::Image* coin = popup::Panel(fmt::format("FlyingCoin{}", i), fly->GetTransform(), scatter + Vector2(0, 10),
                                       {54.0f, 54.0f}, palette::Gold, 27.0f);
    coins->coins.emplace_back(coin->GetRectTransform());
  }
  fly->SetActive(false);
  look.collectingCoins.emplace_back(coins);
}

// A little lunch box painted in the reward's colour, a drop of the paint on its lid.
void AddColorPicture(engine::Transform* card, Color paint) {
  engine::Transform* box = popup::Group("ColorPicture", card, true);
  popup::Panel("PaintedBody", box, kPictureCentre + Vector2(0.0f, -18.0f), {124.0f, 70.0f}, paint, 18.0f);
  popup::Panel("PaintedLid", box, kPictureCentre + Vector2(0.0f, 24.0f), {134.0f, 30.0f}, popup::Lighter(paint, 0.25f),
               14.0f);
  popup::Panel("PaintShine", box, kPictureCentre + Vector2(-36.0f, -8.0f), {22.0f, 34.0f}, Color(1, 1, 1, 0.45f), 11.0f);
  popup::Disc("PaintDrop", box, kPictureCentre + Vector2(34.0f, 52.0f), 40.0f, paint);
  popup::Disc("PaintDropShine", box, kPictureCentre + Vector2(28.0f, 58.0f), 12.0f, Color(1, 1, 1, 0.6f));
}

// The sticker being given, its own art on the reward's tint.
void AddStickerPicture(engine::Transform* card, const DailyRewardRecord& record) {
  engine::Transform* sticker = popup::Group("StickerPicture", card, true);
  popup::Panel("StickerBacking", sticker, kPictureCentre, {124.0f, 124.0f}, record.tint, 30.0f);
  engine::Image* art = popup::Panel("StickerArt", sticker, kPictureCentre, {116.0f, 116.0f}, Color::White(), 0.0f);
  art->SetSprite(engine::Sprite::Create(StickerPicture(record.item.RewardedSticker)));
  art->SetPreserveAspect(true);
}

// The food itself, drawn as the unlock windows draw it, at a card's size.
void AddFoodPicture(engine::Transform* card, const DailyRewardRecord& record) {
  // Scaling the holder shrinks positions and sizes together, so DrawFoodPicture can keep its
  // full-size numbers. If Find gives null, that function paints with the tint instead.
  engine::GameObject* holder = engine::CreateUiObject("FoodIcon", card);
  holder->GetComponent<engine::RectTransform>()->SetAnchoredPosition(kPictureCentre);
  holder->GetTransform()->SetLocalScale(engine::Vector3(kFoodPictureScale));
  DrawFoodPicture(holder->GetTransform(), FoodCatalogue::Default().Find(record.food), record.tint, {0.0f, 0.0f});
}

// BuildCard sends coin rewards to AddCoinPicture, so their case does nothing here. A reward of
// type none gets no picture and an empty caption.
void AddPicture(engine::Transform* card, const DailyRewardRecord& record) {
  switch (record.item.dailyRewardType) {
    case DailyRewardType::Color: AddColorPicture(card, record.tint); break;
    case DailyRewardType::Sticker: AddStickerPicture(card, record); break;
    case DailyRewardType::FoodItem: AddFoodPicture(card, record); break;
    case DailyRewardType::Coins:
    case DailyRewardType::none: break;
  }
  popup::Label("PictureCaption", card, PictureCaption(record), {0.0f, -64.0f}, {200.0f, 50.0f}, 34, palette::Cocoa,
               true);
}

game::DailyRewardCard* BuildCard(engine::Transform* parent, int index, const DailyRewardRecord& record,
                                 game::DailyRewardItem& item) {
  // Cards count from 1, the grid from 0. Index 6 gives slot 5, so row 1 and column 1: x is (1 -
  // 1.5) * 232 = -116 and y is 330 - 336 = -6. The 1.5 centres exactly four columns, so it has to
  // change along with kColumns.
  const int slot = index - 1;
  const int row = slot / kColumns;
  const int column = slot % kColumns;
  const Vector2 position{(static_cast<float>(column) - 1.5f) * kColumnStep, kFirstRowY - row * kRowStep};

  engine::GameObject* object = engine::CreateUiObject(fmt::format("DailyRewardCard{}", index), parent);
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->SetSizeDelta(kCardSize);
  rect->SetAnchoredPosition(position);
  auto* look = object->AddComponent<game::DailyRewardCard>();
  engine::Transform* card = object->GetTransform();

  // Drawn in creation order: the highlight frame sits behind the card face.
  look->nextReward_Image = popup::Panel("NextReward", card, {0, 0}, kCardSize + Vector2(22.0f), palette::Rose, 40.0f);
  popup::Panel("Face", card, {0, 0}, kCardSize, palette::Cream, 32.0f);
  popup::Label("Day", card, record.caption, {0.0f, 114.0f}, {200.0f, 56.0f}, 36, palette::Cocoa, true);
  // The next card's ring: a whole one, centred on the picture it frames.
  engine::Image* radial = popup::Disc("Radial", card, kPictureCentre, 168.0f, palette::Pink);
  // A disc in the face's colour turns the pink one into a ring 16 units thick. It is the ring's
  // child, so the two hide together, and the picture has to be made afterwards to lie over it.
  popup::Disc("RadialHole", radial->GetTransform(), {0.0f, 0.0f}, 136.0f, palette::Cream);
  look->radial_Image = radial;
  if (item.dailyRewardType == DailyRewardType::Coins) {
    AddCoinPicture(card, item, *look);
  } else {
    AddPicture(card, record);
  }
  // Made after the picture so that it veils it, and before the tick so that the tick stays clear.
  // It is left switched on, unlike the tick, ring and frame below.
  look->white_Image = popup::Panel("White", card, {0, 0}, kCardSize, Color(1, 1, 1, 0.55f), 32.0f);
  engine::Image* tick = popup::Panel("Tick", card, {0.0f, -122.0f}, {170.0f, 52.0f}, palette::Mint, 26.0f);
  popup::Label("TickCaption", tick->GetTransform(), "已领取", {0, 0}, {170.0f, 52.0f}, 32, Color::White(), true);
  look->tick_Image = tick;
  // Until the system says otherwise a card looks like a later one.
  look->tick_Image->GetGameObject()->SetActive(false);
  look->radial_Image->GetGameObject()->SetActive(false);
  look->nextReward_Image->GetGameObject()->SetActive(false);
  return look;
}

// The tap's click comes from the button itself.
engine::Feedback* ButtonFeedback(engine::Button* button) {
  auto* feedback = button->GetGameObject()->AddComponent<engine::Feedback>();
  feedback->AddPart<engine::ScalePunchPart>(button->GetTransform(), engine::Vector3(0.12f), 0.25f);
  return feedback;
}

}  // namespace

game::DailyRewardSystem* BuildDailyRewardSystem(const DailyRewardList& list, engine::Transform* parent) {
  engine::World& world = engine::World::Current();
  engine::GameObject* root = world.CreateGameObject("DailyRewardSystem", parent);
  auto* timer = root->AddComponent<engine::DailyRewardTimer>();
  timer->rewardId = "DailyReward";
  timer->SetTimeSource([] { return std::optional<std::int64_t>(game::GameTimeController::UnixNow()); });
  auto* system = root->AddComponent<game::DailyRewardSystem>();

  engine::Canvas* canvas = popup::MakeCanvas("DailyRewardCanvas", root->GetTransform(), 40);
  engine::Transform* screen = canvas->GetTransform();
  popup::Cover("Dim", screen, palette::Dim);
  // The claimed coins land in the coin counter, which stays above this window's dim while it is up.
  if (auto* counter = engine::FindObjectOfType<game::CoinScreenUI>(true)) {
    // The lookup happens once, during the build: with no counter in the world at that moment, the
    // window gets no lift.
    canvas->GetGameObject()->AddComponent<game::CanvasLift>()->lifted = counter->GetComponentInParent<engine::Canvas>();
  }
  // The panel reaches from its ribbon down to just below the buttons, however many rows it has.
  const int lastRow = std::max(0, static_cast<int>(list.Records().size()) - 2) / kColumns;
  // Entry 0 has no card, so the last slot is size - 2. Eight records end in row 6 / 4 = 1: the
  // rows stop at 330 - 336 - 150 = -156, the countdown sits at -246, the buttons at -396 and the
  // panel's bottom at -546. The cast to int and the max keep an empty list at row 0.
  const float rowsBottom = kFirstRowY - lastRow * kRowStep - kCardSize.y / 2;
  const float countdownY = rowsBottom - 90.0f;
  const float buttonsY = countdownY - 150.0f;
  // The upper edge of the title ribbon, which is centred at 700 and 140 high.
  const float top = 770.0f;
  const float bottom = buttonsY - 150.0f;
  engine::Transform* panel =
      popup::Panel("Panel", screen, {0.0f, (top + bottom) / 2}, {1000.0f, top - bottom}, palette::Peach, 64.0f)
          ->GetTransform();
  // Everything below is placed from the screen's centre line.
  engine::GameObject* content = engine::CreateUiObject("Content", panel);
  // Undoes the panel's own offset. With bottom at -546 the panel is centred on 112, so the content
  // shifts by -112 and y 0 is the screen's middle again, however many rows there are.
  content->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -(top + bottom) / 2});
  panel = content->GetTransform();
  // The height is 140 less and the centre 40 lower, which leaves 110 units of the panel showing
  // above and 30 below.
  popup::Panel("Inner", panel, {0.0f, (top + bottom) / 2 - 40.0f}, {940.0f, top - bottom - 140.0f}, palette::Cream,
               48.0f);
  popup::Panel("TitleRibbon", panel, {0.0f, 700.0f}, {620.0f, 140.0f}, palette::Pink, 70.0f);
  popup::Title("Title", panel, "每日奖励", {0.0f, 700.0f}, {620.0f, 140.0f}, 76);
  popup::Label("Subtitle", panel, "每天回来领取一份礼物", {0.0f, 560.0f}, {900.0f, 70.0f}, 40, palette::Cocoa);

  std::vector<game::DailyRewardItem> items = list.Items();
  // Starts at 1 because entry 0 gets no card. Items and records are read by the same index, so the
  // two lists must run in parallel. BuildCard takes the item by reference and stores the coin
  // label in this local copy.
  for (int i = 1; i < static_cast<int>(items.size()); ++i) {
    items[i].card = BuildCard(panel, i, list.Records()[i], items[i]);
  }

  engine::Image* clock = popup::Panel("Clock", panel, {-300.0f, countdownY}, {70.0f, 70.0f}, palette::Sky, 35.0f);
  clock->SetType(engine::ImageType::Filled);
  clock->SetFillMethod(engine::FillMethod::Radial360);
  clock->SetFillAmount(0.8f);
  system->clock_image = clock;
  engine::Text* countdown =
      popup::Label("NextRewardTime", panel, " 0:00:00", {130.0f, countdownY}, {300.0f, 80.0f}, 52, palette::Rose, true);
  popup::Label("NextRewardCaption", countdown->GetTransform(), "下次奖励", {-260.0f, 0.0f}, {220.0f, 80.0f}, 42,
               palette::Cocoa);
  system->nextRewardTime_text = countdown;

  // This button and the two next-day buttons below share one spot, so they are meant to be shown
  // one at a time. The build leaves this one on and hides the other two.
  engine::Button* claim =
      popup::MakeButton("DailyRewardClaimButton", panel, "领取", {0.0f, buttonsY}, {460.0f, 136.0f}, palette::Rose);
  claim->GetGameObject()->AddComponent<game::ButtonInteractableDisable>();
  claim->onClick.Add(system, &game::DailyRewardSystem::Claim_Button_Clicked);
  system->claim_Button = claim;

  engine::Button* video = popup::MakeButton("DailyRewardNextDayRvButton", panel, "看视频 领取明日奖励",
                                            {0.0f, buttonsY}, {640.0f, 136.0f}, palette::Mint);
  video->onClick.Add(system, &game::DailyRewardSystem::NextDay_Rv_Button_Clicked);
  AddVideoIcon(*video);
  system->nextDay_Rv_Button = video;

  engine::Button* noVideo = popup::MakeButton("DailyRewardNextDayNoRvButton", panel, "视频准备中",
                                              {0.0f, buttonsY}, {640.0f, 136.0f}, palette::Grey);
  noVideo->onClick.Add(system, &game::DailyRewardSystem::NextDay_NoRv_Button_Clicked);
  system->nextDay_Rv_Button->GetGameObject()->SetActive(false);
  noVideo->GetGameObject()->SetActive(false);
  system->nextDay_NoRv_Button = noVideo;
  system->adNotReady_FB = ButtonFeedback(noVideo);

  engine::Button* back =
      popup::CloseButton("DailyRewardBackButton", panel, {440.0f, 720.0f}, palette::Rose);
  back->onClick.Add(system, &game::DailyRewardSystem::BackButton_Clicked);
  system->backButtonClick_FB = ButtonFeedback(back);

  // Where the claimed coins fly: the corner of the coin counter.
  // Where the claimed coins fly: over the coin counter's icon in the top-left corner.
  engine::Image* target = popup::Panel("CoinsTarget", screen, {0.0f, 0.0f}, {92.0f, 92.0f}, Color::Clear(), 0.0f);
  // Parented to the screen and not to the panel, so the number of rows does not move it. Its
  // colour is clear: it marks a place and draws nothing.
  screens::Pin(target, {0.0f, 1.0f}, {95.0f, -107.0f});
  system->CoinsAnimDesRef = target;

  // Has to follow the loop that fills in cards and labels; moved sooner, the system would hold
  // entries without them.
  system->dailyRewardItems = std::move(items);
  system->canvas = canvas->GetGameObject();
  // The timer and the system sit on the root, outside this canvas, so hiding the window does not
  // switch them off.
  canvas->GetGameObject()->SetActive(false);
  return system;
}

}  // namespace content
