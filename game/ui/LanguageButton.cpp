/*
 * Listens to the button only while enabled, so showing the pop-up again does not register the tap
 * twice. A tap stores the choice through Localization before the caption is rewritten, since the
 * caption reads the current language back.
 */
#include "game/ui/LanguageButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Localization.h"

namespace game {

void LanguageButton::OnEnable() {
  if (button) button->onClick.Add(this, &LanguageButton::Switch);
  WriteCaption();
}

void LanguageButton::OnDisable() {
  if (button) button->onClick.Remove(this, &LanguageButton::Switch);
}

void LanguageButton::Switch() {
  Localization::Choose(Localization::Current() == Language::Chinese ? Language::English : Language::Chinese);
  WriteCaption();
}

void LanguageButton::WriteCaption() {
  if (caption) caption->SetText(Localization::Current() == Language::English ? kEnglishCaption : kChineseCaption);
}

}  // namespace game
