/*
 * Steps rigid bodies through a physics world and checks where they end up, how fast they move and
 * whether they sleep. The fixture builds crates as box objects with a body added, and results are
 * read back through the transform, so simulation and scene must agree. Scene changes such as a
 * moved transform or a switched kinematic flag are made between steps and judged after further
 * steps. The expected numbers rest on a 0.02 s step, so 50 steps are one second.
 */
#include "tests/engine/physics/PhysicsTest.h"

#include "engine/physics/PhysicsWorld.h"

#include <gmock/gmock.h>

using namespace engine;
using testing_support::PhysicsTest;

namespace {

class Bodies : public PhysicsTest {
 protected:
  // A 0.5 m crate with a body, 2 m above the floor's top.
  Rigidbody* Crate(Vector3 position = {0, 2, 0}) {
    // The size is the full edge, so a crate at rest on the floor, whose top is y = 0, has its
    // centre at 0.25.
    GameObject* crate = Box("crate", position, {0.5f, 0.5f, 0.5f});
    return crate->AddComponent<Rigidbody>();
  }
  float Height(Rigidbody* body) { return body->GetTransform()->GetPosition().y; }
};

TEST_F(Bodies, KinematicBodyHoldsThenFallsAndSettlesOnTheFloorWhenSwitched) {
  Floor();
  Rigidbody* crate = Crate();
  crate->SetKinematic(true);
  world().Steps(50);
  EXPECT_FLOAT_EQ(Height(crate), 2.0f);
  EXPECT_FALSE(crate->IsSleeping());

  crate->SetKinematic(false);
  world().Steps(5);
  EXPECT_LT(Height(crate), 2.0f);
  // Five steps of gravity give about 5 * 9.81 * 0.02 = 0.98 m/s downwards, so the bound leaves
  // room to spare.
  EXPECT_LT(crate->GetVelocity().y, -0.5f);
  ASSERT_TRUE(world().StepUntil([&] { return crate->IsSleeping(); }, 400));
  EXPECT_NEAR(Height(crate), 0.25f, 0.02f);
  EXPECT_NEAR(glm::length(crate->GetVelocity()), 0.0f, 1e-3f);
  const Vector3 up = crate->GetTransform()->Up();
  EXPECT_NEAR(up.y, 1.0f, 1e-3f) << "landed flat";

  crate->SetKinematic(true);
  // The crate was asleep on the floor; once kinematic it must stay exactly where its transform is
  // put, in mid-air.
  crate->GetTransform()->SetPosition({0, 3, 0});
  world().Steps(10);
  EXPECT_FLOAT_EQ(Height(crate), 3.0f);
}

TEST_F(Bodies, SleepingBodiesWakeWhenWhatHoldsThemUpGoesOrMoves) {
  struct Case {
    const char* what;
    void (*takeAway)(GameObject* floor);
  };
  const Case cases[] = {
      {"floor deactivated", [](GameObject* floor) { floor->SetActive(false); }},
      {"floor collider disabled", [](GameObject* floor) { floor->GetComponent<BoxCollider>()->SetEnabled(false); }},
      {"floor moved away", [](GameObject* floor) { floor->GetTransform()->SetPosition({0, -10, 0}); }},
      {"floor turned into a trigger", [](GameObject* floor) { floor->GetComponent<BoxCollider>()->SetTrigger(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* floor = Floor();
    Rigidbody* crate = Crate({0, 0.3f, 0});
    ASSERT_TRUE(world().StepUntil([&] { return crate->IsSleeping(); }, 400));
    c.takeAway(floor);
    // Twenty steps are 0.4 s, a free fall of about 0.8 m, which takes the crate from 0.25 to well
    // below zero. A crate left asleep would still be at 0.25.
    world().Steps(20);
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_LT(Height(crate), 0.0f);
    Destroy(floor);
    Destroy(crate->GetGameObject());
    // Destruction takes effect at the end of a frame, so this step clears the old floor and crate
    // before the next case builds in the same place.
    world().Step();
  }
}

TEST_F(Bodies, KinematicBodyPushesDynamicOnesAsItsTransformMoves) {
  Floor();
  Rigidbody* pusher = Crate({-2, 0.25f, 0});
  pusher->SetKinematic(true);
  Rigidbody* crate = Crate({0, 0.25f, 0});
  world().Steps(10);
  for (int i = 0; i < 50; ++i) {
    // Fifty moves of 0.04 m carry the pusher from x = -2 to 0. Its front face then stands at 0.25,
    // so the crate's centre must be near 0.5 or beyond.
    pusher->GetTransform()->Translate({0.04f, 0, 0});
    world().Step();
  }
  EXPECT_NEAR(pusher->GetTransform()->GetPosition().x, 0.0f, 1e-4f);
  EXPECT_GT(crate->GetTransform()->GetPosition().x, 0.45f) << "pushed ahead of the pusher";
}

TEST_F(Bodies, GravityAndForcesChangeVelocityByTheirRules) {
  struct Case {
    const char* what;
    bool useGravity;
    Vector3 force;
    ForceMode mode;
    // Force and impulse are divided by the mass, the other modes are not: 10 * 0.02 / 2 = 0.1 for
    // the force, but 10 * 0.02 = 0.2 for the acceleration. With drag 5 a velocity of 1 becomes 1 -
    // 5 * 0.02 = 0.9.
    Vector3 velocityAfterOneStep;
    float drag = 0;
  };
  // A 2 kg body, one 0.02 s step.
  const Case cases[] = {
      {"gravity", true, {0, 0, 0}, ForceMode::Force, {0, -9.81f * 0.02f, 0}},
      {"no gravity, no force", false, {0, 0, 0}, ForceMode::Force, {0, 0, 0}},
      {"force", false, {10, 0, 0}, ForceMode::Force, {0.1f, 0, 0}},
      {"acceleration", false, {10, 0, 0}, ForceMode::Acceleration, {0.2f, 0, 0}},
      {"impulse", false, {2, 0, 0}, ForceMode::Impulse, {1, 0, 0}},
      {"velocity change", false, {0, 0, 3}, ForceMode::VelocityChange, {0, 0, 3}},
      {"drag takes drag * dt of the velocity each step", false, {1, 0, 0}, ForceMode::VelocityChange, {0.9f, 0, 0}, 5},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each body gets its own spot 10 m further on, because no step runs between destroying one and
    // making the next.
    Rigidbody* body = Crate({x += 10, 5, 0});
    body->SetMass(2);
    body->SetUseGravity(c.useGravity);
    body->SetDrag(c.drag);
    world().Wake(body->GetGameObject());
    body->AddForce(c.force, c.mode);
    world().Step();
    const Vector3 v = body->GetVelocity();
    EXPECT_NEAR(v.x, c.velocityAfterOneStep.x, 1e-4f);
    EXPECT_NEAR(v.y, c.velocityAfterOneStep.y, 1e-4f);
    EXPECT_NEAR(v.z, c.velocityAfterOneStep.z, 1e-4f);
    Destroy(body->GetGameObject());
  }
}

TEST_F(Bodies, GravityAndVelocityCanBeSetAndSurviveDeactivation) {
  Physics::SetGravity({0, 0, 0});
  EXPECT_EQ(Physics::GetGravity(), Vector3(0, 0, 0));
  Rigidbody* body = Crate({0, 5, 0});
  body->SetVelocity({1, 0, 0});  // before it is in the world
  world().Steps(50);
  EXPECT_NEAR(body->GetTransform()->GetPosition().x, 1.0f, 1e-3f);
  EXPECT_NEAR(Height(body), 5.0f, 1e-4f);
  body->GetGameObject()->SetActive(false);
  // Nothing may move during this second: the final x is 2, not 3.
  world().Steps(50);
  body->GetGameObject()->SetActive(true);
  world().Steps(50);
  EXPECT_NEAR(body->GetTransform()->GetPosition().x, 2.0f, 1e-3f);
  EXPECT_NEAR(body->GetVelocity().x, 1.0f, 1e-4f);
}

TEST_F(Bodies, CollidersOnChildrenMakeOneBodyThatMovesThem) {
  Floor();
  GameObject* bench = Place("bench", {0, 3, 0});
  bench->AddComponent<Rigidbody>();
  GameObject* leftLeg = Box("left leg", {-1, 0, 0}, {0.5f, 0.5f, 0.5f}, bench->GetTransform());
  Box("right leg", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, bench->GetTransform());
  world().Step();
  ASSERT_TRUE(world().StepUntil([&] { return bench->GetComponent<Rigidbody>()->IsSleeping(); }, 400));
  // The legs are centred on the bench's own height, so it rests at half a leg, 0.25.
  EXPECT_NEAR(bench->GetTransform()->GetPosition().y, 0.25f, 0.02f) << "resting on both legs";
  EXPECT_NEAR(leftLeg->GetTransform()->GetPosition().x, -1.0f, 0.02f);
  EXPECT_NEAR(leftLeg->GetTransform()->GetPosition().y, 0.25f, 0.02f);
  EXPECT_EQ(leftLeg->GetComponent<BoxCollider>()->GetAttachedRigidbody(), bench->GetComponent<Rigidbody>());
}

TEST_F(Bodies, DestroyingTheBodyLeavesItsCollidersStatic) {
  Rigidbody* crate = Crate({0, 5, 0});
  GameObject* object = crate->GetGameObject();
  world().Steps(10);
  Destroy(crate);
  world().Step();  // the body goes at the end of this frame
  const float stopped = object->GetTransform()->GetPosition().y;
  world().Steps(20);
  EXPECT_LT(stopped, 5.0f);
  EXPECT_FLOAT_EQ(object->GetTransform()->GetPosition().y, stopped);
  // This test makes no floor, so the ray has to find the crate's remaining collider.
  EXPECT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0})));
}

}  // namespace
