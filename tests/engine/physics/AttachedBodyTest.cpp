// A collider remembers its body between changes, and every change to the hierarchy or to the
// bodies in it makes it look again.
#include "tests/engine/physics/PhysicsTest.h"

#include <functional>

using namespace engine;
using testing_support::PhysicsTest;

namespace {

class AttachedBody : public PhysicsTest {};

TEST_F(AttachedBody, FollowsEveryChangeToTheBodiesAboveIt) {
  GameObject* crate = Place("crate", {0, 1, 0});
  GameObject* lid = Box("lid", {0, 0.5f, 0}, {1, 0.1f, 1}, crate->GetTransform());
  GameObject* shelf = Place("shelf", {3, 1, 0});
  Rigidbody* shelfBody = shelf->AddComponent<Rigidbody>();
  world().Step();
  auto* collider = lid->GetComponent<BoxCollider>();
  // Filled in by the changes below, which capture these by reference; the pointers do not exist
  // yet when the table is built.
  Rigidbody* crateBody = nullptr;
  Rigidbody* lidBody = nullptr;
  struct Case {
    const char* name;
    std::function<void()> change;
    // A function and not a plain pointer, so that it is read after the change has run.
    std::function<Rigidbody*()> expected;
  };
  const Case cases[] = {
      {"no body anywhere", [] {}, [] { return nullptr; }},
      {"a body added above", [&] { crateBody = crate->AddComponent<Rigidbody>(); }, [&] { return crateBody; }},
      {"a nearer body on its own object", [&] { lidBody = lid->AddComponent<Rigidbody>(); }, [&] { return lidBody; }},
      {"the nearer body destroyed", [&] { Destroy(lidBody); }, [&] { return crateBody; }},
      {"moved under another body", [&] { lid->GetTransform()->SetParent(shelf->GetTransform()); },
       [&] { return shelfBody; }},
      {"taken out of every body", [&] { lid->GetTransform()->SetParent(nullptr); }, [] { return nullptr; }},
  };
  // The cases share one scene and each starts from what the one before left, so their order
  // matters.
  for (const Case& c : cases) {
    c.change();
    // Asked before any step: a body just destroyed must no longer be found, even within the same
    // frame.
    EXPECT_EQ(collider->GetAttachedRigidbody(), c.expected()) << c.name;
    // A fresh search up the hierarchy is the reference that the remembered body has to match.
    EXPECT_EQ(collider->GetAttachedRigidbody(), collider->GetComponentInParent<Rigidbody>()) << c.name;
    world().Step();
    EXPECT_EQ(collider->GetAttachedRigidbody(), c.expected()) << c.name << ", a frame later";
  }
}

}  // namespace
