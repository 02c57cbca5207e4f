// The recycling rules of the audio manager's pool of sound sources, on a bare owner object.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "game/core/AudioSourcePool.h"
#include "tests/support/GameTest.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioSource;
using game::AudioSourcePool;

std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
  constexpr int rate = 1000;
  return std::make_shared<AudioClip>(name, rate, std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.3f));
}

class AudioSourcePools : public testing_support::GameTest {
 protected:
  // The base set-up comes first because MakeObject needs its world. The pool is held in an
  // optional since it cannot be made until its owner exists.
  void SetUp() override {
    GameTest::SetUp();
    owner_ = MakeObject("AudioMrg");
    pool_.emplace(*owner_, "Sound");
  }
  AudioSourcePool& pool() { return *pool_; }
  // How many sources the pool has made so far.
  int Made() const { return owner_->GetTransform()->ChildCount(); }

  engine::GameObject* owner_ = nullptr;
  std::optional<AudioSourcePool> pool_;
  // The tests lean on these lengths: after a step of 0.1 seconds the click has ended while the
  // chime still has most of its second to go.
  std::shared_ptr<AudioClip> click_ = Clip("click", 0.05f);
  std::shared_ptr<AudioClip> chime_ = Clip("chime", 1.0f);
};

TEST_F(AudioSourcePools, TwoSoundsInOneFrameTakeTwoSourcesAndFinishedOnesAreReusedInALaterFrame) {
  AudioSource* first = pool().Play(click_, false);
  AudioSource* second = pool().Play(click_, false);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second) << "no source was free yet";
  EXPECT_EQ(Made(), 2);
  for (AudioSource* source : {first, second}) {
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetGameObject()->GetName(), "audio Source");
    EXPECT_EQ(source->GetTransform()->GetParent(), owner_->GetTransform());
    EXPECT_EQ(source->GetOutputGroup(), "Sound");
  }

  world().StepSeconds(0.1);
  EXPECT_FALSE(first->IsPlaying());
  // The pool does not watch for sounds ending. A finished source stays in inuse until a collection
  // moves it to audioSources.
  EXPECT_EQ(pool().inuse.size(), 2u) << "finished sources wait for the next Play to be collected";

  // This Play opens a new frame, so it first collects both finished sources in the order they were
  // handed out and then takes the front one. The Play after it gets the second, and a third finds
  // the queue empty.
  EXPECT_EQ(pool().Play(chime_, false), first) << "the first to finish is the first reused";
  EXPECT_EQ(first->GetClip(), chime_);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_EQ(pool().Play(click_, false), second);
  EXPECT_EQ(Made(), 2);
  EXPECT_NE(pool().Play(click_, false), nullptr);
  EXPECT_EQ(Made(), 3) << "three at once need a third source";
  EXPECT_EQ(pool().inuse.size(), 3u);
  EXPECT_TRUE(pool().audioSources.empty());
}

TEST_F(AudioSourcePools, FinishedSourcesAreCollectedOnTheFirstPlayOfAFrameOnly) {
  world().Step();
  // The frame's one collection happens inside this Play, before the source exists. Stopping it
  // right afterwards therefore goes unnoticed until the next frame.
  AudioSource* stopped = pool().Play(chime_, false);
  stopped->Stop();
  AudioSource* sameFrame = pool().Play(click_, false);
  EXPECT_NE(sameFrame, stopped) << "this frame's collection was already made";
  EXPECT_EQ(Made(), 2);

  world().Step();
  // A new frame allows a new collection, which brings back the stopped source. The click started
  // last frame is still sounding and stays in use.
  EXPECT_EQ(pool().Play(click_, false), stopped);
  EXPECT_EQ(Made(), 2);
}

TEST_F(AudioSourcePools, NothingIsCollectedWhileTheListenerIsPaused) {
  AudioSource* finished = pool().Play(click_, false);
  world().StepSeconds(0.1);
  ASSERT_FALSE(finished->IsPlaying());

  // The click ended before the pause, so it would be ready for reuse in the next frame; the pause
  // alone holds the collection back and forces a second source.
  engine::AudioListener::SetPause(true);
  world().Step();
  EXPECT_NE(pool().Play(click_, false), finished);
  EXPECT_EQ(Made(), 2);

  engine::AudioListener::SetPause(false);
  world().Step();
  EXPECT_EQ(pool().Play(click_, false), finished) << "collected once the pause is over";
  EXPECT_EQ(Made(), 2);
}

TEST_F(AudioSourcePools, ALoopingSoundKeepsItsSource) {
  AudioSource* loop = pool().Play(click_, true);
  // Half a second is ten times the length of the click, so without looping the source would have
  // been collected and reused.
  world().StepSeconds(0.5);
  EXPECT_TRUE(loop->IsPlaying());
  EXPECT_NE(pool().Play(click_, false), loop);
  EXPECT_EQ(Made(), 2);
}

TEST_F(AudioSourcePools, DestroyedSourcesAreNeverHandedOutAgain) {
  // A Ref turns false once its object is destroyed, which lets the test ask about the source
  // afterwards; a bare pointer would dangle.
  engine::Ref<AudioSource> destroyedInUse = pool().Play(click_, false);
  AudioSource* survivor = pool().Play(click_, false);
  engine::Destroy(destroyedInUse->GetGameObject());
  world().StepSeconds(0.1);
  EXPECT_EQ(pool().Play(click_, false), survivor);
  EXPECT_FALSE(destroyedInUse);
  EXPECT_EQ(pool().inuse.size(), 1u) << "the destroyed source was dropped, not queued";
  EXPECT_TRUE(pool().audioSources.empty());

  // The queue was emptied by the Play above, so this one makes a new source. After both have
  // ended, CheckInUse is called directly to queue them without taking one out: survivor first,
  // then third.
  AudioSource* third = pool().Play(click_, false);
  world().StepSeconds(0.1);
  pool().CheckInUse();
  ASSERT_EQ(pool().audioSources.size(), 2u);
  engine::Destroy(survivor->GetGameObject());  // the first in the queue
  world().Step();
  // Here the source dies while waiting in the queue and not while in use. Play has to skip the
  // dead entry at the front and hand out the next one.
  EXPECT_EQ(pool().Play(click_, false), third);
}

TEST_F(AudioSourcePools, QueriesAnswerForTheFirstHandedOutSourceOfTheClip) {
  EXPECT_EQ(pool().GetInUse(click_), nullptr);
  EXPECT_FALSE(pool().IsPlaying(click_));
  EXPECT_FALSE(pool().IsMute(click_));

  // The chime goes first so that the lookup must compare clips; taking the oldest source in use
  // would give the wrong answer for the click.
  pool().Play(chime_, false);
  AudioSource* first = pool().Play(click_, false);
  AudioSource* second = pool().Play(click_, false);
  second->SetMute(true);
  EXPECT_EQ(pool().GetInUse(click_), first);
  EXPECT_TRUE(pool().IsPlaying(click_));
  EXPECT_FALSE(pool().IsMute(click_)) << "the first click's source is not muted";
  first->SetMute(true);
  EXPECT_TRUE(pool().IsMute(click_));

  world().StepSeconds(0.1);
  EXPECT_FALSE(pool().IsPlaying(click_)) << "finished, though still handed out";
  EXPECT_TRUE(pool().IsPlaying(chime_));
}

TEST_F(AudioSourcePools, StopSilencesEverySourcePlayingTheClipInTheScene) {
  engine::GameObject* elsewhere = MakeObject("Speaker");
  auto* outsider = elsewhere->AddComponent<AudioSource>();
  // With play on awake switched off, the explicit Play is what starts this source.
  outsider->SetPlayOnAwake(false);
  outsider->SetClip(chime_);
  outsider->Play();
  AudioSource* pooled = pool().Play(chime_, true);
  AudioSource* other = pool().Play(click_, true);

  // Stop goes by clip across the scene and not by the pool's own lists, so stopping a clip also
  // silences sources that belong to others.
  pool().Stop(chime_);
  EXPECT_FALSE(outsider->IsPlaying()) << "a source the pool never made stops too";
  EXPECT_FALSE(pooled->IsPlaying());
  EXPECT_TRUE(other->IsPlaying());
}

}  // namespace
