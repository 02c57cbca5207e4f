/*
 * Answers the bot's questions about the screen: it projects world points to pixels, casts a ray
 * back through a pixel, tests whether UI covers a point, and matches objects by ancestry or name.
 * The functions stand alone, except that IsOpenScreenPoint reads a UI list which UiOnScreen keeps
 * between calls.
 */
#include "app/BotSight.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace app {

std::optional<engine::Vector2> ScreenPointOf(const engine::Camera& camera, engine::Vector3 world, float inset) {
  const engine::Vector3 screen = camera.WorldToScreenPoint(world);
  // z is the depth in front of the camera; a point behind it could still project to plausible x
  // and y.
  if (screen.z <= 0.0f) return std::nullopt;
  const engine::Rect pixels = camera.PixelRect();
  // The extra pixel keeps points off the very edge even with no inset. In a viewport 1000 wide
  // starting at 0, an inset of 0.01 gives dx = 11, so x from 11 to 989 passes.
  const float dx = pixels.width * inset + 1.0f, dy = pixels.height * inset + 1.0f;
  if (screen.x < pixels.x + dx || screen.y < pixels.y + dy || screen.x > pixels.x + pixels.width - dx ||
      screen.y > pixels.y + pixels.height - dy)
    return std::nullopt;
  return engine::Vector2{screen.x, screen.y};
}

engine::Collider* CastThrough(const engine::Camera& camera, engine::Vector2 screen, int mask, engine::Vector3* point) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera.ScreenPointToRay({screen.x, screen.y, 0.0f}), hit, kBotRayDistance, mask))
    return nullptr;
  // On a miss the caller's point is left as it was.
  if (point) *point = hit.point;
  return hit.collider;
}

namespace {

// The bot looks between frames, when nothing moves: the UI collected once serves every point it
// tests until the next frame.
const std::vector<engine::UiElement>& UiOnScreen() {
  static std::vector<engine::UiElement> elements;
  static std::uint64_t seenVersion = 0;  // a new World changes it too
  static std::int64_t seenFrame = -1;
  engine::World& world = engine::World::Current();
  // The frame number alone would miss a structure change within the same frame. The next refill
  // overwrites the returned list, so callers must not keep it.
  if (seenVersion != engine::World::StructureVersion() || seenFrame != world.FrameCount()) {
    elements.clear();
    world.GetSystem<engine::CanvasRegistry>().CollectElements(elements);
    seenVersion = engine::World::StructureVersion();
    seenFrame = world.FrameCount();
  }
  return elements;
}

}  // namespace

bool IsOpenScreenPoint(engine::Vector2 point) {
  if (point.x < 1 || point.y < 1 || point.x > engine::Screen::Width() - 1 || point.y > engine::Screen::Height() - 1)
    return false;
  const std::vector<engine::UiElement>& elements = UiOnScreen();
  return std::none_of(elements.begin(), elements.end(),
                      [point](const engine::UiElement& element) { return engine::EventSystem::Catches(element, point); });
}

bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
  return &object == &ancestor || object.GetTransform()->IsChildOf(ancestor.GetTransform());
}

bool NameHasAny(const engine::GameObject& object, std::initializer_list<std::string_view> words) {
  // Lowered into one buffer kept between calls: the bot reads many names a turn.
  thread_local std::string name;
  name.assign(object.GetName());
  // Taken as unsigned char because tolower is undefined for negative values, which bytes of
  // non-ASCII names can be.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::any_of(words.begin(), words.end(), [](std::string_view word) { return name.find(word) != std::string::npos; });
}

}  // namespace app
