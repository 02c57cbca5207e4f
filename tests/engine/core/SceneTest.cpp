#include "tests/support/WorldTest.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

class Marker : public Behaviour {
 public:
  static inline int awakened = 0;

 protected:
  void Awake() override { ++awakened; }
};

class Scenes : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Marker::awakened = 0;
    auto build = [](const char* objectName) {
      return [objectName](Scene&) {
        World::Current().CreateGameObject(objectName)->AddComponent<Marker>();
      };
    };
    world().Scenes().SetBuildList({{"Loading", build("loading")},
                                   {"Day1", build("day1")},
                                   {"Main", build("main")}});
  }
  SceneManager& scenes() { return world().Scenes(); }
};

TEST_F(Scenes, AsyncLoadCompletesOnALaterFrameAndCallsBack) {
  auto op = scenes().LoadSceneAsync(1);
  ASSERT_TRUE(op);
  int called = 0;
  op->OnCompleted([&](AsyncOperation& done) {
    ++called;
    EXPECT_EQ(&done, op.get());
    EXPECT_EQ(Marker::awakened, 1) << "the scene's objects are awake when its load reports";
  });
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(world().FindGameObject("day1"), nullptr);
  world().Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(called, 1);
  EXPECT_NE(world().FindGameObject("day1"), nullptr);
  EXPECT_EQ(scenes().GetActiveScene()->GetName(), "Day1");
}

TEST_F(Scenes, InvalidIndexOrNameGivesNoOperation) {
  EXPECT_FALSE(scenes().LoadSceneAsync(3));
  EXPECT_FALSE(scenes().LoadSceneAsync(-1));
  EXPECT_FALSE(scenes().LoadSceneAsync("Nowhere"));
  EXPECT_FALSE(scenes().UnloadSceneAsync("Day1")) << "not loaded";
}

TEST_F(Scenes, SingleLoadReplacesAllButPersistentObjects) {
  scenes().LoadScene(2);
  GameObject* keeper = world().CreateGameObject("keeper");
  GameObject* child = world().CreateGameObject("child", keeper->GetTransform());
  DontDestroyOnLoad(keeper);
  world().Step();
  Ref<GameObject> mainObject(world().FindGameObject("main"));
  ASSERT_TRUE(mainObject);

  scenes().LoadSceneAsync("Day1");
  world().Step();
  EXPECT_FALSE(mainObject);
  EXPECT_FALSE(keeper->IsDestroyed());
  EXPECT_FALSE(child->IsDestroyed());
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(scenes().SceneCount(), 1);
}

TEST_F(Scenes, AdditiveLoadAndUnloadByName) {
  scenes().LoadScene(2);
  scenes().LoadSceneAsync("Day1", LoadSceneMode::Additive);
  world().Step();
  EXPECT_EQ(scenes().SceneCount(), 2);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
  auto unload = scenes().UnloadSceneAsync("Day1");
  ASSERT_TRUE(unload);
  world().Step();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_EQ(scenes().SceneCount(), 1);
  EXPECT_EQ(world().FindGameObject("day1"), nullptr);
  EXPECT_NE(world().FindGameObject("main"), nullptr);
}

TEST_F(Scenes, RequestsMadeDuringALoadWaitForTheNextFrame) {
  auto first = scenes().LoadSceneAsync(1);
  std::shared_ptr<AsyncOperation> second;
  first->OnCompleted([&](AsyncOperation&) { second = scenes().LoadSceneAsync(2); });
  world().Step();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->IsDone());
  world().Step();
  EXPECT_TRUE(second->IsDone());
}

}  // namespace
