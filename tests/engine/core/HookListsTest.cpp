// The World walks only the behaviours whose class overrides a per-frame hook, however the
// override is declared, and those walks stay exact while behaviours come, go and switch.
#include "tests/support/WorldTest.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

// Every hook logs here, so one comparison checks both which hooks ran and in what order.
std::vector<std::string> g_calls;

class PublicUpdate : public Behaviour {
 public:
  void Update() override { g_calls.push_back("public.Update"); }
};

class ProtectedLate : public Behaviour {
 protected:
  void LateUpdate() override { g_calls.push_back("protected.LateUpdate"); }
};

class PrivateFixed : public Behaviour {
 private:
  void FixedUpdate() override { g_calls.push_back("private.FixedUpdate"); }
};

// Declares no hook of its own; the override it inherits must still be found.
class FromMiddle : public ProtectedLate {};

// The override is private here, as a class's members are by default, and the class is final, so
// nothing can derive from it to look inside.
class SealedUpdate final : public Behaviour {
  void Update() override { g_calls.push_back("sealed.Update"); }
};

class NoHooks : public Behaviour {};

class HookLists : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_calls.clear();
    world().SetFrameTime(0.02);  // one fixed step per frame
  }
};

using Calls = std::vector<std::string>;

TEST_F(HookLists, EachOverrideIsCalledWhateverItsAccess) {
  GameObject* object = MakeObject("hooks");
  object->AddComponent<PublicUpdate>();
  object->AddComponent<ProtectedLate>();
  object->AddComponent<PrivateFixed>();
  object->AddComponent<FromMiddle>();
  object->AddComponent<SealedUpdate>();
  object->AddComponent<NoHooks>();
  world().Step();
  // The order goes by hook first, then by the order in which the components were added. LateUpdate
  // appears twice, for ProtectedLate and FromMiddle, and NoHooks adds nothing.
  EXPECT_EQ(g_calls, (Calls{"private.FixedUpdate", "public.Update", "sealed.Update", "protected.LateUpdate",
                            "protected.LateUpdate"}));
}

// A behaviour that, in its Update, does something to one made after it.
class Meddler : public Behaviour {
 public:
  std::function<void()> act;

 protected:
  void Update() override {
    g_calls.push_back("meddler.Update");
    // Emptied before the call, so the change happens in one frame only; the function itself lives
    // on as a temporary until it returns.
    if (act) std::exchange(act, nullptr)();
  }
};

class Counted : public Behaviour {
 protected:
  void Update() override { g_calls.push_back("counted.Update"); }
  void LateUpdate() override { g_calls.push_back("counted.LateUpdate"); }
};

TEST_F(HookLists, ChangesMadeDuringAFrameTakeEffectInTheWalksStillToCome) {
  struct Case {
    const char* name;
    std::function<void(Counted&, GameObject&)> change;
    Calls frame;      // the frame in which the meddler acts
    Calls nextFrame;
  };
  // In the first three cases the counted behaviour loses both hooks in the same frame, since its
  // turn comes after the meddler's. An added one is left out of that whole frame, LateUpdate
  // included, and joins in the next, where each counted hook appears twice.
  const Case cases[] = {
      {"disabled", [](Counted& c, GameObject&) { c.SetEnabled(false); }, {"meddler.Update"}, {"meddler.Update"}},
      {"deactivated", [](Counted&, GameObject& o) { o.SetActive(false); }, {"meddler.Update"}, {"meddler.Update"}},
      {"destroyed", [](Counted& c, GameObject&) { Destroy(&c); }, {"meddler.Update"}, {"meddler.Update"}},
      {"another added", [](Counted&, GameObject& o) { o.AddComponent<Counted>(); },
       {"meddler.Update", "counted.Update", "counted.LateUpdate"},
       {"meddler.Update", "counted.Update", "counted.Update", "counted.LateUpdate", "counted.LateUpdate"}},
  };
  for (const Case& c : cases) {
    // Made before the counted object, so its Update runs first and can still affect the other's.
    GameObject* meddlerObject = MakeObject("meddler");
    auto* meddler = meddlerObject->AddComponent<Meddler>();
    GameObject* object = MakeObject(c.name);
    auto* counted = object->AddComponent<Counted>();
    // Wakes and starts both, so the frames compared below hold nothing but the regular hooks.
    world().Step();
    g_calls.clear();
    // Captures locals by reference, which is fine because it runs within the Step that follows.
    meddler->act = [&] { c.change(*counted, *object); };
    world().Step();
    EXPECT_EQ(g_calls, c.frame) << c.name;
    g_calls.clear();
    world().Step();
    EXPECT_EQ(g_calls, c.nextFrame) << c.name;
    Destroy(meddlerObject);
    Destroy(object);
    // Destroy takes full effect at the end of a frame; without this step the objects would still
    // be there in the next case.
    world().Step();
    g_calls.clear();
  }
}

TEST_F(HookLists, ABehaviourSwitchedOffAndOnAgainIsWalkedAgainInItsPlace) {
  GameObject* first = MakeObject("first");
  first->AddComponent<PublicUpdate>();
  GameObject* second = MakeObject("second");
  auto* counted = second->AddComponent<Counted>();
  GameObject* third = MakeObject("third");
  third->AddComponent<SealedUpdate>();
  world().Step();
  counted->SetEnabled(false);
  second->SetActive(false);
  // A whole frame passes with the behaviour off, so it has to be put back into the walks and not
  // merely kept there.
  world().Step();
  // Both the behaviour and its object were switched off, and both must be on again before it is
  // called.
  counted->SetEnabled(true);
  second->SetActive(true);
  g_calls.clear();
  world().Step();
  // It returns between its neighbours, where it was made, and not at the end of the walk.
  EXPECT_EQ(g_calls, (Calls{"public.Update", "counted.Update", "sealed.Update", "counted.LateUpdate"}));
}

}  // namespace
