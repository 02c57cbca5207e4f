/*
 * Checks when the World calls a behaviour's hooks, from building and waking through frames and
 * switching to destruction, and how transforms keep their pose under a parent. Recorders write
 * each hook with their id to a shared log, which the tests compare after a Step or a direct call
 * such as Wake or SetActive. Objects from Make sleep until they are woken or a frame runs, so they
 * can be configured first. The fixture empties the log before each test, and tests empty it again
 * between phases.
 */
#include "tests/support/WorldTest.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Behaviour {
 public:
  // The default shows up in the log when a hook runs before the caller can set an id, as on an
  // object that is already awake.
  std::string id = "r";

 protected:
  void Awake() override { g_calls.push_back(id + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
  void Start() override { g_calls.push_back(id + ".Start"); }
  void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
  void Update() override { g_calls.push_back(id + ".Update"); }
  void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

class Lifecycle : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_calls.clear();
    // 0.02 s frames: exactly one fixed step per frame.
    world().SetFrameTime(0.02);
  }
  Recorder* Make(const std::string& id, Transform* parent = nullptr) {
    GameObject* object = MakeObject(id, parent);
    auto* r = object->AddComponent<Recorder>();
    // Set in time for Awake, because the object is still asleep.
    r->id = id;
    return r;
  }
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, FirstFrameRunsTheHooksInEngineOrder) {
  Make("a");
  world().Step();
  EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                            "a.LateUpdate"}));
}

TEST_F(Lifecycle, ConfiguredBeforeAwakeWhenBuiltThenWoken) {
  Recorder* r = Make("a");
  EXPECT_TRUE(g_calls.empty()) << "a building object sleeps until its builder is done";
  world().Wake(r->GetGameObject());
  // Start is missing because it waits for a frame.
  EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, ActivationRunsDownTheTreeAndStartWaitsForFirstActiveFrame) {
  Recorder* parent = Make("p");
  Recorder* child = Make("c", parent->GetTransform());
  parent->GetGameObject()->SetActive(false);
  world().Step();
  EXPECT_TRUE(g_calls.empty()) << "an inactive object is not awoken";
  EXPECT_FALSE(child->GetGameObject()->ActiveInHierarchy());
  // The parent's state does not touch the child's own flag, so the child comes back with its
  // parent.
  EXPECT_TRUE(child->GetGameObject()->ActiveSelf());

  parent->GetGameObject()->SetActive(true);
  // Each object finishes its Awake and OnEnable before its child begins.
  EXPECT_EQ(g_calls, (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  g_calls.clear();
  parent->GetGameObject()->SetActive(false);
  EXPECT_EQ(g_calls, (Calls{"p.OnDisable", "c.OnDisable"}));
  g_calls.clear();
  world().Step();
  EXPECT_TRUE(g_calls.empty()) << "Start waits until the object is active again";
  parent->GetGameObject()->SetActive(true);
  // Drops the OnEnable calls of the reactivation, so that the log begins with the late Starts.
  g_calls.clear();
  world().Step();
  EXPECT_EQ(g_calls[0], "p.Start");
  EXPECT_EQ(g_calls[1], "c.Start");
}

TEST_F(Lifecycle, DisabledBehaviourIsAwokenButNotEnabledOrStarted) {
  Recorder* r = Make("a");
  r->SetEnabled(false);
  world().Steps(2);
  // Two frames passed, and Awake ran once.
  EXPECT_EQ(g_calls, (Calls{"a.Awake"}));
  r->SetEnabled(true);
  world().Step();
  // The log was not cleared: Awake is the old entry, and the rest come from the frame after
  // enabling.
  EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                            "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyReadsAsDestroyedAtOnceAndTearsDownAtEndOfFrame) {
  Recorder* parent = Make("p");
  Recorder* child = Make("c", parent->GetTransform());
  world().Step();
  Ref<Recorder> childRef(child);
  Ref<GameObject> parentObject(parent->GetGameObject());
  g_calls.clear();

  Destroy(parent->GetGameObject());
  EXPECT_FALSE(parentObject);
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_TRUE(g_calls.empty()) << "teardown waits for the end of the frame";
  // Searches pass over the marked objects too, though their teardown has not run.
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);

  world().Step();
  // The whole tree is disabled before anything in it gets OnDestroy, parents first both times.
  EXPECT_EQ(g_calls, (Calls{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_TRUE(world().Objects().empty());
}

TEST_F(Lifecycle, DelayedDestroyWaitsForItsTime) {
  Recorder* r = Make("a");
  world().Step();
  Destroy(r->GetGameObject(), 0.1f);
  // Four frames of 0.02 s, still short of 0.1; the two frames after the check bring the time to
  // 0.12.
  world().StepSeconds(0.08);
  EXPECT_FALSE(r->IsDestroyed());
  world().StepSeconds(0.04);
  EXPECT_TRUE(world().Objects().empty());
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
  Recorder* r = Make("a");
  world().Step();
  GameObject* object = r->GetGameObject();
  Destroy(r);
  // The component is hidden from lookups at once, but leaves the object's list only with the step
  // below.
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  world().Step();
  EXPECT_EQ(object->Components().size(), 0u);
  EXPECT_FALSE(object->IsDestroyed());
}

TEST_F(Lifecycle, AddedToAnAwakeObjectWakesAtOnceAndStartsNextFrame) {
  Recorder* r = Make("a");
  world().Step();
  g_calls.clear();
  auto* late = r->GetGameObject()->AddComponent<Recorder>();
  late->id = "late";
  // Awake and OnEnable ran inside AddComponent, before the id was set, hence "r". No frame has run
  // since, so there is no Start.
  EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable"}));
}

TEST(Transforms, ParentingKeepsWorldPoseOrLocalValues) {
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  GameObject* child = world.CreateGameObject("child");
  parent->GetTransform()->SetPosition({1, 2, 3});
  parent->GetTransform()->SetRotation(Euler(0, 90, 0));
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  child->GetTransform()->SetPosition({1, 2, 5});

  // With true the world position stays and the local values are worked out anew; with false, as
  // for the other object below, the local values stay and the world position changes.
  child->GetTransform()->SetParent(parent->GetTransform(), true);
  const Vector3 stayed = child->GetTransform()->GetPosition();
  EXPECT_NEAR(stayed.x, 1, 1e-5);
  EXPECT_NEAR(stayed.z, 5, 1e-5);
  // +2 in world z is, under a parent turned 90° about y and scaled 2, -1 in local x.
  EXPECT_NEAR(child->GetTransform()->GetLocalPosition().x, -1, 1e-5);

  GameObject* other = world.CreateGameObject("other");
  other->GetTransform()->SetLocalPosition({1, 0, 0});
  other->GetTransform()->SetParent(parent->GetTransform(), false);
  const Vector3 moved = other->GetTransform()->GetPosition();
  EXPECT_NEAR(moved.x, 1, 1e-5);
  EXPECT_NEAR(moved.z, 1, 1e-5);  // local +x turned to world -z... scaled by 2: 3 - 2 = 1
  EXPECT_EQ(parent->GetTransform()->Find("other"), other->GetTransform());

  // The parent moves down from y = 2, and the child's local y is 0, so its world y must become 0
  // as well.
  parent->GetTransform()->SetPosition({0, 0, 0});
  EXPECT_NEAR(other->GetTransform()->GetPosition().y, 0, 1e-5) << "children follow their parent";
}

}  // namespace

namespace {

class Neighbour : public Behaviour {};
class NeedsNeighbour : public Behaviour {
 public:
  // Static, so the count can still be read after the component is gone; the test resets it first.
  static inline int foundInDisable = 0;

 protected:
  void OnDisable() override { foundInDisable += GetComponent<Neighbour>() != nullptr; }
};

TEST_F(Lifecycle, NeighboursAreStillFoundWhileTheirObjectIsTornDown) {
  NeedsNeighbour::foundInDisable = 0;
  GameObject* object = MakeObject("o");
  // Added first, so tearing components down one at a time would lose it before the other's
  // OnDisable looks for it.
  object->AddComponent<Neighbour>();
  object->AddComponent<NeedsNeighbour>();
  world().Step();
  // Destroys the object, not the component: a component destroyed by itself is hidden from
  // GetComponent at once, but here the neighbour must still be found.
  Destroy(object);
  world().Step();
  EXPECT_EQ(NeedsNeighbour::foundInDisable, 1);
}

}  // namespace
