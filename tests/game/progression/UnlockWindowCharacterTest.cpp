// The windows that announce a special level show that level's own character: each one shipped
// has a drawing of its own, drawn the same in the mystery, the plain and the video variant, and
// no two characters look alike.
#include "content/GameScenes.h"
#include "content/ui/CharacterFaces.h"
#include "content/ui/PopupKit.h"
#include "content/ui/UnlockWindow.h"
#include "content/unlocks/UnlockList.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/GameTest.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using game::UnlockableItemType;

// The names of the picture's parts, which say what is drawn.
std::set<std::string> Parts(engine::Transform* picture) {
  std::set<std::string> parts;
  for (engine::Image* image : picture->GetGameObject()->GetComponentsInChildren<engine::Image>(true)) {
    parts.insert(image->GetGameObject()->GetName());
  }
  return parts;
}

class UnlockWindowCharacter : public testing_support::GameTest {};

TEST_F(UnlockWindowCharacter, EachShippedSpecialLevelShowsItsOwnCharacterInEveryVariant) {
  engine::Canvas* canvas = content::popup::MakeCanvas("canvas", nullptr, 30);
  std::map<std::string, std::set<std::string>> drawn;  // character -> parts
  for (int day = 1; day <= content::kDayCount; ++day) {
    for (content::UnlockRecord record : content::UnlockList::ForDay(day).Records()) {
      if (record.type != UnlockableItemType::SpecialCharacter) continue;
      SCOPED_TRACE(record.name);
      EXPECT_TRUE(content::HasOwnCharacterFace(record.name)) << "announced with the stand-in round face";
      record.bar = true;  // so the window also holds the veiled coming picture
      engine::Transform* window = content::BuildUnlockWindow(record, canvas->GetTransform())->GetTransform();
      std::vector<std::string> pictures{"Panel/Mystery/ComingItem/ComingCharacterPicture", "Panel/Item/CharacterPicture"};
      if (record.offersOptionalLevel) pictures.emplace_back("Panel/Item_SpecialLvlRvs/SpecialCharacterPicture");
      const std::set<std::string>* first = nullptr;
      for (const std::string& path : pictures) {
        engine::Transform* picture = window->Find(path);
        ASSERT_TRUE(picture) << path;
        const std::set<std::string>& parts = drawn.insert({record.name, Parts(picture)}).first->second;
        if (!first) first = &parts;
        EXPECT_EQ(Parts(picture), *first) << path << " draws another picture";
      }
    }
  }
  ASSERT_GE(drawn.size(), 2u) << "the shipped days announce special levels";
  for (auto a = drawn.begin(); a != drawn.end(); ++a) {
    for (auto b = std::next(a); b != drawn.end(); ++b) {
      EXPECT_NE(a->second, b->second) << a->first << " and " << b->first << " look alike";
    }
  }
}

TEST_F(UnlockWindowCharacter, AnUnknownCharacterStillGetsAFace) {
  engine::Canvas* canvas = content::popup::MakeCanvas("canvas", nullptr, 30);
  EXPECT_FALSE(content::HasOwnCharacterFace("SomeoneNew"));
  engine::Transform* face =
      content::DrawCharacterFace(canvas->GetTransform(), "SomeoneNew", engine::Color::Hex(0xF7A9C4), {0.0f, 0.0f}, "Face");
  const std::set<std::string> parts = Parts(face);
  EXPECT_TRUE(parts.count("Head") && parts.count("EyeLeft") && parts.count("EyeRight"));
}

}  // namespace
