#pragma once
// Small builders for the game's pop-up windows: pastel rounded panels, labels and buttons on a
// screen canvas laid out against a 1080 x 1920 reference.
#include "engine/core/Engine.h"
#include "engine/math/Math.h"

#include <string>

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace content::popup {

namespace palette {
inline constexpr engine::Color Dim = engine::Color(0.22f, 0.14f, 0.2f, 0.55f);
inline constexpr engine::Color Cream = engine::Color::Hex(0xFFF6EC);
inline constexpr engine::Color Peach = engine::Color::Hex(0xFFD9C2);
inline constexpr engine::Color Pink = engine::Color::Hex(0xF7A9C4);
// Deep enough for white captions to read on it.
inline constexpr engine::Color Rose = engine::Color::Hex(0xC4446F);
inline constexpr engine::Color Mint = engine::Color::Hex(0x9FDCC0);
inline constexpr engine::Color Butter = engine::Color::Hex(0xFFE39A);
inline constexpr engine::Color Gold = engine::Color::Hex(0xFFC53D);
inline constexpr engine::Color Lavender = engine::Color::Hex(0xD9CCF5);
inline constexpr engine::Color Sky = engine::Color::Hex(0xA9D6F5);
inline constexpr engine::Color Cocoa = engine::Color::Hex(0x6B4A3A);
inline constexpr engine::Color Grey = engine::Color::Hex(0xBDB3AA);
// Text on the pastel faces, where white would not read.
inline constexpr engine::Color Ink = engine::Color::Hex(0x4A2E22);
// The edge round white titles, so they read on any ribbon.
inline constexpr engine::Color TitleEdge = engine::Color::Hex(0x7B4A68);
}  // namespace palette

// A root canvas object scaled against 1080 x 1920, drawn above the game's screens.
engine::Canvas* MakeCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);
// A rounded panel of `size` centred at `position` (canvas units from the parent's centre).
engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                     engine::Vector2 size, engine::Color color, float cornerRadius);
// A panel that covers its parent.
engine::Image* Cover(const std::string& name, engine::Transform* parent, engine::Color color);
// A label that does not catch touches.
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                    engine::Vector2 position, engine::Vector2 size, int fontSize, engine::Color color,
                    bool bold = false);
// A rounded button with a caption that clicks when tapped; its object carries the name given.
// A window's round close button: a big "×" a thumb finds at a window's corner.
engine::Button* CloseButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                            engine::Color color);
// A window's title: white and bold with a dark edge, on its ribbon.
engine::Text* Title(const std::string& name, engine::Transform* parent, const std::string& text, engine::Vector2 position,
                    engine::Vector2 size, int fontSize);
// A round panel `diameter` across centred at `position`.
engine::Image* Disc(const std::string& name, engine::Transform* parent, engine::Vector2 position, float diameter,
                    engine::Color color);
// An empty object covering its parent that groups the parts of one picture or variant.
engine::Transform* Group(const std::string& name, engine::Transform* parent, bool shown);
// The colour moved `amount` (0..1) of the way to white.
engine::Color Lighter(engine::Color color, float amount);
// White on the deep faces, ink on the pastel ones: whichever reads.
engine::Color CaptionInkOn(engine::Color face);
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color);

}  // namespace content::popup
