#pragma once
// The content of a native ad, as the channel gives it in JSON.
#include <string>
#include <string_view>

namespace game {

struct NativeData {
  int id = 0;
  std::string title;
  std::string desc;
  std::string button;

  // Missing or mistyped members keep their defaults; text that is not a JSON object gives an
  // empty record and a warning.
  static NativeData FromJson(std::string_view text);
};

}  // namespace game
