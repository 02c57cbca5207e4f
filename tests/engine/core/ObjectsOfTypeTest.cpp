// A cached lookup of every component of a type sees exactly what FindObjectsOfType sees, through
// every kind of change to the scene.
#include "engine/core/ObjectsOfType.h"
#include "tests/support/WorldTest.h"

#include <functional>
#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

// SpecialMarker derives from Marker, so a lookup for Marker has to return both, while Other sits
// on the test objects as something it must leave out.
class Marker : public Behaviour {};
class SpecialMarker : public Marker {};
class Other : public Behaviour {};

class ObjectsOfTypeTest : public WorldTest {};

TEST_F(ObjectsOfTypeTest, SeesWhatFindObjectsOfTypeSeesThroughEveryChange) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 4; ++i) {
    objects.push_back(MakeObject("object"));
    objects.back()->AddComponent<Other>();
  }
  objects[1]->AddComponent<Marker>();
  objects[2]->AddComponent<SpecialMarker>();
  world().Step();
  // Built once, before the first change, so a single cache has to live through the whole table.
  ObjectsOfType<Marker> markers;
  // The changes build on each other, so their order matters: objects[1] must be deactivated before
  // it can be reactivated, and it still needs its marker when the later row destroys that alone.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"a marker added to an old object", [&] { objects[0]->AddComponent<Marker>(); }},
      {"a new object with a subclass", [&] { MakeObject("late")->AddComponent<SpecialMarker>(); }},
      {"an object deactivated", [&] { objects[1]->SetActive(false); }},
      {"an object reactivated", [&] { objects[1]->SetActive(true); }},
      {"a parent changed", [&] { objects[2]->GetTransform()->SetParent(objects[3]->GetTransform()); }},
      {"a marker destroyed alone", [&] { Destroy(objects[1]->GetComponent<Marker>()); }},
      {"one class emptied as another grows", [&] {
         // Two SpecialMarkers go (objects[2] and "late") and two Markers come, so the total is
         // three before and after. A cache that noticed only a changed total would keep stale
         // entries here.
         for (SpecialMarker* special : world().FindObjectsOfType<SpecialMarker>(true)) Destroy(special);
         objects[3]->AddComponent<Marker>();
         objects[3]->AddComponent<Marker>();
       }},
      {"an object destroyed", [&] { Destroy(objects[0]); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    // Compared on both sides of the step, because a change may show at once or only when the frame
    // ends, and the cache must agree with the direct search at either moment.
    EXPECT_EQ(markers.Active(), world().FindObjectsOfType<Marker>()) << name << ", before the frame ends";
    world().Step();
    EXPECT_EQ(markers.Active(), world().FindObjectsOfType<Marker>()) << name << ", a frame later";
    EXPECT_EQ(markers.First(), world().FindObjectOfType<Marker>()) << name;
  }
}

// Lookups ask each class once whether it is a T; the answer must be the cast's for every pair.
TEST_F(ObjectsOfTypeTest, IsAAnswersWhatACastAnswers) {
  GameObject* object = MakeObject("object");
  const Component* components[] = {object->AddComponent<Marker>(), object->AddComponent<SpecialMarker>(),
                                   object->AddComponent<Other>()};
  for (int round = 0; round < 2; ++round) {  // the second round reads the kept answers
    for (const Component* c : components) {
      EXPECT_EQ(IsA<Marker>(*c), dynamic_cast<const Marker*>(c) != nullptr);
      EXPECT_EQ(IsA<SpecialMarker>(*c), dynamic_cast<const SpecialMarker*>(c) != nullptr);
      EXPECT_EQ(IsA<Other>(*c), dynamic_cast<const Other*>(c) != nullptr);
      EXPECT_TRUE(IsA<Behaviour>(*c));
      EXPECT_EQ(As<Marker>(c), dynamic_cast<const Marker*>(c));
    }
  }
  EXPECT_TRUE(IsA<Transform>(*object->GetTransform()));
  EXPECT_FALSE(IsA<Marker>(*object->GetTransform()));
}

TEST_F(ObjectsOfTypeTest, ANewWorldStartsWithNothingFound) {
  ObjectsOfType<Marker> markers;
  MakeObject("first world")->AddComponent<Marker>();
  // This read fills the cache with a component of the first world; without it the last check would
  // pass on a lookup that had never held anything.
  ASSERT_EQ(markers.Active().size(), 1u);
  // The old world goes before the new one is built; assigning directly would construct the second
  // while the first was still alive.
  world_.reset();
  world_ = std::make_unique<World>();
  EXPECT_TRUE(markers.Active().empty());
}

}  // namespace
