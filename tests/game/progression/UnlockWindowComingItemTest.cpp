// What an unlock window shows of its item while the bar is still filling: the item's own picture
// under a veil, the same picture the window reveals at the unlock, and no stand-in mark.
#include "content/ui/PopupKit.h"
#include "content/ui/UnlockWindow.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/GameTest.h"

#include <cmath>
#include <vector>

namespace {

using game::UnlockableItemType;

float Distance(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

std::vector<engine::Image*> ImagesUnder(engine::Transform* root) {
  return root->GetGameObject()->GetComponentsInChildren<engine::Image>(true);
}

class UnlockWindowComingItem : public testing_support::GameTest {};

TEST_F(UnlockWindowComingItem, EveryKindShowsItsOwnPictureVeiledUntilTheUnlock) {
  const struct {
    UnlockableItemType type;
    const char* revealedPicture;  // below the window's "Item" group
  } kinds[] = {
      {UnlockableItemType::FoodItem, "FoodPicture"},
      {UnlockableItemType::LunchBox, "BoxPicture"},
      {UnlockableItemType::SpecialCharacter, "CharacterPicture"},
      {UnlockableItemType::ThemedLevel, "ThemePicture"},
      {UnlockableItemType::LunchBoxCustomize, "StickeredBoxPicture"},
  };
  engine::Canvas* canvas = content::popup::MakeCanvas("canvas", nullptr, 30);
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.revealedPicture);
    content::UnlockRecord record;
    record.name = kind.revealedPicture;
    record.type = kind.type;
    record.bar = true;
    record.tint = engine::Color::Hex(0xF7A9C4);
    record.food = game::FoodItemType::Strawberry;
    engine::GameObject* window = content::BuildUnlockWindow(record, canvas->GetTransform());
    engine::Transform* coming = window->GetTransform()->Find("Panel/Mystery/ComingItem");
    engine::Transform* revealed = window->GetTransform()->Find(std::string("Panel/Item/") + kind.revealedPicture);
    ASSERT_TRUE(coming);
    ASSERT_TRUE(revealed);

    // Drawn part for part like the revealed item, each part nearer the veil's dusk than its
    // revealed twin, and as opaque.
    const std::vector<engine::Image*> veiled = ImagesUnder(coming), own = ImagesUnder(revealed);
    ASSERT_EQ(veiled.size(), own.size());
    ASSERT_GT(veiled.size(), 3u);
    const engine::Color dusk = engine::Color::Hex(0x8E7A80);
    for (std::size_t i = 0; i < veiled.size(); ++i) {
      EXPECT_LE(Distance(veiled[i]->GetColor(), dusk), Distance(own[i]->GetColor(), dusk) * 0.3f + 1e-4f)
          << veiled[i]->GetGameObject()->GetName();
      EXPECT_FLOAT_EQ(veiled[i]->GetColor().a, own[i]->GetColor().a);
    }
    for (const engine::Text* text : window->GetComponentsInChildren<engine::Text>(true)) {
      EXPECT_NE(text->GetText(), "?") << "a stand-in mark is left in the window";
    }
  }
}

}  // namespace
