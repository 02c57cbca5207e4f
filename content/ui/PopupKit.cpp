/*
 * Turns names, places and colours into ready UI objects, so the window builders never touch rects
 * or raycast flags themselves. Place creates and sizes the bare object; Panel and Label put a
 * graphic on it, and the richer builders are made from those two. Decorative panels and labels
 * ignore touches, which lets a tap on a button's caption reach the face beneath it. Returned
 * pointers belong to the object tree, so callers style or wire them further but do not delete
 * them.
 */
#include "content/ui/PopupKit.h"

#include "engine/math/ColorContrast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ButtonSound.h"

namespace content::popup {

engine::Canvas* MakeCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
  engine::GameObject* object = engine::World::Current().CreateGameObject(name);
  if (parent) object->GetTransform()->SetParent(parent, false);
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetReferenceResolution({1080.0f, 1920.0f});
  canvas->SetMatchWidthOrHeight(0.5f);
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

namespace {
engine::GameObject* Place(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                          engine::Vector2 size) {
  engine::GameObject* object = engine::CreateUiObject(name, parent);
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}
}  // namespace

// A radius of half the side makes a square panel round, as Disc does. The panel lets touches
// through, so it can lie over a button without blocking it.
engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                     engine::Vector2 size, engine::Color color, float cornerRadius) {
  auto* image = Place(name, parent, position, size)->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetCornerRadius(cornerRadius);
  image->SetRaycastTarget(false);
  return image;
}

// Stretched to the parent instead of given a size, so it follows the parent's rect. Unlike Panel,
// it does not switch the raycast target off.
engine::Image* Cover(const std::string& name, engine::Transform* parent, engine::Color color) {
  engine::GameObject* object = engine::CreateUiObject(name, parent);
  object->GetComponent<engine::RectTransform>()->Stretch();
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                    engine::Vector2 position, engine::Vector2 size, int fontSize, engine::Color color, bool bold) {
  auto* label = Place(name, parent, position, size)->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetBold(bold);
  label->SetRaycastTarget(false);
  return label;
}

// The face Image and the Button share one object, and the caption is a child named with "_Caption"
// added, so a lookup by the plain name finds the button and not its text.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color) {
  engine::GameObject* object = Place(name, parent, position, size);
  auto* face = object->AddComponent<engine::Image>();
  face->SetColor(color);
  // Half the height gives fully round ends: a button 130 high gets a radius of 65.
  face->SetCornerRadius(size.y * 0.5f);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  object->AddComponent<game::ButtonSound>();
  // The caption is scaled from the height alone: 130 high gives 49.4, cut to 49. A long caption on
  // a narrow button is not shrunk to fit.
  engine::Text* label = Label(name + "_Caption", object->GetTransform(), caption, {0.0f, 0.0f}, size,
                              static_cast<int>(size.y * 0.38f), CaptionInkOn(color), true);
  // Only white captions get the soft shadow; the dark ink used on pastel faces goes without.
  if (label->GetColor() == engine::Color::White()) label->SetShadow(engine::Color(0.45f, 0.25f, 0.3f, 0.45f), {0.0f, -3.0f});
  return button;
}

engine::Button* CloseButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                            engine::Color color) {
  constexpr float kSize = 150.0f;
  engine::Button* button = MakeButton(name, parent, "×", position, {kSize, kSize}, color);
  // Replaces the size MakeButton chose, since a lone "×" needs to be larger than a worded caption.
  // The search finds the caption because it is the only Text under the new button.
  button->GetGameObject()->GetComponentInChildren<engine::Text>(true)->SetFontSize(static_cast<int>(kSize * 0.62f));
  return button;
}

engine::Text* Title(const std::string& name, engine::Transform* parent, const std::string& text, engine::Vector2 position,
                    engine::Vector2 size, int fontSize) {
  engine::Text* title = Label(name, parent, text, position, size, fontSize, engine::Color::White(), true);
  title->SetOutline(palette::TitleEdge, 5.0f);
  title->SetShadow(engine::Color(0.3f, 0.15f, 0.25f, 0.45f), {0.0f, -4.0f});
  return title;
}

// Picks between exactly two inks, and MakeButton relies on getting plain white back to decide on
// the shadow.
engine::Color CaptionInkOn(engine::Color face) { return engine::ReadableInkOn(face, engine::Color::White(), palette::Ink); }

engine::Image* Disc(const std::string& name, engine::Transform* parent, engine::Vector2 position, float diameter,
                    engine::Color color) {
  return Panel(name, parent, position, {diameter, diameter}, color, diameter * 0.5f);
}

engine::Transform* Group(const std::string& name, engine::Transform* parent, bool shown) {
  engine::GameObject* group = engine::CreateUiObject(name, parent);
  group->GetComponent<engine::RectTransform>()->Stretch();
  group->SetActive(shown);
  return group->GetTransform();
}

engine::Color Lighter(engine::Color color, float amount) {
  return engine::Color(color.r + (1.0f - color.r) * amount, color.g + (1.0f - color.g) * amount,
                       color.b + (1.0f - color.b) * amount, color.a);
}

}  // namespace content::popup
