/*
 * Checks which trigger callbacks reach which objects, in what order and on which step. Logging
 * components append a line to one global list, and the tests compare that list after a step or
 * straight after a scene change. The fixture sets up a trigger zone around the origin and a small
 * static sphere outside it, then steps once so both are in the world before a test begins. Tests
 * move, disable, destroy or reparent objects and expect an overlap to produce one enter, repeated
 * stays and one exit.
 */
#include "tests/engine/physics/PhysicsTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing_support::PhysicsTest;

namespace {

// Shared by all the loggers, so its order is the order in which callbacks ran across objects. It
// outlives a test and has to be cleared in SetUp.
std::vector<std::string> g_events;

// Logs "<own object>:<event> <other collider's object>".
class TriggerLog : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override { Log("enter", other); }
  void OnTriggerStay(Collider& other) override { Log("stay", other); }
  void OnTriggerExit(Collider& other) override { Log("exit", other); }

 private:
  void Log(const char* what, Collider& other) {
    // When the item enters the zone, the zone's logger writes "zone:enter item" and the item's
    // writes "item:enter zone".
    g_events.push_back(GetName() + ":" + what + " " + other.GetName());
  }
};

// Takes whatever enters it out of the scene, from inside the callback.
class Swallower : public Behaviour {
 public:
  bool destroy = false;
  void OnTriggerEnter(Collider& other) override {
    if (destroy) {
      engine::Destroy(other.GetGameObject());
    } else {
      // Deactivation ends the overlap at once, so the exit is raised while this enter callback is
      // still running.
      other.GetGameObject()->SetActive(false);
    }
  }
};

// Counts stays through an override kept out of public view.
class HiddenStayCounter : public Behaviour {
 public:
  int stays = 0;

 protected:
  // Access is checked on the type a call is made through, so a virtual call through the base still
  // lands here.
  void OnTriggerStay(Collider&) override { ++stays; }
};

class Triggers : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    g_events.clear();
    // The zone spans -1 to 1 on each axis, so the item at x = 5 starts well clear of it.
    zone_ = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone_->GetComponent<BoxCollider>()->SetTrigger(true);
    zone_->AddComponent<TriggerLog>();
    // A static collider with no body: it moves only when its transform is moved.
    item_ = Sphere("item", {5, 0, 0}, 0.25f);
    item_->AddComponent<TriggerLog>();
    world().Step();
  }
  // Returns the events of exactly one step; anything logged earlier and not yet taken is dropped.
  std::vector<std::string> StepEvents() {
    g_events.clear();
    world().Step();
    return g_events;
  }
  // Hands over what is logged so far without stepping, which is how events raised directly by a
  // scene change are told from those raised by a step.
  std::vector<std::string> TakeEvents() { return std::exchange(g_events, {}); }
  // At x = 0.5 with radius 0.25 the item lies wholly inside the zone.
  void MoveItemIn() { item_->GetTransform()->SetPosition({0.5f, 0, 0}); }

  GameObject* zone_ = nullptr;
  GameObject* item_ = nullptr;
};

TEST_F(Triggers, EnterThenStayEveryStepThenExitToBothSides) {
  EXPECT_THAT(StepEvents(), IsEmpty());
  MoveItemIn();
  // The first step of an overlap brings enter alone; stay begins with the following step.
  // ElementsAre also fixes the order, zone before item.
  EXPECT_THAT(StepEvents(), ElementsAre("zone:enter item", "item:enter zone"));
  EXPECT_THAT(StepEvents(), ElementsAre("zone:stay item", "item:stay zone"));
  EXPECT_THAT(StepEvents(), ElementsAre("zone:stay item", "item:stay zone"));
  item_->GetTransform()->SetPosition({-5, 0, 0});
  EXPECT_THAT(StepEvents(), ElementsAre("zone:exit item", "item:exit zone"));
  EXPECT_THAT(StepEvents(), IsEmpty());
}

TEST_F(Triggers, LeavingTheWorldEndsTheOverlapOnce) {
  struct Case {
    const char* what;
    void (*leave)(GameObject* item);
    void (*comeBack)(GameObject* item);
    std::vector<std::string> exits;  // told at once, before any step
  };
  const Case cases[] = {
      {"object deactivated", [](GameObject* o) { o->SetActive(false); },
       [](GameObject* o) { o->SetActive(true); }, {"zone:exit item", "item:exit zone"}},
      {"collider disabled", [](GameObject* o) { o->GetComponent<SphereCollider>()->SetEnabled(false); },
       [](GameObject* o) { o->GetComponent<SphereCollider>()->SetEnabled(true); },
       {"zone:exit item", "item:exit zone"}},
      {"parent deactivated", [](GameObject* o) { o->GetTransform()->GetParent()->GetGameObject()->SetActive(false); },
       [](GameObject* o) { o->GetTransform()->GetParent()->GetGameObject()->SetActive(true); },
       {"zone:exit item", "item:exit zone"}},
  };
  GameObject* holder = Place("holder", {0, 0, 0});
  world().Step();
  // The holder sits at the origin, so hanging the item under it does not change where the item is.
  item_->GetTransform()->SetParent(holder->GetTransform());
  MoveItemIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Swallows the enter of the first case, or a stay in later ones, since each case leaves the
    // item back inside the zone.
    StepEvents();
    EXPECT_THAT(StepEvents(), ElementsAre("zone:stay item", "item:stay zone"));
    g_events.clear();
    c.leave(item_);
    // No step has run since the item left, so these exits were raised inside the call itself. The
    // next step must not repeat them.
    EXPECT_EQ(TakeEvents(), c.exits);
    EXPECT_THAT(StepEvents(), IsEmpty());
    c.comeBack(item_);
    EXPECT_THAT(StepEvents(), ElementsAre("zone:enter item", "item:enter zone"));
  }
}

TEST_F(Triggers, DestroyedColliderGivesOneExitToTheSurvivor) {
  MoveItemIn();
  StepEvents();
  Destroy(item_);
  // The list is emptied before the step, so the exit has to arrive during it. The item's own
  // logger is destroyed with it and stays silent.
  EXPECT_THAT(StepEvents(), ElementsAre("zone:exit item"));
  EXPECT_THAT(StepEvents(), IsEmpty());
  // Destroyed between steps: the exit comes as it is torn down at the end of the frame.
  GameObject* other = Sphere("other", {0, 0.5f, 0}, 0.25f);
  StepEvents();
  EXPECT_THAT(StepEvents(), ElementsAre("zone:stay other"));
  Destroy(zone_);
  EXPECT_THAT(StepEvents(), IsEmpty()) << "the zone's own components are destroyed";
  world().Step();
  EXPECT_FALSE(other->IsDestroyed());
}

TEST_F(Triggers, CallbackThatRemovesTheOtherSideEndsThePairCleanly) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    GameObject* pit = Box("pit", {10, 0, 0}, {2, 2, 2});
    pit->GetComponent<BoxCollider>()->SetTrigger(true);
    pit->AddComponent<TriggerLog>();
    // Added after the logger; the expected list has the pit's enter logged before the food is
    // taken away.
    pit->AddComponent<Swallower>()->destroy = destroy;
    Ref<GameObject> food = Sphere("food", {10, 0, 0}, 0.25f);
    food->AddComponent<TriggerLog>();
    g_events.clear();
    // One step would do for the enter and exit; the other two show that nothing is repeated for
    // the ended pair.
    world().Steps(3);
    // The food has a logger too but hears nothing, because it is gone before its own enter would
    // be told.
    EXPECT_THAT(TakeEvents(), ElementsAre("pit:enter food", "pit:exit food"));
    // The Ref reads as null once its object is destroyed, but still holds a merely deactivated
    // one.
    EXPECT_EQ(food == nullptr, destroy);
    Destroy(pit);
    Destroy(food);
    world().Step();
  }
}

TEST_F(Triggers, TriggersMeetTriggersAndBodiesReportToTheirRootObject) {
  // A dynamic body whose collider sits on a child: the root hears of the child's overlaps.
  GameObject* ball = Place("ball", {-0.5f, 4, 0});
  ball->AddComponent<Rigidbody>();
  ball->AddComponent<TriggerLog>();
  Sphere("ball shape", {0, 0, 0}, 0.25f, ball->GetTransform())->AddComponent<TriggerLog>();
  // A trigger riding on the body: it follows the body and ignores the body's own shapes.
  GameObject* sensor = Sphere("sensor", {0, 0, 0}, 0.4f, ball->GetTransform());
  sensor->GetComponent<SphereCollider>()->SetTrigger(true);
  sensor->AddComponent<TriggerLog>();
  item_->GetComponent<SphereCollider>()->SetTrigger(true);
  MoveItemIn();
  std::vector<std::string> all;
  // Sixty steps are 1.2 s, a fall of about 7 m from y = 4, enough to pass right through the zone.
  for (int i = 0; i < 60; ++i) {
    for (const std::string& e : StepEvents()) all.push_back(e);
  }
  // Trigger meets trigger (zone and item) as well as the falling body.
  EXPECT_THAT(std::vector<std::string>(all.begin(), all.begin() + 2),
              UnorderedElementsAre("zone:enter item", "item:enter zone"));
  auto count = [&](const std::string& line) { return std::count(all.begin(), all.end(), line); };
  EXPECT_EQ(count("ball shape:enter zone"), 1);
  EXPECT_EQ(count("sensor:enter zone"), 1);
  EXPECT_EQ(count("sensor:exit zone"), 1);
  EXPECT_EQ(count("sensor:enter ball shape"), 0);
  // The root hears each child collider's overlap separately, so two shapes give two enters and,
  // below, two exits.
  EXPECT_EQ(count("ball:enter zone"), 2) << "once for its shape, once for its sensor";
  EXPECT_EQ(count("zone:enter ball shape"), 1);
  EXPECT_EQ(count("ball shape:exit zone"), 1);
  EXPECT_EQ(count("ball:exit zone"), 2);
  EXPECT_GT(count("ball:stay zone"), 2);
  EXPECT_LT(ball->GetTransform()->GetPosition().y, -2.0f) << "fell through the zone";
}

TEST_F(Triggers, ListenersAddedDuringAnOverlapHearItFromTheNextStep) {
  GameObject* plain = Sphere("plain", {0.5f, 0, 0}, 0.25f);
  EXPECT_THAT(StepEvents(), ElementsAre("zone:enter plain"));
  auto* hidden = plain->AddComponent<HiddenStayCounter>();
  EXPECT_THAT(StepEvents(), ElementsAre("zone:stay plain"));
  // A listener added in the middle of an overlap gets the stay, not the enter it missed.
  EXPECT_EQ(hidden->stays, 1);
  plain->AddComponent<TriggerLog>();
  EXPECT_THAT(StepEvents(), ElementsAre("zone:stay plain", "plain:stay zone"));
  EXPECT_EQ(hidden->stays, 2);
}

}  // namespace
