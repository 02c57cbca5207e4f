#include "app/BotSight.h"
#include "app/SeenThisFrame.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing_support::WorldTest;

class BotSight : public WorldTest {};

struct Marker : engine::Behaviour {};

TEST_F(BotSight, AButtonIsToldByAWordOfItsNameInAnyCase) {
  struct Case {
    std::string name;
    std::initializer_list<std::string_view> words;
    bool has;
  };
  // A plain array, not a vector: each case's word list lives exactly as long as its case only when the
  // cases are built in place (a vector copies them and the lists' words die with the originals).
  const Case cases[] = {
      {"PlayButton", {"play"}, true},
      {"BTN_CLOSE", {"back", "close"}, true},
      {"GoBack", {"back", "close"}, true},
      {"Replay", {"play"}, true},  // a word inside another counts
      {"PauseButton", {"play", "ok"}, false},
      {"Pla", {"play"}, false},  // shorter than the word
      {"", {"ok"}, false},
      {"继续按钮", {"继续"}, true},  // the Chinese captions match byte for byte
      {"关闭", {"继续", "领取"}, false},
  };
  for (const Case& c : cases) {
    const engine::GameObject* object = MakeObject(c.name);
    EXPECT_EQ(app::NameHasAny(*object, c.words), c.has) << "\"" << c.name << "\"";
  }
}

TEST_F(BotSight, ALookServesTheRestOfItsFrameAndIsTakenAgainAfterAnyChange) {
  app::SeenThisFrame<int> seen;
  int looks = 0;
  const auto look = [&looks] { return ++looks; };
  const int box = 0, tray = 0;

  EXPECT_EQ(seen.Get(&box, look), 1);
  EXPECT_EQ(seen.Get(&box, look), 1) << "the same frame, nothing changed";
  EXPECT_EQ(seen.Get(&tray, look), 2) << "another subject";
  EXPECT_EQ(seen.Get(&tray, look), 2);
  world().Step();
  EXPECT_EQ(seen.Get(&tray, look), 3) << "a new frame";
  MakeObject("holder")->AddComponent<Marker>();  // arrives between two looks
  EXPECT_EQ(seen.Get(&tray, look), 4) << "the scene's make-up changed";
  EXPECT_EQ(seen.Get(&tray, look), 4);
}

}  // namespace
