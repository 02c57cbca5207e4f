/*
 * Loads and unloads small scenes and checks when their objects appear, wake, start and vanish. The
 * fixture registers three scenes, each building one object with a counting behaviour, so the
 * counters tell how far the loaded objects have come. Requests return an operation, and the tests
 * step the world to let it finish. A listener that survives scene changes records the counters at
 * each scene-loaded report, which pins the order of waking, reporting, starting and completing.
 */
#include "tests/support/WorldTest.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

class Marker : public Behaviour {
 public:
  // Static, so the counts outlast the objects and even the world; SetUp zeroes them or one test
  // would see another's.
  static inline int awakened = 0;
  static inline int started = 0;

 protected:
  void Awake() override { ++awakened; }
  void Start() override { ++started; }
};

// Writes down each scene-loaded report with how far the scene's objects had come by then.
class LoadListener : public Behaviour {
 public:
  // Holds copies taken at the moment of the report, since the counters move on and the scene may
  // be replaced before the test looks.
  struct Report {
    std::string scene;
    int awakened;
    int started;
  };
  std::vector<Report> reports;

  void OnSceneLoaded(Scene& scene) { reports.push_back({scene.GetName(), Marker::awakened, Marker::started}); }

 protected:
  void OnEnable() override { SceneManager::sceneLoaded.Add(this, &LoadListener::OnSceneLoaded); }
  void OnDisable() override { SceneManager::sceneLoaded.Remove(this, &LoadListener::OnSceneLoaded); }
};

class Scenes : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Marker::awakened = 0;
    Marker::started = 0;
    // Returns a builder that keeps the name pointer by value. The names are string literals, so
    // the pointer stays valid however late the scene is built.
    auto build = [](const char* objectName) {
      return [objectName](Scene&) {
        World::Current().CreateGameObject(objectName)->AddComponent<Marker>();
      };
    };
    // Tests also load by position in this list: 0 is Loading, 1 is Day1 and 2 is Main. Reordering
    // it changes what they load.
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

TEST_F(Scenes, EveryLoadIsReportedOnceItsObjectsAreAwakeBeforeTheyStartOrTheLoadCompletes) {
  GameObject* listenerObject = world().CreateGameObject("listener");
  auto* listener = listenerObject->AddComponent<LoadListener>();
  // The first two loads replace the current scene and would take the listener with them.
  DontDestroyOnLoad(listenerObject);
  world().Step();

  scenes().LoadScene(0);
  world().Step();
  auto single = scenes().LoadSceneAsync("Day1");
  bool reportedBeforeCompletion = false;
  // Two reports, Loading and Day1, must already be in when Day1's operation completes; a count of
  // 1 would mean completion came first.
  single->OnCompleted([&](AsyncOperation&) { reportedBeforeCompletion = listener->reports.size() == 2; });
  world().Step();
  scenes().LoadSceneAsync("Main", LoadSceneMode::Additive);
  world().Step();

  ASSERT_EQ(listener->reports.size(), 3u);
  const char* names[] = {"Loading", "Day1", "Main"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(listener->reports[i].scene, names[i]);
    // The counters only grow, even when a scene is replaced. For Day1, i is 1: two markers have
    // awakened, but only Loading's has started.
    EXPECT_EQ(listener->reports[i].awakened, i + 1);
    EXPECT_EQ(listener->reports[i].started, i) << "reported before the scene's objects start";
  }
  EXPECT_TRUE(reportedBeforeCompletion);
}

TEST_F(Scenes, InvalidIndexOrNameGivesNoOperation) {
  // The list has three scenes, so 3 is the first index past its end.
  EXPECT_FALSE(scenes().LoadSceneAsync(3));
  EXPECT_FALSE(scenes().LoadSceneAsync(-1));
  EXPECT_FALSE(scenes().LoadSceneAsync("Nowhere"));
  EXPECT_FALSE(scenes().UnloadSceneAsync("Day1")) << "not loaded";
}

TEST_F(Scenes, SingleLoadReplacesAllButPersistentObjects) {
  scenes().LoadScene(2);
  GameObject* keeper = world().CreateGameObject("keeper");
  // Only the keeper is marked persistent; the child has to survive through its parent.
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
  // Main's marker is gone and Day1's has come, so one is left, and the persistent objects do not
  // add to the scene count.
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(scenes().SceneCount(), 1);
}

TEST_F(Scenes, AdditiveLoadAndUnloadByName) {
  scenes().LoadScene(2);
  scenes().LoadSceneAsync("Day1", LoadSceneMode::Additive);
  // One step is enough for both requests, the single load and the additive one on top of it.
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
  // Runs inside the first load's completion, during the step, so the new request is made while
  // loads are being handled. It must not finish in that same step.
  first->OnCompleted([&](AsyncOperation&) { second = scenes().LoadSceneAsync(2); });
  world().Step();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->IsDone());
  world().Step();
  EXPECT_TRUE(second->IsDone());
}

}  // namespace
