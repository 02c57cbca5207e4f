/*
 * Base for physics tests that need colliders in a world with known layer names. Box and Sphere
 * both build on Place, which creates the object and sets its position, and then add one collider
 * and size it. None of them steps the world or adds a Rigidbody, so a test does both itself where
 * it needs them.
 */
#pragma once
// A World stepping 0.02 s frames (one physics step each) and builders for simple colliders.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/WorldTest.h"

#include <string>

namespace testing_support {

class PhysicsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    world().SetFrameTime(0.02);
    engine::LayerMask::SetLayerName(8, "FoodItem");
    engine::LayerMask::SetLayerName(9, "Picked");
  }

  engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                          engine::Transform* parent = nullptr) {
    engine::GameObject* object = Place(name, position, parent);
    // The size is the full edge length, centred on the object: a box 1 m high at y = -0.5 has its
    // top at 0.
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    return object;
  }
  engine::GameObject* Sphere(const std::string& name, engine::Vector3 position, float radius,
                             engine::Transform* parent = nullptr) {
    engine::GameObject* object = Place(name, position, parent);
    object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    return object;
  }
  engine::GameObject* Place(const std::string& name, engine::Vector3 position,
                            engine::Transform* parent = nullptr) {
    engine::GameObject* object = MakeObject(name, parent);
    // The position is relative to the parent when there is one, and a world position otherwise.
    object->GetTransform()->SetLocalPosition(position);
    return object;
  }
  // A 20 x 1 x 20 m static floor whose top is at y = 0.
  engine::GameObject* Floor() { return Box("Floor", {0, -0.5f, 0}, {20, 1, 20}); }
};

}  // namespace testing_support
