#include "tests/support/WorldTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

std::vector<std::string> calls;

template <int N>
class Newcomer : public WorldSystem {
 public:
  void BeginFrame() override { calls.push_back("begin " + std::to_string(N)); }
  void FixedStep() override { calls.push_back("fixed " + std::to_string(N)); }
  void Render() override { calls.push_back("render " + std::to_string(N)); }
  void EndFrame() override { calls.push_back("end " + std::to_string(N)); }
};

// Brings in more systems than the list has room for in every phase of its first frame, the way
// a tap handled by the input system can open the channel on first use.
class Opener : public WorldSystem {
 public:
  void BeginFrame() override { Open<1, 2, 3, 4, 5>(); }
  void FixedStep() override { Open<6, 7, 8, 9, 10>(); }
  void Render() override { Open<11, 12, 13, 14, 15>(); }
  void EndFrame() override { Open<16, 17, 18, 19, 20>(); }

 private:
  template <int... N>
  void Open() {
    (World::Current().GetSystem<Newcomer<N>>(), ...);
  }
};

using WorldSystems = WorldTest;

TEST_F(WorldSystems, ASystemCreatedWhileTheListIsWalkedJoinsSafelyAndRunsFromThen) {
  calls.clear();
  world().GetSystem<Opener>();
  world().GetSystem<Newcomer<0>>();  // walked after the opener, from wherever the list now lives
  world().Step();
  world().Step();
  for (const char* call : {"begin 0", "begin 1", "fixed 6", "render 11", "end 16", "begin 20", "end 20"}) {
    EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
  }
}

// GetSystem keeps the system it found: a replacement and a new World must still be seen.
TEST_F(WorldSystems, TheSystemFoundIsTheCurrentOneAfterAReplacementAndInANewWorld) {
  Newcomer<21>& first = world().GetSystem<Newcomer<21>>();
  EXPECT_EQ(&world().GetSystem<Newcomer<21>>(), &first);
  auto replacement = std::make_unique<Newcomer<21>>();
  Newcomer<21>* replaced = replacement.get();
  world().SetSystem(std::move(replacement));
  EXPECT_EQ(&world().GetSystem<Newcomer<21>>(), replaced);

  world_.reset();
  world_ = std::make_unique<World>();
  Newcomer<21>& fresh = world().GetSystem<Newcomer<21>>();
  EXPECT_EQ(world().FindSystem<Newcomer<21>>(), &fresh);
}

}  // namespace
