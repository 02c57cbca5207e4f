/*
 * Checks how an Event keeps and calls its subscribers: their order, duplicates, changes made
 * during a dispatch, destroyed targets and forgotten subscriptions. Listeners write what they hear
 * to a shared log, which the tests compare as a whole. The log and the event are globals, so the
 * fixture empties the log before each test and the event after it.
 */
#include "tests/support/WorldTest.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

std::vector<std::string> g_log;
Event<int> s_numbers;

class Listener : public Behaviour {
 public:
  std::string id;
  Listener* other = nullptr;
  bool removeSelf = false;
  bool removeOther = false;
  bool addOther = false;

  void Heard(int value) {
    g_log.push_back(id + ":" + std::to_string(value));
    // The flags make a listener change the event from inside its own callback, while Invoke is
    // still going through the subscribers.
    if (removeSelf) s_numbers.Remove(this, &Listener::Heard);
    if (removeOther && other) s_numbers.Remove(other, &Listener::Heard);
    if (addOther && other) s_numbers.Add(other, &Listener::Heard);
  }
  void Also(int value) { g_log.push_back(id + ".also:" + std::to_string(value)); }
};

class Events : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_log.clear();
  }
  void TearDown() override {
    // Done while the world and its listeners still exist.
    s_numbers.Clear();
    WorldTest::TearDown();
  }
  Listener* Make(const std::string& id) {
    auto* listener = MakeObject(id)->AddComponent<Listener>();
    listener->id = id;
    return listener;
  }
};

using Log = std::vector<std::string>;

TEST_F(Events, OrderDuplicatesAndRemovalOfTheLastMatch) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  s_numbers.Add(a, &Listener::Heard);
  s_numbers.Add(b, &Listener::Heard);
  s_numbers.Add(a, &Listener::Heard);
  s_numbers.Add(a, &Listener::Also);
  s_numbers.Invoke(1);
  EXPECT_EQ(g_log, (Log{"a:1", "b:1", "a:1", "a.also:1"}));

  g_log.clear();
  s_numbers.Remove(a, &Listener::Heard);  // drops the second a:Heard, keeps the first
  s_numbers.Add(b, &Listener::Heard);
  s_numbers.Invoke(2);
  EXPECT_EQ(g_log, (Log{"a:2", "b:2", "a.also:2", "b:2"}));

  s_numbers.Remove(b, &Listener::Also);  // never added: nothing happens
  // Four were added, one was removed and one added again; the Remove above changed nothing.
  EXPECT_EQ(s_numbers.Count(), 4);
}

TEST_F(Events, ADispatchCallsExactlyThoseSubscribedWhenItBegan) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  Listener* c = Make("c");
  a->removeSelf = true;
  a->other = b;
  a->removeOther = true;
  b->other = c;
  b->addOther = true;
  s_numbers.Add(a, &Listener::Heard);
  s_numbers.Add(b, &Listener::Heard);
  s_numbers.Invoke(1);
  EXPECT_EQ(g_log, (Log{"a:1", "b:1"})) << "b still runs though a removed it; c added by b waits";
  g_log.clear();
  s_numbers.Invoke(2);
  EXPECT_EQ(g_log, (Log{"c:2"})) << "a removed itself and b during the first dispatch; c, added then, hears the second";
}

TEST_F(Events, CallbacksOfDestroyedTargetsAreSkipped) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  s_numbers.Add(a, &Listener::Heard);
  s_numbers.Add(b, &Listener::Heard);
  // No frame follows, so the object is only marked as destroyed and its subscription was never
  // removed; Invoke itself has to pass it over.
  Destroy(a->GetGameObject());
  s_numbers.Invoke(3);
  EXPECT_EQ(g_log, (Log{"b:3"}));
}

class Forgetful : public Behaviour {
 public:
  void Heard(int) {}

 protected:
  // Subscribes without a matching Remove, which is what the leftovers test needs.
  void OnEnable() override { s_numbers.Add(this, &Forgetful::Heard); }
};

TEST(EventLeftovers, AComponentThatForgetsToUnsubscribeIsNamed) {
  {
    World world;
    world.CreateGameObject("f")->AddComponent<Forgetful>();
    // The step wakes the object, so OnEnable subscribes; the World then ends with the subscription
    // still in place.
    world.Step();
  }
  const auto leftovers = EventRegistry::Leftovers();
  ASSERT_EQ(leftovers.size(), 1u);
  EXPECT_NE(leftovers[0].find("Forgetful"), std::string::npos);
  World fresh;  // a new World starts with every event empty
  EXPECT_EQ(s_numbers.Count(), 0);
}

}  // namespace
