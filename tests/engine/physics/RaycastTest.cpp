/*
 * Casts rays into small scenes and checks which collider answers, at what distance and for which
 * body. A scene is built and stepped once, then queried; many tests change something afterwards
 * and ask again without a step, because queries must see layer, transform and collider changes at
 * once. Raycast gives the nearest hit and RaycastAll the sorted list, and the two have to agree.
 * The first group of tests shares a fixed row of boxes, while the others build their own scene.
 */
#include "tests/engine/physics/PhysicsTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using testing_support::PhysicsTest;

namespace {

// Four boxes along +z in front of a ray from z = -10: a trigger, one on "Ignore Raycast", a
// plain one and one on "FoodItem". Their near faces are 3.5, 6.5, 9.5 and 14.5 m away.
class RaycastScene : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // A near face lies half a metre before its box's centre: for z = -6 that is -6.5, which is 3.5
    // m from the ray's start.
    Box("trigger", {0, 0, -6}, {1, 1, 1})->GetComponent<BoxCollider>()->SetTrigger(true);
    Box("ignored", {0, 0, -3}, {1, 1, 1})->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    Box("near", {0, 0, 0}, {1, 1, 1});
    Box("far", {0, 0, 5}, {1, 1, 1})->SetLayer(LayerMask::NameToLayer("FoodItem"));
    world().Step();
  }
  // The direction has length 1, so distances along the ray are in metres.
  const Ray ray_{{0, 0, -10}, {0, 0, 1}};
};

struct RayCase {
  const char* what;
  int mask;
  float maxDistance;
  bool hitTriggers;
  const char* expected;  // "" for no hit
  // Read only for cases that expect a hit; the others leave it at 0.
  float distance;
};

TEST_F(RaycastScene, NearestHitOnTheMaskWithinReach) {
  const int food = LayerMask::GetMask({"FoodItem"});
  // The reach cases stop 0.1 m short of a face: 14.4 against 14.5 for the far box and 3.4 against
  // 3.5 for the trigger. Where several boxes match the mask, the nearest wins, so Default with
  // FoodItem gives the box at 9.5 m and not the one at 14.5 m.
  const RayCase cases[] = {
      {"default mask sees the trigger first", Physics::DefaultRaycastLayers, Physics::Infinity, true, "trigger", 3.5f},
      {"default mask skips triggers and Ignore Raycast", Physics::DefaultRaycastLayers, 100, false, "near", 9.5f},
      {"all layers include Ignore Raycast", Physics::AllLayers, 100, false, "ignored", 6.5f},
      {"one named layer", food, 100, true, "far", 14.5f},
      {"two named layers", LayerMask::GetMask({"Default", "FoodItem"}), 100, false, "near", 9.5f},
      {"target just beyond reach", food, 14.4f, true, "", 0},
      {"trigger just beyond reach", LayerMask::GetMask({"Default"}), 3.4f, true, "", 0},
      {"unknown layer names make an empty mask", LayerMask::GetMask({"NoSuchLayer"}), 100, true, "", 0},
      {"zero distance", Physics::AllLayers, 0, true, "", 0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    const bool found = Physics::Raycast(ray_, hit, c.maxDistance, c.mask, c.hitTriggers);
    EXPECT_EQ(found, std::string(c.expected) != "");
    // The overload without a hit result has to give the same answer.
    EXPECT_EQ(Physics::Raycast(ray_, c.maxDistance, c.mask, c.hitTriggers), found);
    if (!found) continue;
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider->GetName(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The ray starts at z = -10 and runs along +z, so a hit at 3.5 m lies at z = -6.5. The normal
    // points back towards the start.
    EXPECT_NEAR(hit.point.z, -10 + c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    // None of these boxes has a body, so the hit's transform is the collider's own; with a body it
    // would be the body's.
    EXPECT_EQ(hit.GetTransform(), hit.collider->GetTransform());
  }
}

TEST_F(RaycastScene, RaycastAllListsEveryHitNearestFirst) {
  std::vector<std::string> names;
  std::vector<float> distances;
  for (const RaycastHit& hit : Physics::RaycastAll(ray_, 100, Physics::AllLayers)) {
    names.push_back(hit.collider->GetName());
    distances.push_back(hit.distance);
  }
  EXPECT_THAT(names, testing::ElementsAre("trigger", "ignored", "near", "far"));
  EXPECT_THAT(distances, testing::ElementsAre(testing::FloatNear(3.5f, 1e-3f), testing::FloatNear(6.5f, 1e-3f),
                                              testing::FloatNear(9.5f, 1e-3f), testing::FloatNear(14.5f, 1e-3f)));
  // The plain box begins at 9.5 m, beyond this reach, and the trigger at 3.5 m is left out by the
  // flag, so nothing remains.
  EXPECT_EQ(Physics::RaycastAll(ray_, 9.0f, LayerMask::GetMask({"Default"}), false).size(), 0u);
}

TEST_F(RaycastScene, LayerChangesAndDisabledOrDestroyedCollidersTakeEffectAtOnce) {
  const int defaultOnly = LayerMask::GetMask({"Default"});
  // This is the only collider on Default that is not a trigger, so each miss below comes from the
  // change made just before it.
  GameObject* near = world().FindGameObject("near");
  RaycastHit hit;
  near->SetLayer(LayerMask::NameToLayer("Picked"));
  ASSERT_FALSE(Physics::Raycast(ray_, hit, 100, defaultOnly, false));
  // The layer is put back before the collider is switched off, so the next miss has a single
  // cause.
  near->SetLayer(0);
  near->GetComponent<BoxCollider>()->SetEnabled(false);
  ASSERT_FALSE(Physics::Raycast(ray_, hit, 100, defaultOnly, false));
  near->GetComponent<BoxCollider>()->SetEnabled(true);
  ASSERT_TRUE(Physics::Raycast(ray_, hit, 100, defaultOnly, false));
  Destroy(near);
  EXPECT_FALSE(Physics::Raycast(ray_, hit, 100, defaultOnly, false)) << "destroyed reads as gone at once";
  world().Step();
  EXPECT_FALSE(Physics::Raycast(ray_, hit, 100, defaultOnly, false));
}

TEST_F(RaycastScene, TheSameRayFindsAColliderMovedOntoTheLayersItIsCastFor) {
  const int food = LayerMask::GetMask({"FoodItem"});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray_, hit, 100, food, false));
  EXPECT_EQ(hit.collider->GetName(), "far");
  // Only the scene changes, not the ray or the mask, so an answer kept from the first cast would
  // still name the far box.
  world().FindGameObject("near")->SetLayer(LayerMask::NameToLayer("FoodItem"));
  ASSERT_TRUE(Physics::Raycast(ray_, hit, 100, food, false));
  EXPECT_EQ(hit.collider->GetName(), "near");
  EXPECT_EQ(Physics::RaycastAll(ray_, 100, food, false).size(), 2u);
}

TEST_F(PhysicsTest, MovedStaticColliderIsHitAtItsNewPlace) {
  GameObject* box = Box("box", {0, 0, 0}, {1, 1, 1});
  world().Step();
  const Ray down({3, 5, 0}, {0, -1, 0});
  ASSERT_FALSE(Physics::Raycast(down));
  box->GetTransform()->SetPosition({3, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit)) << "moved this frame, before any physics step";
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  // The old place must be empty too: the collider has moved and was not added a second time.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0})));
  world().Step();
  EXPECT_TRUE(Physics::Raycast(down));
}

TEST_F(PhysicsTest, ChildColliderFollowsItsParentsMoveTurnAndScale) {
  GameObject* parent = Place("parent", {0, 0, 0});
  Box("child", {0, 0, 2}, {1, 1, 1}, parent->GetTransform());
  world().Step();
  parent->GetTransform()->SetPosition({5, 0, 0});
  // The child is 2 m out along the parent's z, so it now sits at x = 5 + 2 = 7.
  parent->GetTransform()->SetEulerAngles({0, 90, 0});  // local +z now points along world +x
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({7, 5, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.collider->GetName(), "child");
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  parent->GetTransform()->SetLocalScale({2, 2, 2});  // child now 2 m wide, 4 m out
  // At double scale the child's centre is at x = 5 + 4 = 9 and it reaches from 8 to 10, with its
  // top at y = 1. A ray at 9.9 hits only if the size has grown as well, and x = 7 is free again.
  ASSERT_TRUE(Physics::Raycast(Ray({9.9f, 5, 0}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast(Ray({7, 5, 0}, {0, -1, 0})));
}

TEST_F(PhysicsTest, BodyShapesAreToldApartByLayerAndReportTheirBody) {
  GameObject* tray = Place("tray", {0, 0, 0});
  tray->AddComponent<Rigidbody>()->SetKinematic(true);
  Box("left", {-1, 0, 0}, {1, 1, 1}, tray->GetTransform());
  GameObject* right = Box("right", {1, 0, 0}, {1, 1, 1}, tray->GetTransform());
  right->SetLayer(LayerMask::NameToLayer("FoodItem"));
  world().Step();
  RaycastHit hit;
  // Both boxes belong to one body, but each keeps its own layer. The left one is passed through,
  // and the right one begins at x = 0.5, which is 5.5 m from the start.
  ASSERT_TRUE(Physics::Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit, 100, LayerMask::GetMask({"FoodItem"})));
  EXPECT_EQ(hit.collider->GetName(), "right");
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  EXPECT_EQ(hit.GetRigidbody(), tray->GetComponent<Rigidbody>());
  // The collider names the shape that was hit, while the transform is that of the body it belongs
  // to.
  EXPECT_EQ(hit.GetTransform(), tray->GetTransform());
  ASSERT_TRUE(Physics::Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit));
  EXPECT_EQ(hit.collider->GetName(), "left");
}

TEST_F(PhysicsTest, ColliderReparentedUnderABodyJoinsItAndLeavesItAgain) {
  GameObject* box = Place("lunch box", {0, 0, 0});
  Rigidbody* body = box->AddComponent<Rigidbody>();
  // A kinematic body is not pulled down by gravity, so the box stays where the test puts it while
  // the world steps.
  body->SetKinematic(true);
  GameObject* food = Sphere("food", {4, 0, 0}, 0.5f);
  world().Step();
  const Ray down({4, 5, 0}, {0, -1, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.GetRigidbody(), nullptr);

  food->GetTransform()->SetParent(box->GetTransform());
  world().Step();
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.GetRigidbody(), body);
  EXPECT_EQ(hit.GetTransform(), box->GetTransform());
  // The food hangs 4 m to the side of the box and must go along to (4, 0, 3), leaving its old
  // place empty.
  box->GetTransform()->SetPosition({0, 0, 3});
  world().Step();
  EXPECT_FALSE(Physics::Raycast(down));
  ASSERT_TRUE(Physics::Raycast(Ray({4, 5, 3}, {0, -1, 0}), hit)) << "carried along by the box";
  EXPECT_EQ(hit.collider->GetName(), "food");

  // Taking the food out keeps its world position. The box then moves back to the origin, so food
  // that still belonged to it would leave z = 3.
  food->GetTransform()->SetParent(nullptr);
  box->GetTransform()->SetPosition({0, 0, 0});
  world().Step();
  ASSERT_TRUE(Physics::Raycast(Ray({4, 5, 3}, {0, -1, 0}), hit)) << "left where it was taken out";
  EXPECT_EQ(hit.GetRigidbody(), nullptr);
}

TEST_F(PhysicsTest, SphereAndCapsuleShapesAreSizedByTheirSettings) {
  Sphere("sphere", {0, 0, 0}, 0.75f);
  GameObject* capsule = Place("capsule", {5, 0, 0});
  auto* shape = capsule->AddComponent<CapsuleCollider>();
  shape->SetRadius(0.5f);
  shape->SetHeight(3.0f);
  // Direction 2 lays the capsule along z. The height includes the round ends, so with its centre
  // at z = 1 it reaches from -0.5 to 2.5, and seen from above its top is one radius up.
  shape->SetDirection(2);
  shape->SetCenter({0, 0, 1});
  world().Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.point.y, 0.75f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast(Ray({5, 0, -5}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.point.z, -0.5f, 1e-3f) << "1.5 m from its centre at z = 1";
  ASSERT_TRUE(Physics::Raycast(Ray({5, 5, 1}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
}

TEST_F(PhysicsTest, RaysThatCannotHitAnythingMissQuietly) {
  Box("box", {0, 0, 0}, {1, 1, 1});
  world().Step();
  RaycastHit hit;
  Ray zero;
  zero.direction = Vector3(0.0f);
  EXPECT_FALSE(Physics::Raycast(zero, hit));
  // With a usable distance this ray would hit the box after 4.5 m, so the negative length and the
  // NaN are what make these two casts miss.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit, -1.0f));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit, std::nanf("")));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, -1}), hit)) << "pointing away";
}

// The same ray cast twice: in between, something changes what lies along it. Each case says
// what the ray meets before and after; the second answer must see the change.
TEST_F(PhysicsTest, TheSameRayCastAgainSeesWhatChangedInBetween) {
  struct Case {
    const char* what;
    // Build runs before the first step and change runs between the two casts.
    std::function<void()> build, change;
    const char* before;
    const char* after;  // "" for no hit
  };
  // Objects are looked up by name because the ones made in build are out of scope by the time
  // change runs.
  auto find = [this](const char* name) { return world().FindGameObject(name); };
  // The ray runs straight down through the origin. The flying body covers about 5 m sideways in
  // half a second, far more than its half width of 0.5 m. The small sphere at z = 2 reaches only
  // to 1.75, and with a radius of 2.5 it extends past the ray to -0.5.
  const Case cases[] = {
      {"a body flies out of the ray in a few steps",
       [&] { Box("ball", {0, 0, 0}, {1, 1, 1})->AddComponent<Rigidbody>()->SetVelocity({10, 0, 0}); },
       [&] { world().StepSeconds(0.5); }, "ball", ""},
      {"a kinematic body is moved by its transform",
       [&] { Box("tray", {0, 0, 0}, {1, 1, 1})->AddComponent<Rigidbody>()->SetKinematic(true); },
       [&] { find("tray")->GetTransform()->SetPosition({3, 0, 0}); }, "tray", ""},
      {"a shape of a body moves on its own",
       [&] {
         GameObject* box = Place("box", {0, 0, 0});
         box->AddComponent<Rigidbody>()->SetKinematic(true);
         // Both shapes start 3 m to either side of the ray. Only this one is moved, to the middle
         // of a body that stays still, so a change to a single shape has to be noticed without any
         // movement of the body.
         Box("side", {3, 0, 0}, {1, 1, 1}, box->GetTransform());
         Box("wall", {-3, 0, 0}, {1, 1, 1}, box->GetTransform());
       },
       [&] { find("side")->GetTransform()->SetLocalPosition({0, 0, 0}); }, "", "side"},
      {"a collider becomes a trigger", [&] { Box("lid", {0, 0, 0}, {1, 1, 1}); },
       [&] { find("lid")->GetComponent<BoxCollider>()->SetTrigger(true); }, "lid", ""},
      {"a collider grows into the ray", [&] { Sphere("ball", {0, 0, 2}, 0.25f); },
       [&] { find("ball")->GetComponent<SphereCollider>()->SetRadius(2.5f); }, "", "ball"},
      {"a collider is enabled again",
       [&] { Box("lid", {0, 0, 0}, {1, 1, 1})->GetComponent<BoxCollider>()->SetEnabled(false); },
       [&] { find("lid")->GetComponent<BoxCollider>()->SetEnabled(true); }, "", "lid"},
      {"a body's object is destroyed",
       [&] { Box("ball", {0, 0, 0}, {1, 1, 1})->AddComponent<Rigidbody>()->SetUseGravity(false); },
       [&] { Destroy(find("ball")); }, "ball", ""},
  };
  const Ray down({0, 5, 0}, {0, -1, 0});
  // Casts the ray both ways, checks that the two agree and returns the name of the nearest
  // collider. Triggers are left out, which is why a lid turned into a trigger counts as a miss.
  auto seen = [&] {
    RaycastHit hit;
    const bool any = Physics::Raycast(down, hit, 100, Physics::AllLayers, false);
    const std::vector<RaycastHit> all = Physics::RaycastAll(down, 100, Physics::AllLayers, false);
    EXPECT_EQ(any, !all.empty());
    // Calling front on an empty list is undefined, so the colliders are compared only when both
    // casts found something.
    if (any && !all.empty()) {
      EXPECT_EQ(all.front().collider, hit.collider);
    }
    return any ? hit.collider->GetName() : std::string();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Gives each case a new world. The framework has already called SetUp once and will call
    // TearDown at the end, so tearing down first keeps the calls in pairs.
    TearDown();
    SetUp();
    c.build();
    world().Step();
    EXPECT_EQ(seen(), c.before);
    c.change();
    // No step is made here: apart from the flying body, which steps inside its own change, the
    // second cast comes directly after the change.
    EXPECT_EQ(seen(), c.after);
  }
}

}  // namespace
