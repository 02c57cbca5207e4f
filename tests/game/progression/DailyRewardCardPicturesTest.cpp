// The daily-reward cards picture what each gives, and the next day's ring sits round its picture.
#include "content/customization/StickerArt.h"
#include "content/rewards/DailyRewardList.h"
#include "content/ui/DailyRewardPopup.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/DailyRewardCard.h"
#include "game/progression/DailyRewardSystem.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <map>

namespace {

using game::DailyRewardType;

// Adds nothing to the shared fixture and exists to give the tests here their own suite name.
class DailyRewardCardPictures : public monetization_tests::MonetizationTest {};

TEST_F(DailyRewardCardPictures, EachCardShowsThePictureOfItsKindAndTheRingIsCentredOnIt) {
  // The first entry is the state before any reward, so the four that follow belong to
  // DailyRewardCard1 to DailyRewardCard4. There is one entry of each kind, which makes each card
  // take a different path to its picture.
  const content::DailyRewardList list = content::DailyRewardList::Parse(R"({"rewards": [
      {"type": "none"},
      {"type": "Coins", "coins": 100, "caption": "A"},
      {"type": "Sticker", "sticker": "Unicorn_1_DR", "caption": "B", "color": "#F6C6E6"},
      {"type": "Color", "color": "#F7A9C4", "caption": "C"},
      {"type": "FoodItem", "food": "LoveWaffle", "caption": "D", "color": "#F3C98B"}]})",
                                                                        "rewards.json");
  game::DailyRewardSystem* system = content::BuildDailyRewardSystem(list);
  // Maps the name of a card object to the child that must hold its picture. The order follows the
  // list above, so changing an entry's place there means changing it here too.
  const std::map<std::string, const char*> pictureOf = {{"DailyRewardCard1", "CoinPile"},
                                                        {"DailyRewardCard2", "StickerPicture"},
                                                        {"DailyRewardCard3", "ColorPicture"},
                                                        {"DailyRewardCard4", "FoodIcon"}};
  // The loop would pass without checking anything if no card were found. Counting the visits and
  // comparing with the map's size of 4 at the end rules that out.
  std::size_t seen = 0;
  for (game::DailyRewardCard* card : system->GetComponentsInChildren<game::DailyRewardCard>(true)) {
    const std::string& name = card->GetGameObject()->GetName();
    SCOPED_TRACE(name);
    // An unknown card name stops the test here, before pictureOf.at(name) could throw on it.
    ASSERT_TRUE(pictureOf.count(name));
    ++seen;
    engine::Transform* picture = card->GetTransform()->Find(pictureOf.at(name));
    ASSERT_TRUE(picture) << "no " << pictureOf.at(name);
    if (name == "DailyRewardCard2") {
      // The sticker's own art, the one the decorating stage puts on boxes.
      engine::Transform* art = picture->Find("StickerArt");
      ASSERT_TRUE(art);
      const auto& sprite = art->GetGameObject()->GetComponent<engine::Image>()->GetSprite();
      ASSERT_TRUE(sprite);
      // Comparing textures ties the card to the art of this one sticker code; a different sticker
      // under the same child name would fail.
      EXPECT_EQ(sprite->GetTexture(), content::StickerPicture(game::LBStickerCode::Unicorn_1_DR));
    } else {
      // At least four images are required, counted over the picture and what lies below it.
      EXPECT_GT(picture->GetGameObject()->GetComponentsInChildren<engine::Image>(true).size(), 3u)
          << "a picture of a few parts, not a plain shape";
    }
    for (const engine::Text* text : card->GetComponentsInChildren<engine::Text>(true)) {
      EXPECT_NE(text->GetText(), "币") << "the stamped placeholder coin is back";
    }

    // A whole ring round the picture's centre, not a sweep that leaves a side open.
    ASSERT_TRUE(card->radial_Image);
    EXPECT_NE(card->radial_Image->GetType(), engine::ImageType::Filled);
    // The ring's anchored position is compared with a fixed centre, with half a unit of room. A y
    // of 20.4 passes and one of 19.4 does not.
    const engine::Vector2 ring = card->radial_Image->GetRectTransform()->GetAnchoredPosition();
    // Where the cards draw what they give (the food's holder stands there).
    const engine::Vector2 pictureCentre(0.0f, 20.0f);
    // The food picture's own height is read back to tie the fixed centre to something the card
    // really draws. If the layout moves the food, this check fails and shows that the constant
    // must move with it.
    if (name == "DailyRewardCard4") {
      const engine::Vector2 food = picture->GetGameObject()->GetComponent<engine::RectTransform>()->GetAnchoredPosition();
      EXPECT_NEAR(food.y, pictureCentre.y, 0.5f);
    }
    EXPECT_NEAR(ring.x, pictureCentre.x, 0.5f);
    EXPECT_NEAR(ring.y, pictureCentre.y, 0.5f);
  }
  EXPECT_EQ(seen, pictureOf.size());
}

}  // namespace
