// The sound and music switches of the settings pop-up, heard the way a player hears them: what
// the game sends to the speaker every frame, through a restart of the game on the same save, a
// toggle while the tune plays and a change of day.
#include "content/ui/StartScreenLayout.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/facilities/SoundManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIClick.h"
#include "game/core/AudioMrg.h"
#include "game/core/ButtonSound.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/VoskGameManager.h"
#include "tests/scenario/SavedGameTest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using game::LunchBoxState;

// What reached the speaker in one frame: the loudest the tune was, how many copies of it played,
// and the sounds that could be heard besides it.
struct Heard {
  // Stays 0 in a frame where nothing audible carried the tune, so the tests can compare it with
  // 0.0f exactly to mean silence.
  float music = 0.0f;
  // Counts voices rather than clips, so two players of the same tune in one frame give 2.
  int tunes = 0;
  // Holds voice ids, clicks included. The same id can turn up in many frames, which is why
  // EffectsHeardSince collects them in a set before counting.
  std::vector<std::uint64_t> effects;
  // Button clicks: the source each came from, and how near full scale the loudest reached.
  std::vector<const engine::AudioSource*> clickSources;
  // Gain times the clip's own peak, for clicks alone; it says nothing about the level of the whole
  // mix.
  float loudestClick = 0.0f;
};

// Samples swing to both sides of zero, so the absolute value counts: samples of -0.8 and 0.5 give
// 0.8. A clip without samples gives 0.
float Peak(const engine::AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.Samples()) peak = std::max(peak, std::fabs(s));
  return peak;
}

// Stands in for the audio device and writes down every frame it is given.
class Speaker : public engine::AudioDevice {
 public:
  // The list is shared because the audio system owns the device, while the fixture has to read the
  // frames from outside.
  explicit Speaker(std::shared_ptr<std::vector<Heard>> frames) : frames_(std::move(frames)) {}
  // Folds the voices of one call into one Heard and stores it even when nothing was audible. That
  // keeps one entry per call, so an index into the list can stand for a moment in the run.
  void Submit(const std::vector<engine::AudioVoice>& voices) override {
    Heard heard;
    for (const engine::AudioVoice& voice : voices) {
      // A voice at zero gain or on pause reaches nobody's ear, so it must count neither as a tune
      // nor as an effect.
      if (voice.gain <= 0.0f || voice.paused) continue;
      // The tune is recognised by its clip name alone. A voice without a clip falls through to the
      // effects, so it would still break a check for silence.
      if (voice.clip && voice.clip->GetName() == "music_loop") {
        heard.music = std::max(heard.music, voice.gain);
        ++heard.tunes;
      } else {
        heard.effects.push_back(voice.id);
      }
      if (voice.clip && voice.clip->GetName() == "click") {
        // The source may be null here; the pool test relies on that to tell a pooled click from
        // one played without a source.
        heard.clickSources.push_back(voice.source);
        // A gain of 0.5 on a clip that peaks at 0.8 is recorded as 0.4.
        heard.loudestClick = std::max(heard.loudestClick, voice.gain * Peak(*voice.clip));
      }
    }
    frames_->push_back(heard);
  }

 private:
  std::shared_ptr<std::vector<Heard>> frames_;
};

class SoundSettings : public testing_support::SavedGameTest {
 protected:
  // Runs in SetUp and in every Restart, each time before the game boots, so the recording includes
  // the very first frames of a run.
  void BeforeBoot() override { ListenIn(); }

  void ListenIn() {
    // Each World gets a new list. After a Restart, frame 0 is therefore the first frame of the new
    // run, and a check from 0 cannot pick up sounds of the run before.
    frames_ = std::make_shared<std::vector<Heard>>();
    world().GetSystem<engine::AudioSystem>().SetDevice(std::make_unique<Speaker>(frames_));
  }
  // Serves as a bookmark: with 120 frames recorded it returns 120, the index the next frame will
  // get. Pass it to the methods ending in Since to look only at what follows.
  std::size_t FramesHeard() const { return frames_->size(); }
  // From frame `from` on: the loudest the tune was, and how many other sounds were heard.
  float MusicHeardSince(std::size_t from) const {
    float loudest = 0.0f;
    for (std::size_t i = from; i < frames_->size(); ++i) loudest = std::max(loudest, (*frames_)[i].music);
    return loudest;
  }
  // The highest count within a single frame, not a sum over frames: one copy playing for 300
  // frames gives 1, and an overlap of two copies in just one frame gives 2.
  int MostTunesAtOnceSince(std::size_t from) const {
    int most = 0;
    for (std::size_t i = from; i < frames_->size(); ++i) most = std::max(most, (*frames_)[i].tunes);
    return most;
  }
  // The sources of the clicks heard from frame `from` on, and the loudest of them.
  std::set<const engine::AudioSource*> ClickSourcesSince(std::size_t from) const {
    // A click that sounds over several frames adds the same source each time, and the set keeps it
    // once. Two clicks played one after the other by the same source also leave one entry.
    std::set<const engine::AudioSource*> sources;
    for (std::size_t i = from; i < frames_->size(); ++i) {
      sources.insert((*frames_)[i].clickSources.begin(), (*frames_)[i].clickSources.end());
    }
    return sources;
  }
  float LoudestClickSince(std::size_t from) const {
    float loudest = 0.0f;
    for (std::size_t i = from; i < frames_->size(); ++i) loudest = std::max(loudest, (*frames_)[i].loudestClick);
    return loudest;
  }
  std::size_t EffectsHeardSince(std::size_t from) const {
    std::set<std::uint64_t> sounds;
    // An effect that rings for 30 frames under one id counts as one sound.
    for (std::size_t i = from; i < frames_->size(); ++i) sounds.insert((*frames_)[i].effects.begin(), (*frames_)[i].effects.end());
    return sounds.size();
  }

  // Waits for the button and the closed box together, since either can be there without the other.
  // A failed ASSERT leaves only this helper, not the test that called it.
  void UntilStartScreen() {
    ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kPlayButtonName) && BoxIs(LunchBoxState::StartClosed); }, 600))
        << "the start screen never showed its play button over a closed box";
  }
  // Tapping the settings button also makes a click, which is heard in the frames recorded from
  // here on. The check on the music button confirms the pop-up is up before a test taps a switch
  // in it.
  void OpenSettings() {
    ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsButtonName, world()));
    ASSERT_TRUE(Shown(content::kMusicButtonName));
  }
  void CloseSettings() {
    ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsCloseButtonName, world()));
    ASSERT_TRUE(Shown(content::kPlayButtonName));
  }
  // A missing button or one without text yields a placeholder instead of a null access, so the
  // comparison in the test fails with a readable value.
  std::string Label(const char* button) {
    engine::GameObject* object = world().FindGameObject(button);
    auto* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
    return text ? text->GetText() : "(no label)";
  }
  // Null while there is no manager or it holds no music source, so tests assert on it before use.
  // The pointer itself is also compared across toggles and days to show that the same player goes
  // on.
  engine::AudioSource* DayMusic() {
    game::VoskGameManager* holder = game::VoskGameManager::instance.Get();
    return holder ? holder->bgm.Get() : nullptr;
  }

  std::shared_ptr<std::vector<Heard>> frames_;
};

struct SavedSwitches {
  const char* name;
  bool soundOff;
  bool musicOff;
};

// Each case uses two runs: the first sets the switches by tapping, the second starts on that save
// and is checked on three levels, namely the mute flags, the labels and the recorded frames.
TEST_F(SoundSettings, SwitchesTurnedOffStayOffAfterARestartInWhatIsHeardAndOnTheLabels) {
  // Both switches on is left out, as that case would tap nothing; the other tests start from that
  // state.
  const SavedSwitches cases[] = {
      {"sound and music off", true, true},
      {"sound off, music on", true, false},
      {"sound on, music off", false, true},
  };
  for (const SavedSwitches& saved : cases) {
    SCOPED_TRACE(saved.name);
    // A tap flips a switch rather than setting it, so every case has to begin with a fresh save.
    // Otherwise a switch turned off by the previous case would be turned on here.
    Restart(/*freshInstall=*/true);
    UntilStartScreen();
    OpenSettings();
    if (saved.soundOff) {
      ASSERT_TRUE(engine::UIClick::Tap(content::kSoundButtonName, world()));
    }
    if (saved.musicOff) {
      ASSERT_TRUE(engine::UIClick::Tap(content::kMusicButtonName, world()));
    }
    CloseSettings();

    // Keeps the save but starts a new recording, so the checks from frame 0 below cover only the
    // run that had to read the switches back.
    Restart();
    UntilStartScreen();
    // The two switches act in different places: sound is the master mute of SoundManager, music is
    // the mute flag of the one music source.
    EXPECT_EQ(engine::SoundManager::IsMasterMuted(), saved.soundOff);
    ASSERT_NE(DayMusic(), nullptr);
    EXPECT_EQ(DayMusic()->GetMute(), saved.musicOff);
    OpenSettings();
    EXPECT_EQ(Label(content::kSoundButtonName), saved.soundOff ? "音效 : 关" : "音效 : 开");
    EXPECT_EQ(Label(content::kMusicButtonName), saved.musicOff ? "音乐 : 关" : "音乐 : 开");
    CloseSettings();
    // The play button clicks and the box opens with a whoosh.
    ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
    world().StepSeconds(1.5);
    // Comparing two truths covers both directions: with sound off there must be no effect at all,
    // with sound on at least one. One effect heard while soundOff is true gives false against true
    // and fails.
    EXPECT_EQ(EffectsHeardSince(0) == 0, saved.soundOff) << EffectsHeardSince(0) << " feedback sounds heard";
    EXPECT_EQ(MusicHeardSince(0) == 0.0f, saved.musicOff) << "loudest music " << MusicHeardSince(0);
  }
}

TEST_F(SoundSettings, TheKitchenTunePlaysThroughTheDaySceneAndLoops) {
  UntilStartScreen();
  engine::AudioSource* music = DayMusic();
  ASSERT_NE(music, nullptr) << "the day scene brought no music player";
  EXPECT_EQ(music->GetGameObject()->GetName(), game::AudioMrg::kMusicObjectName);
  ASSERT_NE(music->GetClip(), nullptr);
  EXPECT_EQ(music->GetClip()->GetName(), "music_loop");
  EXPECT_EQ(music->GetOutputGroup(), "Music");
  EXPECT_TRUE(music->GetLoop());
  EXPECT_TRUE(music->IsPlaying());
  const float heard = MusicHeardSince(0);
  EXPECT_GT(heard, 0.2f);
  EXPECT_LT(heard, 1.0f) << "the tune sits under the feedback sounds";
  EXPECT_EQ(MostTunesAtOnceSince(0), 1) << "one tune, never two on top of each other";

  const float length = music->GetClip()->GetLength();
  // Jumps to 0.25 s before the end and runs 0.5 s, so the tune has to wrap and should stand near
  // 0.25 s. The bounds of 0.1 and 0.5 below leave room for frame steps.
  music->SetTime(length - 0.25f);
  world().StepSeconds(0.5);
  EXPECT_TRUE(music->IsPlaying()) << "the tune stopped at its end";
  EXPECT_GT(music->GetTime(), 0.1f);
  EXPECT_LT(music->GetTime(), 0.5f) << "it went on from the start";
}

TEST_F(SoundSettings, TheMusicSwitchSilencesTheTuneAndBringsItBack) {
  UntilStartScreen();
  engine::AudioSource* music = DayMusic();
  ASSERT_NE(music, nullptr);
  OpenSettings();
  EXPECT_EQ(Label(content::kMusicButtonName), "音乐 : 开");

  struct Toggle {
    bool musicOn;
    const char* label;
  };
  // The order matters, as music starts switched on: the first tap turns it off, the second turns
  // it on again.
  for (const Toggle& toggle : {Toggle{false, "音乐 : 关"}, Toggle{true, "音乐 : 开"}}) {
    SCOPED_TRACE(toggle.label);
    ASSERT_TRUE(engine::UIClick::Tap(content::kMusicButtonName, world()));
    // Taken after the tap because the tap itself runs frames, and the tune may still be heard in
    // those.
    const std::size_t tapped = FramesHeard();
    world().StepSeconds(1.0);
    if (toggle.musicOn) {
      EXPECT_GT(MusicHeardSince(tapped), 0.2f);
    } else {
      EXPECT_EQ(MusicHeardSince(tapped), 0.0f);
    }
    EXPECT_EQ(Label(content::kMusicButtonName), toggle.label);
    // The fallback of -1 keeps a setting that was never written apart from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SimpleSaveSystem::s_MusicSetting_Key, -1), toggle.musicOn ? 1 : 0);
    EXPECT_FALSE(engine::SoundManager::IsMasterMuted()) << "the music switch leaves the sounds alone";
  }
  EXPECT_EQ(DayMusic(), music) << "the same player goes on";
}

TEST_F(SoundSettings, TheNextDaySceneStartsWithTheSavedMusicSettingFromItsFirstFrame) {
  UntilStartScreen();
  OpenSettings();
  ASSERT_TRUE(engine::UIClick::Tap(content::kMusicButtonName, world()));
  CloseSettings();
  engine::AudioSource* dayOneMusic = DayMusic();
  ASSERT_NE(dayOneMusic, nullptr);
  // Kept as a Ref because the test asks it later whether the first day's manager is gone; a raw
  // pointer could not tell.
  const engine::Ref<game::VoskGameManager> dayOneHolder = game::VoskGameManager::instance;

  // The last box of the day is done (its payout saved the day's completion); the next day's
  // scene loads.
  const std::size_t dayOver = FramesHeard();
  game::SimpleSaveSystem::Instance()->SaveOnDayCompleted();
  game::GameManager::Instance()->ChangeGameState(game::GameState::DayCompleted, 0.0f);
  // Waits until the old manager is gone and a new one has taken its place. Checking the instance
  // alone would succeed at once, with the first day's manager still in it.
  ASSERT_TRUE(world().StepUntil([&] { return !dayOneHolder && game::VoskGameManager::instance; }, 600))
      << "no new day scene";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SimpleSaveSystem::s_SceneIndex_Key, 1), 2);
  UntilStartScreen();
  EXPECT_EQ(MusicHeardSince(dayOver), 0.0f) << "the new day's tune was heard with music off";
  EXPECT_EQ(DayMusic(), dayOneMusic) << "the tune plays on from day to day instead of starting over";
  EXPECT_TRUE(DayMusic()->GetMute());

  OpenSettings();
  EXPECT_EQ(Label(content::kMusicButtonName), "音乐 : 关");
  ASSERT_TRUE(engine::UIClick::Tap(content::kMusicButtonName, world()));
  const std::size_t musicOn = FramesHeard();
  world().StepSeconds(0.5);
  EXPECT_GT(MusicHeardSince(musicOn), 0.2f) << "the new day's tune plays once music is on again";
  // Looks over the whole run, both days included, so a second player that sounded along only
  // during the scene change would show up too.
  EXPECT_EQ(MostTunesAtOnceSince(0), 1) << "one tune, never two on top of each other";
}

TEST_F(SoundSettings, EveryButtonOfTheGameClicksThroughTheAudioManagersPool) {
  UntilStartScreen();
  // Gathers the names instead of stopping at the first, so one failure lists every button that
  // lacks the component.
  std::vector<std::string> silent;
  // Inactive objects are included because the buttons of closed pop-ups have to click as well.
  for (const engine::Button* button : world().FindObjectsOfType<engine::Button>(/*includeInactive=*/true)) {
    if (!button->GetGameObject()->GetComponent<game::ButtonSound>()) silent.push_back(button->GetGameObject()->GetName());
  }
  EXPECT_TRUE(silent.empty()) << "buttons without a click: " << ::testing::PrintToString(silent);

  game::AudioMrg* manager = game::AudioMrg::instance.Get();
  ASSERT_NE(manager, nullptr) << "the main scene brought no audio manager";
  std::size_t tapped = FramesHeard();
  ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsButtonName, world()));
  // The bookmark was set before the tap, so this includes the frames the tap ran itself, where the
  // click begins.
  const std::set<const engine::AudioSource*> first = ClickSourcesSince(tapped);
  ASSERT_EQ(first.size(), 1u) << "one click per tap";
  const engine::AudioSource* source = *first.begin();
  ASSERT_NE(source, nullptr) << "the click came from a pooled source, not a lone clip";
  EXPECT_EQ(source->GetTransform()->GetParent(), manager->GetTransform());
  EXPECT_EQ(source->GetOutputGroup(), "Sound");
  EXPECT_GT(LoudestClickSince(tapped), 0.3f) << "clearly heard";
  EXPECT_LT(LoudestClickSince(tapped), 0.95f) << "under full scale, with the sounds' fader at +20 dB";

  // Gives the first click time to end and free its source. Without the pause the next click could
  // need another source, and the comparison with the first set would fail.
  world().StepSeconds(0.2);
  tapped = FramesHeard();
  CloseSettings();
  EXPECT_EQ(ClickSourcesSince(tapped), first) << "the finished source played the next click";
}

// These stored keys belong to AudioMrg and are separate from the switches in the settings pop-up.
// Each case turns one off and expects only that half to go quiet, while the master mute stays off.
TEST_F(SoundSettings, TheAudioManagersOwnStoredSwitchesSilenceItsClicksOrItsTune) {
  struct Stored {
    const char* key;
    bool clicksHeard;
    bool tuneHeard;
  };
  const Stored cases[] = {
      {game::AudioMrg::isSoundActive_, false, true},
      {game::AudioMrg::isMusicActive_, true, false},
  };
  for (const Stored& stored : cases) {
    SCOPED_TRACE(stored.key);
    Restart(/*freshInstall=*/true);
    // Written between two boots: the fresh install clears what the last case stored, and the
    // second Restart boots the game with the value already in the save.
    engine::PlayerPrefs::SetInt(stored.key, 0);
    Restart();
    UntilStartScreen();
    ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsButtonName, world()));
    world().StepSeconds(0.5);
    EXPECT_EQ(!ClickSourcesSince(0).empty(), stored.clicksHeard);
    EXPECT_EQ(MusicHeardSince(0) > 0.0f, stored.tuneHeard);
    EXPECT_FALSE(engine::SoundManager::IsMasterMuted()) << "the player's own sound setting is untouched";
  }
}

}  // namespace
