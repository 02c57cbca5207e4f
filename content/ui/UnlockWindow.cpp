/*
 * Assembles the hidden pop-up for one unlock record out of flat shapes, labels, buttons, animators
 * and feedback parts. The entry point lays down the panel, then passes a Layout through the
 * builder steps, which create named groups under the panel and store their objects in the window's
 * Unlockable. The groups overlap in the same area, so their starting visibility decides what is
 * seen until other code switches them through those stored pointers. The regular item group must
 * exist before its picture and effects are filled in, and the mystery halo before the bar that
 * lights it. Timing comes from a reveal animation, whose events call the item component.
 */
#include "content/ui/UnlockWindow.h"

#include "content/foods/FoodCatalogue.h"
#include "content/ui/CharacterFaces.h"
#include "content/ui/FoodPicture.h"
#include "content/ui/PopupKit.h"
#include "content/ui/VideoIcon.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SetActivePart.h"
#include "engine/facilities/SoundPart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MiniLevelState.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/progression/Unlockable.h"
#include "game/progression/UnlockableFoodItem.h"
#include "game/progression/UnlockableLunchBox.h"
#include "game/progression/UnlockableProgressBar.h"
#include "game/progression/UnlockableSpecialCharacter.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using game::UnlockableItemType;
namespace palette = popup::palette;

// Positions are offsets from the panel's centre, with y growing upwards. The rows are packed
// closely: the bar's track ends at -326 and the main button begins at -352; that button ends at
// -488 and the 92 high skip button begins at -499. Moving or enlarging one row means checking its
// neighbours.
constexpr Vector2 kPictureCentre{0.0f, 150.0f};
constexpr float kCaptionY = -120.0f;
constexpr float kBarY = -280.0f;
constexpr Vector2 kBarSize{620.0f, 76.0f};
constexpr float kMainButtonY = -420.0f;
constexpr float kSkipButtonY = -545.0f;
constexpr Color kSkipColor = Color::Hex(0xD9A38E);

using popup::Group;
using popup::Lighter;

engine::Image* Circle(const std::string& name, Transform* parent, Vector2 position, float diameter, Color color) {
  return popup::Disc(name, parent, position, diameter, color);
}

// Soft rings of light behind a revealed item.
void Glow(Transform* parent, Color color) {
  // The outer ring is mixed further towards white than the inner one, so the light fades outwards.
  Circle("GlowOuter", parent, kPictureCentre, 470.0f, Lighter(color, 0.7f));
  Circle("GlowInner", parent, kPictureCentre, 380.0f, Lighter(color, 0.45f));
  const std::array<Vector2, 6> sparkles{{{-230, 300}, {215, 320}, {-270, 80}, {260, 40}, {-170, -10}, {190, 250}}};
  for (std::size_t i = 0; i < sparkles.size(); ++i) {
    // Size follows odd and even, colour follows multiples of three, so the two patterns do not
    // coincide: sparkles 0 and 3 are both white, but 0 is 38 across and 3 is 26.
    Circle("Sparkle" + std::to_string(i), parent, sparkles[i], i % 2 ? 26.0f : 38.0f,
           i % 3 ? palette::Butter : Color::White());
  }
}

// The food on a plate in the entry's own pastel, so white foods (rice, cream) stand out on it.
Transform* FoodPicture(Transform* parent, const UnlockRecord& record) {
  // The food is looked up by the record's id in the default catalogue, while the tint comes from
  // the record, so one food can sit on different plates in different entries.
  return DrawFoodPicture(parent, FoodCatalogue::Default().Find(record.food), record.tint, kPictureCentre);
}

// A lunch box whose lid the window can lift: the "OPEN" trigger swings "Lid" up and aside.
GameObject* BoxPicture(Transform* parent, Color tint, const std::string& name) {
  // The parts are children of this object, and the lid clips find theirs by the path "Lid". The
  // animator therefore has to sit on the box itself, and renaming or reparenting the lid panel
  // would detach it from the curves.
  GameObject* box = engine::CreateUiObject(name, parent);
  auto* rect = box->GetComponent<engine::RectTransform>();
  rect->SetSizeDelta({380.0f, 300.0f});
  rect->SetAnchoredPosition(kPictureCentre);
  Transform* t = box->GetTransform();
  popup::Panel("Shadow", t, {0.0f, -112.0f}, {360.0f, 40.0f}, Color(0.45f, 0.3f, 0.25f, 0.18f), 20.0f);
  popup::Panel("Body", t, {0.0f, -30.0f}, {360.0f, 180.0f}, tint, 40.0f);
  popup::Panel("Tray", t, {0.0f, -22.0f}, {318.0f, 136.0f}, Lighter(tint, 0.75f), 28.0f);
  popup::Panel("Rice", t, {-78.0f, -22.0f}, {140.0f, 110.0f}, Color::White(), 26.0f);
  popup::Panel("Egg", t, {76.0f, 4.0f}, {130.0f, 52.0f}, Color::Hex(0xFFD54F), 24.0f);
  popup::Panel("Greens", t, {76.0f, -50.0f}, {130.0f, 46.0f}, Color::Hex(0x9CCC65), 22.0f);
  Circle("Tomato", t, {-78.0f, -20.0f}, 44.0f, Color::Hex(0xF06A6A));
  // Shared by the lid panel and by the first keys of the clips, so the lid does not jump when the
  // animator takes over or when the opening starts.
  const Vector3 closed{0.0f, 64.0f, 0.0f};
  popup::Panel("Lid", t, {closed.x, closed.y}, {384.0f, 84.0f}, Lighter(tint, 0.2f), 36.0f);

  auto shut = std::make_shared<engine::AnimationClip>("BoxLidShut", 0.1f);
  shut->AddPositionCurve("Lid", {{0.0f, closed}}).AddEulerCurve("Lid", {{0.0f, Vector3(0.0f)}});
  // In 0.45 seconds the lid travels 150 to the right and 126 up, from 64 to 190, while turning to
  // -24 degrees.
  auto open = std::make_shared<engine::AnimationClip>("BoxLidOpen", 0.45f);
  open->AddPositionCurve("Lid", {{0.0f, closed}, {0.45f, Vector3(150.0f, 190.0f, 0.0f)}},
                         engine::Interpolation::Smooth)
      .AddEulerCurve("Lid", {{0.0f, Vector3(0.0f)}, {0.45f, Vector3(0.0f, 0.0f, -24.0f)}},
                     engine::Interpolation::Smooth);
  // Holds the last pose of the opening clip. Its position and angle repeat that clip's end keys
  // and have to change together with them, or the lid would snap when the state changes.
  auto opened = std::make_shared<engine::AnimationClip>("BoxLidOpened", 0.1f);
  opened->AddPositionCurve("Lid", {{0.0f, Vector3(150.0f, 190.0f, 0.0f)}})
      .AddEulerCurve("Lid", {{0.0f, Vector3(0.0f, 0.0f, -24.0f)}});
  auto controller = std::make_shared<engine::AnimatorController>("UnlockBoxLid");
  controller->AddTrigger("OPEN");
  controller->AddState("Shut", shut);
  controller->AddState("Open", open);
  controller->AddState("Opened", opened);
  // Shut waits for the trigger; Open then moves on by itself at the end of its clip. No transition
  // leads back, so an opened lid stays open unless the animator is restarted.
  controller->AddTransition("Shut", "Open").If("OPEN");
  controller->AddTransition("Open", "Opened").ExitTime(1.0f);
  box->AddComponent<engine::Animator>()->SetController(controller);
  return box;
}

// A box dressed up with stickers, for the customisation levels.
void StickeredBox(Transform* parent, Color tint, const std::string& name) {
  GameObject* picture = BoxPicture(parent, tint, name);
  const std::array<std::pair<Vector2, Color>, 3> stickers{{
      {{-120.0f, -40.0f}, palette::Butter}, {{0.0f, -70.0f}, palette::Sky}, {{118.0f, -36.0f}, palette::Pink}}};
  for (std::size_t i = 0; i < stickers.size(); ++i) {
    // Stickers are children of the box picture rather than of the parent group, so they move and
    // scale with the box, and a veil laid over the picture reaches them too.
    Circle("Sticker" + std::to_string(i), picture->GetTransform(), stickers[i].first, 52.0f, stickers[i].second);
  }
}

// The special level's own character.
Transform* CharacterPicture(Transform* parent, const UnlockRecord& record, const std::string& name) {
  return DrawCharacterFace(parent, record.name, record.tint, kPictureCentre, name);
}

// Two hearts and a bow for a themed day.
Transform* ThemePicture(Transform* parent, Color tint) {
  Transform* picture = Group("ThemePicture", parent, true);
  // Mirrors one heart about the centre line. With the picture centre at (0, 150) the hearts are
  // centred at (-120, 260) and (120, 260); the lobes of each lie 48 apart but are 66 wide, so they
  // overlap by 18 and read as one shape with the rounded tip below.
  for (const float side : {-1.0f, 1.0f}) {
    const Vector2 centre = kPictureCentre + Vector2(side * 120, 110);
    const std::string which = side < 0 ? "Left" : "Right";
    Circle("Heart" + which + "LobeA", picture, centre + Vector2(-24, 12), 66.0f, tint);
    Circle("Heart" + which + "LobeB", picture, centre + Vector2(24, 12), 66.0f, tint);
    popup::Panel("Heart" + which + "Tip", picture, centre + Vector2(0, -16), {78.0f, 68.0f}, tint, 30.0f);
  }
  return picture;
}

// The theme's gift box: a ribboned box in the theme's colour.
Transform* ThemeBox(Transform* parent, Color tint) {
  Transform* box = Group("ThemeBox", parent, true);
  // The gift is stacked from a base at y 120: the body spans 0 to 140, the lid 123 to 173 and the
  // ribbon 0 to 180. The ribbon thus runs the full height and ends just above the lid, where the
  // two bow discs cover its end.
  const Vector2 base = kPictureCentre + Vector2(0, -30);
  popup::Panel("GiftBody", box, base + Vector2(0, -50), {230.0f, 140.0f}, Lighter(tint, 0.35f), 28.0f);
  popup::Panel("GiftLid", box, base + Vector2(0, 28), {262.0f, 50.0f}, tint, 22.0f);
  popup::Panel("GiftRibbon", box, base + Vector2(0, -30), {40.0f, 180.0f}, palette::Butter, 18.0f);
  Circle("GiftBowLeft", box, base + Vector2(-34, 70), 60.0f, palette::Butter);
  Circle("GiftBowRight", box, base + Vector2(34, 70), 60.0f, palette::Butter);
  return box;
}

// The coming item's own picture, as the revealed window will show it.
void ComingItemPicture(Transform* parent, const UnlockRecord& record) {
  // Uses the same drawing functions as the revealed item, so the preview cannot drift from what is
  // won. These are separate copies, and their objects are not handed to any item component; a
  // coming lunch box has a lid animator, but nothing here keeps a pointer to it for opening.
  switch (record.type) {
    case UnlockableItemType::LunchBox: BoxPicture(parent, record.tint, "ComingBoxPicture"); break;
    case UnlockableItemType::SpecialCharacter: CharacterPicture(parent, record, "ComingCharacterPicture"); break;
    case UnlockableItemType::ThemedLevel: ThemePicture(parent, record.tint); break;
    case UnlockableItemType::LunchBoxCustomize: StickeredBox(parent, record.tint, "ComingStickeredBoxPicture"); break;
    case UnlockableItemType::FoodItem: FoodPicture(parent, record); break;
  }
}

// Keeps a picture's shape and a hint of its colours under a dusky veil: the player sees what is
// coming without it looking already won.
void Veil(Transform* picture) {
  constexpr Color kDusk = Color::Hex(0x8E7A80);
  constexpr float kVeiled = 0.72f;
  // Inactive children are asked for as well, so a part that starts hidden is tinted too. The pass
  // runs once over the images present at that moment, which is why the picture has to be drawn
  // first.
  for (engine::Image* image : picture->GetGameObject()->GetComponentsInChildren<engine::Image>(true)) {
    const Color own = image->GetColor();
    // Each channel keeps 28 percent of its own value and takes 72 percent of the dusk colour, so
    // two parts that differ by 1.0 in a channel still differ by 0.28 and the drawing stays
    // readable. Alpha is left alone, which keeps soft shadows soft.
    image->SetColor(Color(own.r + (kDusk.r - own.r) * kVeiled, own.g + (kDusk.g - own.g) * kVeiled,
                          own.b + (kDusk.b - own.b) * kVeiled, own.a));
  }
}

// The coming item, veiled, shown while the bar fills; returns the halo that lights up round it
// while the bar moves. The unlock takes the veiled picture away and the window shows the item.
GameObject* Silhouette(Transform* parent, const UnlockRecord& record) {
  engine::Image* halo = Circle("MysteryHalo", parent, kPictureCentre, 400.0f, Lighter(palette::Butter, 0.3f));
  // Starts dark and is switched on by the bar's filling feedback. At 400 across behind a 360 rim,
  // it shows as a band 20 wide. Halo and rim are siblings of the coming item, so the veil does not
  // touch them.
  halo->GetGameObject()->SetActive(false);
  Circle("MysteryRim", parent, kPictureCentre, 360.0f, Color::Hex(0xEFE6DE));
  Transform* coming = Group("ComingItem", parent, true);
  ComingItemPicture(coming, record);
  Veil(coming);
  popup::Label("MysteryCaption", parent, "即将解锁", {0.0f, kCaptionY}, {700.0f, 80.0f}, 52, palette::Cocoa, true);
  popup::Label("MysteryHint", parent, "完成更多餐盒就能解锁", {0.0f, kMainButtonY}, {760.0f, 60.0f}, 40,
               palette::Cocoa, true);
  return halo->GetGameObject();
}

engine::Text* Caption(Transform* parent, const std::string& text, float y = kCaptionY) {
  return popup::Label("Caption", parent, text, {0.0f, y}, {760.0f, 80.0f}, 56, palette::Cocoa, true);
}

constexpr const char* kRevealStart = "OnRevealStart";
constexpr const char* kRevealEnd = "OnRevealEnd";

// Pops its group in each time the group is shown; the clip raises the named events (kRevealStart
// as it begins, kRevealEnd as it settles) for the item component to hear.
engine::Animator* RevealAnimator(Transform* group, std::initializer_list<const char*> events = {}) {
  auto reveal = std::make_shared<engine::AnimationClip>("UnlockReveal", kUnlockRevealSeconds);
  // The empty path means the object that holds the animator, so the whole group scales as one. It
  // grows from 0.35 past full size to 1.15 at 0.33 seconds and settles at 1.0; the reveal time
  // must stay above 0.33 to keep the keys in order.
  reveal->AddScaleCurve("", {{0.0f, Vector3(0.35f)}, {0.33f, Vector3(1.15f)}, {kUnlockRevealSeconds, Vector3(1.0f)}},
                        engine::Interpolation::Smooth);
  // The names are compared by text, not by pointer. kRevealStart is placed at 0 and whatever else
  // is passed at 1, so a new event meant for the middle of the pop would need its own case here.
  for (const char* event : events) reveal->AddEvent(std::string_view(event) == kRevealStart ? 0.0f : 1.0f, event);
  // Keeps the group at full size once the pop has ended, with no events of its own, so the item's
  // effects are not raised again while the window stays open.
  auto rest = std::make_shared<engine::AnimationClip>("UnlockRevealed", 0.1f);
  rest->AddScaleCurve("", {{0.0f, Vector3(1.0f)}});
  auto controller = std::make_shared<engine::AnimatorController>("UnlockReveal");
  controller->AddState("Reveal", reveal);
  controller->AddState("Revealed", rest);
  controller->AddTransition("Reveal", "Revealed").ExitTime(1.0f);
  auto* animator = group->GetGameObject()->AddComponent<engine::Animator>();
  animator->SetController(controller);
  return animator;
}

// A punch, with a sound of its own unless `clip` is null: a tap on a button already clicks.
engine::Feedback* ClickFeedback(GameObject* object, Transform* punched, const char* clip) {
  auto* feedback = object->AddComponent<engine::Feedback>();
  if (clip) feedback->AddPart<engine::SoundPart>(clip, 0.9f, 0.95f, 1.05f);
  feedback->AddPart<engine::ScalePunchPart>(punched, Vector3(0.12f), 0.3f);
  return feedback;
}

// What the builder steps share: the window object receives the components, the panel is the parent
// of the visible groups, and the Unlockable collects references to them. The pointers are
// borrowed; the struct lives only while the window is being built.
struct Layout {
  GameObject* window;
  Transform* panel;
  game::Unlockable* unlockable;
};

// Creates the glow and an empty item group, and hands that group back through `item` for BuildItem
// to fill. Both start with the same visibility, and both are built for every kind of record,
// including those that get a variant of their own.
void BuildRegularVariant(const Layout& at, const UnlockRecord& record, bool shown, Transform*& item) {
  Transform* background = Group("BG_Elements", at.panel, shown);
  Glow(background, record.tint);
  at.unlockable->canvas_BG_Elements_Gobj = background->GetGameObject();
  item = Group("Item", at.panel, shown);
  at.unlockable->canvas_Item_Gobj = item->GetGameObject();
}

// Makes two button sets at the bottom of the panel. The claim button follows the visibility of the
// regular variant, while the video offer always starts hidden. Clicks go straight to the
// Unlockable, which also receives the buttons and groups so that it can switch them.
void BuildButtons(const Layout& at, const UnlockRecord& record, bool regularShown) {
  game::Unlockable& window = *at.unlockable;
  Transform* regular = Group("Buttons_Regular", at.panel, regularShown);
  // Something to keep is claimed; a themed day is only announced.
  const char* caption = record.type == UnlockableItemType::ThemedLevel ? "继续" : "领取";
  engine::Button* claim =
      popup::MakeButton("UnlockContinueButton", regular, caption, {0.0f, kMainButtonY}, {460.0f, 136.0f}, palette::Rose);
  claim->onClick.Add(&window, &game::Unlockable::Continue_Button_Clicked);
  window.continue_Button = claim;
  window.canvas_Buttons_Regular_Gobj = regular->GetGameObject();

  Transform* offer = Group("Buttons_RV", at.panel, false);
  engine::Button* watch = popup::MakeButton("UnlockWatchVideoButton", offer, "看视频 马上玩",
                                            {0.0f, kMainButtonY}, {600.0f, 136.0f}, palette::Mint);
  watch->onClick.Add(&window, &game::Unlockable::Has_RV_Button_Clicked);
  AddVideoIcon(*watch);
  window.adReady_FB = ClickFeedback(watch->GetGameObject(), watch->GetTransform(), "chime");
  // Takes exactly the place and size of the watch button, so the two can be exchanged without the
  // layout moving. It gets no video icon and no sound of its own, just the punch.
  engine::Button* notReady = popup::MakeButton("UnlockVideoNotReadyButton", offer, "视频准备中",
                                               {0.0f, kMainButtonY}, {600.0f, 136.0f}, palette::Grey);
  notReady->onClick.Add(&window, &game::Unlockable::Has_NORV_Button_Clicked);
  window.adNotReady_FB = ClickFeedback(notReady->GetGameObject(), notReady->GetTransform(), nullptr);
  engine::Button* skip =
      popup::MakeButton("UnlockSkipButton", offer, "跳过", {0.0f, kSkipButtonY}, {260.0f, 92.0f}, kSkipColor);
  skip->onClick.Add(&window, &game::Unlockable::Skip_Button);
  // Hidden one by one as well as through their group: showing the group alone reveals nothing
  // until a button is enabled, which keeps the two video buttons from lying on top of each other.
  for (engine::Button* button : {watch, notReady, skip}) button->GetGameObject()->SetActive(false);
  window.Has_Rv_Button = watch;
  window.Has_NoRv_Button = notReady;
  window.skip_Button = skip;
  window.canvas_Buttons_RV_Gobj = offer->GetGameObject();
}

// Called for entries with a bar, for which a halo has been made. The component goes on the window
// object and the visuals into a hidden group, so hiding the bar does not deactivate the component
// that drives it.
void BuildBar(const Layout& at, GameObject* halo) {
  auto* bar = at.window->AddComponent<game::UnlockableProgressBar>();
  Transform* group = Group("ProgressBar", at.panel, false);
  popup::Label("ProgressCaption", group, "解锁进度", {0.0f, kBarY + 80.0f}, {600.0f, 60.0f}, 40, palette::Cocoa);
  // The track is 16 larger than the fill both ways, which leaves a rim of 8 on every side.
  popup::Panel("Track", group, {0.0f, kBarY}, kBarSize + Vector2(16.0f), Color::Hex(0xEBDDD2), 46.0f);
  engine::Image* fill = popup::Panel("Fill", group, {0.0f, kBarY}, kBarSize, palette::Rose, 38.0f);
  // Progress is drawn by revealing the image from the left rather than by resizing it, so the
  // rounded left end keeps its shape. Amount 0 agrees with the initial "0%" text.
  fill->SetType(engine::ImageType::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  fill->SetFillOrigin(engine::FillOrigin::Left);
  fill->SetFillAmount(0.0f);
  engine::Text* percent = popup::Label("Percent", group, "0%", {0.0f, kBarY}, kBarSize, 46, Color::White(), true);
  percent->SetOutline(palette::TitleEdge, 4.0f);
  // Replayed every frame while the bar moves: it lights the halo round the coming item.
  auto* filling = group->GetGameObject()->AddComponent<engine::Feedback>();
  filling->AddPart<engine::SetActivePart>()->Activate(halo);
  bar->progressbar_Gobj = group->GetGameObject();
  bar->progressbarFill_Image = fill;
  bar->progressbar_Text = percent;
  bar->progressbarFilling_FB = filling;
}

// The regular item picture and the component that plays its effects at the end of the reveal.
void BuildItem(const Layout& at, const UnlockRecord& record, Transform* item) {
  const bool box = record.type == UnlockableItemType::LunchBox;
  const bool withItem = box || record.type == UnlockableItemType::FoodItem ||
                        record.type == UnlockableItemType::SpecialCharacter;
  // Events are requested where a component listens for them: a lunch box needs the start and the
  // end, a food or a character the end, and themed and customisation entries none, as they get no
  // item component here.
  engine::Animator* reveal = box        ? RevealAnimator(item, {kRevealStart, kRevealEnd})
                             : withItem ? RevealAnimator(item, {kRevealEnd})
                                        : RevealAnimator(item);
  // Two separate effects for the item component: a pop with a punch of the whole item group, and a
  // chime alone.
  auto* claimed = item->GetGameObject()->AddComponent<engine::Feedback>();
  claimed->AddPart<engine::SoundPart>("pop", 0.9f);
  claimed->AddPart<engine::ScalePunchPart>(item, Vector3(0.1f), 0.3f);
  auto* unlocked = item->GetGameObject()->AddComponent<engine::Feedback>();
  unlocked->AddPart<engine::SoundPart>("chime", 0.8f);
  switch (record.type) {
    case UnlockableItemType::LunchBox: {
      GameObject* box = BoxPicture(item, record.tint, "BoxPicture");
      auto* component = at.window->AddComponent<game::UnlockableLunchBox>();
      component->lunchBox = box;
      component->claimed_FB = claimed;
      component->unlocked_FB = unlocked;
      // The order matters to the player: the box is enabled as the pop begins and asked to open
      // when it has settled. The object in `lunchBox` is the one whose animator owns the "OPEN"
      // trigger.
      reveal->AddEventListener(kRevealStart, component, &game::UnlockableLunchBox::EnableBox);
      reveal->AddEventListener(kRevealEnd, component, &game::UnlockableLunchBox::OpenLunchBox);
      // Records on the window which box is being unlocked, next to the component that shows it.
      auto* data = at.window->AddComponent<game::LunchBoxData>();
      data->Type = record.box;
      break;
    }
    case UnlockableItemType::SpecialCharacter: {
      auto* component = at.window->AddComponent<game::UnlockableSpecialCharacter>();
      component->specialCharacter = CharacterPicture(item, record, "CharacterPicture")->GetGameObject();
      component->claimed_FB = claimed;
      component->unlocked_FB = unlocked;
      reveal->AddEventListener(kRevealEnd, component,
                               &game::UnlockableSpecialCharacter::OnProgressCompletedlyFilled);
      break;
    }
    case UnlockableItemType::ThemedLevel:
      ThemePicture(item, record.tint);
      break;
    case UnlockableItemType::LunchBoxCustomize:
      StickeredBox(item, record.tint, "StickeredBoxPicture");
      break;
    case UnlockableItemType::FoodItem: {
      auto* component = at.window->AddComponent<game::UnlockableFoodItem>();
      component->foodItem = FoodPicture(item, record)->GetGameObject();
      component->claimed_FB = claimed;
      component->unlocked_FB = unlocked;
      reveal->AddEventListener(kRevealEnd, component, &game::UnlockableFoodItem::OnProgressCompletedlyFilled);
      break;
    }
  }
  // Belongs to the item group, so the caption pops in and disappears together with the picture.
  Caption(item, record.caption);
}

// Adds the themed groups beside the regular ones, all hidden. The video flags are set when the
// record offers an optional level; otherwise they keep their defaults and the day is merely
// announced. Here the hearts alone carry the reveal, so the caption and subtitle stand still while
// they pop.
void BuildThemedVariant(const Layout& at, const UnlockRecord& record) {
  game::Unlockable& window = *at.unlockable;
  if (record.offersOptionalLevel) {
    window.isRvOnlyPlay = true;
    window.RvLocation = game::MiniLevelType::ThemedLevel;
  }
  Transform* background = Group("BG_Elements_Themed", at.panel, false);
  Glow(background, Color::Hex(0xF7A9C4));
  Transform* item = Group("Item_Themed", at.panel, false);
  Transform* hearts = ThemePicture(item, record.tint);
  RevealAnimator(hearts);
  Caption(item, record.caption);
  popup::Label("ThemeSubtitle", item, "新的主题关卡来啦", {0.0f, kCaptionY - 80.0f}, {760.0f, 60.0f}, 40,
               palette::Rose);
  window.canvas_BG_Elements_Themed_Gobj = background->GetGameObject();
  window.canvas_Item_Themed_Gobj = item->GetGameObject();
  Transform* box = Group("ThemeBox", at.panel, false);
  ThemeBox(box, record.tint);
  window.themeBox = box->GetGameObject();
}

// Built for a special character that offers its level, hence the video flags are set without a
// further check. A character without the offer uses the regular variant instead.
void BuildSpecialLevelVariant(const Layout& at, const UnlockRecord& record) {
  game::Unlockable& window = *at.unlockable;
  window.isRvOnlyPlay = true;
  window.RvLocation = game::MiniLevelType::SpecialLevel;
  Transform* background = Group("BG_Elements_SpecialLvlRvs", at.panel, false);
  Glow(background, palette::Mint);
  Transform* item = Group("Item_SpecialLvlRvs", at.panel, false);
  RevealAnimator(CharacterPicture(item, record, "SpecialCharacterPicture"));
  Caption(item, record.caption);
  popup::Label("SpecialSubtitle", item, "看视频 挑战特别关卡", {0.0f, kCaptionY - 80.0f}, {760.0f, 60.0f}, 40,
               palette::Rose);
  window.canvas_BG_Elements_SpecialLvlRvs_Gobj = background->GetGameObject();
  window.canvas_Item_SpecialLvlRvs_Gobj = item->GetGameObject();
}

// The texts live in the background group and the box in a group of its own, since the Unlockable
// holds the box separately; both have to be shown for the complete picture.
void BuildCustomizeVariant(const Layout& at, const UnlockRecord& record) {
  game::Unlockable& window = *at.unlockable;
  window.isRvOnlyPlay = true;
  window.RvLocation = game::MiniLevelType::LunchBoxCustomize;
  Transform* background = Group("BG_Elements_LBCustomize", at.panel, false);
  Glow(background, palette::Lavender);
  Caption(background, record.caption);
  popup::Label("CustomizeSubtitle", background, "看视频 给餐盒换新装", {0.0f, kCaptionY - 80.0f}, {760.0f, 60.0f},
               40, palette::Rose);
  Transform* box = Group("PopupLB", at.panel, false);
  StickeredBox(box, record.tint, "CustomizeBoxPicture");
  // The reveal goes on the surrounding group because the box picture already has an animator for
  // its lid. The two then work on different objects: one scales the group, the other moves the
  // lid.
  RevealAnimator(box);
  window.canvas_BG_Elements_LBCustomize_Gobj = background->GetGameObject();
  window.threeD_Popup_LB_Gobj = box->GetGameObject();
}

}  // namespace

GameObject* BuildUnlockWindow(const UnlockRecord& record, Transform* canvas) {
  GameObject* object = engine::CreateUiObject("Unlock_" + record.name, canvas);
  object->GetComponent<engine::RectTransform>()->Stretch();
  auto* unlockable = object->AddComponent<game::Unlockable>();
  Transform* screen = object->GetTransform();
  popup::Cover("Dim", screen, palette::Dim);
  engine::Image* panel = popup::Panel("Panel", screen, {0.0f, 0.0f}, {900.0f, 1300.0f}, palette::Peach, 64.0f);
  Transform* at = panel->GetTransform();
  popup::Panel("Inner", at, {0.0f, -40.0f}, {840.0f, 1160.0f}, palette::Cream, 48.0f);
  popup::Panel("TitleRibbon", at, {0.0f, 600.0f}, {600.0f, 136.0f}, palette::Pink, 68.0f);
  popup::Title("Title", at, record.title, {0.0f, 600.0f}, {600.0f, 136.0f}, 72);
  const Layout layout{object, at, unlockable};

  // What the window shows before the pop-up sequence enables a variant: a bar entry shows the
  // mystery item until it unlocks; an announcement of a food or a box shows itself as laid out.
  const bool plainAnnouncement = !record.bar && (record.type == UnlockableItemType::FoodItem ||
                                                 record.type == UnlockableItemType::LunchBox ||
                                                 (record.type == UnlockableItemType::SpecialCharacter &&
                                                  !record.offersOptionalLevel));
  // Created even without a bar, when it is empty and inactive, because the unlock feedback below
  // needs an object to switch off. A food with a bar thus opens on the mystery and hides its item;
  // the same food without one does the reverse.
  Transform* mystery = Group("Mystery", at, record.bar);
  GameObject* halo = record.bar ? Silhouette(mystery, record) : nullptr;
  Transform* item = nullptr;
  // Must run before BuildItem, which needs the group returned in `item`. For the kinds that add a
  // variant afterwards, plainAnnouncement is false, so the regular group does not show beneath it.
  BuildRegularVariant(layout, record, plainAnnouncement, item);
  BuildItem(layout, record, item);
  if (record.type == UnlockableItemType::ThemedLevel) BuildThemedVariant(layout, record);
  if (record.type == UnlockableItemType::SpecialCharacter && record.offersOptionalLevel) {
    BuildSpecialLevelVariant(layout, record);
  }
  if (record.type == UnlockableItemType::LunchBoxCustomize) BuildCustomizeVariant(layout, record);
  if (record.bar) BuildBar(layout, halo);
  BuildButtons(layout, record, plainAnnouncement);

  // Plays the moment of unlocking: the sound, a punch of the panel and the removal of the veiled
  // picture. The punch targets the panel rather than the window, so the dimmed backdrop does not
  // shake with it.
  auto* unlocked = object->AddComponent<engine::Feedback>();
  unlocked->AddPart<engine::SoundPart>("success", 1.0f);
  unlocked->AddPart<engine::ScalePunchPart>(at, Vector3(0.06f), 0.35f);
  unlocked->AddPart<engine::SetActivePart>()->Deactivate(mystery->GetGameObject());
  unlockable->unlocked_FB = unlocked;
  object->SetActive(false);
  return object;
}

}  // namespace content
