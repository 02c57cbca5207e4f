// Snapshot requests as a renderer takes them: each once, and none that nobody holds any more.
#include "engine/render/SceneSnapshot.h"
#include "tests/support/WorldTest.h"

namespace {

class SceneSnapshotRequests : public testing_support::WorldTest {};

TEST_F(SceneSnapshotRequests, HeldRequestsAreHandedOutOnceAndDroppedOnesNever) {
  std::shared_ptr<engine::SceneSnapshot> kept = engine::SceneSnapshot::Request({1, 2, 3, 4});
  engine::SceneSnapshot::Request({5, 6, 7, 8});  // let go of at once
  auto pending = engine::SceneSnapshot::TakePending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0], kept);
  EXPECT_EQ(kept->ScreenRect(), (engine::Rect{1, 2, 3, 4}));
  EXPECT_TRUE(engine::SceneSnapshot::TakePending().empty()) << "a request is filled once";
  EXPECT_FALSE(kept->IsReady());
  kept->Fulfil(std::make_shared<engine::Texture>(2, 2));
  EXPECT_TRUE(kept->IsReady());
}

}  // namespace
