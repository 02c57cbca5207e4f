#pragma once
// The colour schemes of the boxes, read from content/customization/box_colors.json and checked on
// load: each names its code and the body, lid and accent colours, and whether its button is a
// try-it tile behind a video. A mistake names the file, the entry and the field; a faulty entry
// and a second entry of the same code are left out.
#include "game/customization/LunchBoxColor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct BoxColorScheme {
  game::LunchBoxColorCode code = game::LunchBoxColorCode::none;
  engine::Color body = engine::Color::White();
  engine::Color lid = engine::Color::White();
  engine::Color accent = engine::Color::White();
  bool tryIt = false;
};

class BoxColors {
 public:
  static constexpr std::size_t kMaxSchemes = 64;

  static BoxColors Parse(std::string_view text, const std::string& fileName);
  static BoxColors Load(const std::string& path);
  // The shipped schemes, loaded once.
  static const BoxColors& Default();

  const std::vector<BoxColorScheme>& Schemes() const { return schemes_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  // The schemes as the colour asset the game's components share, with a material per role.
  std::shared_ptr<const game::LunchBoxColorDataSO> MakeColorData() const;

 private:
  std::vector<BoxColorScheme> schemes_;
  std::vector<std::string> errors_;
};

// The game's colour asset, made once from the shipped schemes and shared by every box.
std::shared_ptr<const game::LunchBoxColorDataSO> DefaultBoxColorData();

}  // namespace content
