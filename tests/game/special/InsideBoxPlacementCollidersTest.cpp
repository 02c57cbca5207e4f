// The layer routine of a special box: which targets show, in what order they are waited for, and
// what each finished layer sets off.
#include "game/core/GameManager.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/special/InsideBoxPlacementColliders.h"
#include "game/special/PlacementCollider.h"
#include "game/special/SpecialItem.h"
#include "tests/game/special/SpecialRig.h"

#include <string>
#include <vector>

namespace {

using game::GameHaltState;
using game::InsideBoxPlacementColliders;
using game::PlacementColliderState;

// What the routine announced, with the halt state seen on each frame in between.
class LayerLog : public engine::Behaviour {
 public:
  std::vector<std::string> entries;
  void OnEnable() override {
    InsideBoxPlacementColliders::s_EnablePlacementStarted_event.Add(this, &LayerLog::Started);
    InsideBoxPlacementColliders::s_layerCompleted_event.Add(this, &LayerLog::Layer);
    InsideBoxPlacementColliders::s_AllPlacementsCompleted_event.Add(this, &LayerLog::All);
  }
  // The events are static and outlive this component, so each handler added in OnEnable is taken
  // off again here with the same object and method.
  void OnDisable() override {
    InsideBoxPlacementColliders::s_EnablePlacementStarted_event.Remove(this, &LayerLog::Started);
    InsideBoxPlacementColliders::s_layerCompleted_event.Remove(this, &LayerLog::Layer);
    InsideBoxPlacementColliders::s_AllPlacementsCompleted_event.Remove(this, &LayerLog::All);
  }
  // A state is written down only when it differs from the last entry, so a halt held over many
  // frames gives one entry. An announcement in between breaks the run: after "released", "layer"
  // the next released frame is logged again. The none state leaves no entry.
  void Update() override {
    const GameHaltState halt = game::GameManager::Instance()->HaltState;
    const std::string seen = halt == GameHaltState::HaltTheGame     ? "halted"
                             : halt == GameHaltState::UnHaltTheGame ? "released"
                                                                    : "";
    if (!seen.empty() && (entries.empty() || entries.back() != seen)) entries.push_back(seen);
  }
  void Started() { entries.push_back("started"); }
  void Layer() { entries.push_back("layer"); }
  void All() { entries.push_back("all"); }
};

class SpecialLayers : public testing_support::SpecialRig {
 protected:
  void SetUp() override {
    SpecialRig::SetUp();
    // Added before a test calls Build, since Build opens the box and the routine announces its
    // start then; a log added later would miss "started".
    log = MakeObject("LayerLog")->AddComponent<LayerLog>();
  }
  bool Shown(game::PlacementCollider* target) const { return target->GetGameObject()->ActiveInHierarchy(); }
  void Fill(game::PlacementCollider* target) { target->ChangeState(PlacementColliderState::ItemPlaced); }
  LayerLog* log = nullptr;
};

// Filling target 1 before target 0 changes nothing for five frames, because the routine waits for
// one target at a time, by index. Once target 0 is filled, the two are hidden on two successive
// frames, and then the layer completes and the next one shows.
TEST_F(SpecialLayers, OnlyTheCurrentLayerShowsAndItsTargetsAreWaitedForInTheirOrder) {
  Build(ThreeLayers());
  EXPECT_TRUE(Shown(Target(0, 0)) && Shown(Target(0, 1)));
  EXPECT_FALSE(Shown(Target(1, 0)) || Shown(Target(2, 0))) << "upper layers wait for the ones below";

  Fill(Target(0, 1));
  world().Steps(5);
  EXPECT_TRUE(Shown(Target(0, 0)) && Shown(Target(0, 1))) << "the second target waits for the first";
  EXPECT_EQ(layers->TempPlacementColliderIndex(), 0);
  EXPECT_FALSE(Shown(Target(1, 0)));

  Fill(Target(0, 0));
  world().Step();
  EXPECT_FALSE(Shown(Target(0, 0)));
  EXPECT_TRUE(Shown(Target(0, 1))) << "one target is let go per frame";
  world().Step();
  EXPECT_FALSE(Shown(Target(0, 1)));
  world().Steps(3);
  EXPECT_EQ(layers->itemLayers[0].State, game::SIPLayerState::LayerCompleted);
  EXPECT_EQ(layers->CurrentIndex(), 1);
  EXPECT_TRUE(Shown(Target(1, 0)));
  EXPECT_EQ(log->entries, (std::vector<std::string>{"started", "layer", "released"}));
}

TEST_F(SpecialLayers, WithInterstitialsOnOnlyTheThirdLayerHaltsForAnAdAndTheBoxCompletesAfterIt) {
  game::AdPlaySequenceSystem::Instance()->ShowInterAds = true;
  Build(ThreeLayers());
  for (int layer = 0; layer < 3; ++layer) {
    for (const auto& target : layers->itemLayers[layer].PlacementColliders) Fill(target.Get());
    // Each of the first two layers gets 0.2 seconds to complete before the next is filled; the
    // last gets 1.5, as its halt and release have to pass before "all" is logged.
    world().StepSeconds(layer == 2 ? 1.5 : 0.2);
  }
  const std::vector<std::string> expected{"started", "layer", "released", "layer", "released", "layer",
                                          "halted", "released", "all"};
  // The log may be longer than the nine expected entries, so only its first nine are compared;
  // this check keeps begin() + 9 inside the list.
  ASSERT_GE(log->entries.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(log->entries.begin(), log->entries.begin() + 9), expected);
  // The ad's own continuation releases the halt once more after its pause; nothing is held.
  EXPECT_FALSE(game::GameManager::Instance()->IsHalted());
}

TEST_F(SpecialLayers, WithInterstitialsOffEachLayerReleasesTheHaltForOneFrameThenClearsIt) {
  Build(ThreeLayers());
  Fill(Target(0, 0));
  Fill(Target(0, 1));
  // Stops on the first frame that shows the layer completed, which fixes the frames that follow:
  // released one step later, none on the step after that.
  ASSERT_TRUE(world().StepUntil([&] { return layers->itemLayers[0].State == game::SIPLayerState::LayerCompleted; }, 10));
  world().Step();
  EXPECT_EQ(game::GameManager::Instance()->HaltState, GameHaltState::UnHaltTheGame);
  world().Step();
  EXPECT_EQ(game::GameManager::Instance()->HaltState, GameHaltState::none);
  Fill(Target(1, 0));
  // Filled before the second layer has been waited out; the placed state stays on the target until
  // the routine gets to it.
  Fill(Target(2, 0));
  world().Steps(10);
  EXPECT_EQ(log->entries,
            (std::vector<std::string>{"started", "layer", "released", "layer", "released", "layer", "released", "all"}));
}

TEST_F(SpecialLayers, ALayerWithoutTargetsCompletesAtOnce) {
  content::SpecialLayout layout = ThreeLayers();
  // The empty layer goes in front, so the sandwiches' layer moves from index 0 to 1 and Target(1,
  // 0) below is the first sandwich's target. The log shows a completion though nothing was filled.
  layout.layers.insert(layout.layers.begin(), content::SpecialLayer{7, {}});
  Build(layout);
  world().Steps(4);
  EXPECT_EQ(layers->CurrentIndex(), 1);
  EXPECT_TRUE(Shown(Target(1, 0)));
  EXPECT_EQ(log->entries, (std::vector<std::string>{"started", "layer", "released"}));
}

TEST_F(SpecialLayers, WithoutLayersTheRoutineEndsAfterItsStartAndCompletesNothing) {
  Build(content::SpecialLayout{});
  world().StepSeconds(1.0);
  EXPECT_EQ(log->entries, (std::vector<std::string>{"started"}));
}

TEST_F(SpecialLayers, OpeningTheBoxAgainAfterTheLastLayerOnlyAnnouncesTheStart) {
  Build(ThreeLayers());
  for (const game::SIPLayer& layer : layers->itemLayers)
    for (const auto& target : layer.PlacementColliders) Fill(target.Get());
  world().Steps(20);
  ASSERT_EQ(log->entries.back(), "all");
  // Update compares with the last entry, so after clearing, a halt still released would be logged
  // again; the single entry expected below also tells that none was.
  log->entries.clear();
  game::LunchBox::s_OnStateChanged_event.Invoke(game::LunchBoxState::Opened);
  world().Steps(5);
  EXPECT_EQ(log->entries, (std::vector<std::string>{"started"}));
}

TEST_F(SpecialLayers, AnItemComingToRestIsKeptOnceUnderTheHolder) {
  Build(ThreeLayers());
  game::SpecialItem* item = TrayItem(game::SpecialItemType::Sandwich);
  layers->AddPlacedItems(item);
  layers->AddPlacedItems(item);
  ASSERT_EQ(layers->PlacedItems().size(), 1u);
  EXPECT_EQ(item->GetTransform()->GetParent(), layers->specialItemsHolder.Get());
}

}  // namespace
