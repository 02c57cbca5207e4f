#pragma once
// The settings pop-up's language switch: each tap goes to the other language, kept in the save.
// Its caption names the language in use, in that language.
#include "engine/core/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class LanguageButton : public engine::Behaviour {
 public:
  static constexpr const char* kChineseCaption = "语言 : 中文";
  static constexpr const char* kEnglishCaption = "语言 : 英文";

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> caption;

  void Switch();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void WriteCaption();
};

}  // namespace game
