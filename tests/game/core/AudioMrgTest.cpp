// The audio manager as the main scene builds it: its switches and their saved keys, its music
// player, its sounds through the pool and the click of a button that carries ButtonSound.
#include "channel/DesktopChannel.h"
#include "content/audio/AudioManagerBuilder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/facilities/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/core/AudioClipPath.h"
#include "game/core/AudioMrg.h"
#include "game/core/ButtonSound.h"
#include "game/core/SimpleSaveSystem.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using engine::AudioMixer;
using engine::AudioSource;
using engine::PlayerPrefs;
using game::AudioClipPath;
using game::AudioMrg;

class AudioManager : public testing_support::GameTest {
 protected:
  // The manager as the main scene builds it, after its first frame.
  AudioMrg* Build() {
    // The builder gets no parent. Waking the object and stepping one frame lets the manager start,
    // which is when it reads its switches and begins the tune.
    AudioMrg* manager = content::BuildAudioManager(nullptr);
    world().Wake(manager->GetGameObject());
    world().Step();
    return manager;
  }
  // A fresh start of the game on a store holding only `stored`.
  template <typename Store>
  AudioMrg* StartWith(Store stored) {
    // The old world goes before the new one is made, and the store is cleared after that, so
    // nothing the old world might save on its way out reaches the new start.
    world_.reset();
    world_ = std::make_unique<engine::World>();
    PlayerPrefs::DeleteAll();
    // Values have to be in the store before Build, because the manager reads them while starting.
    stored();
    return Build();
  }
  float Fader(const char* parameter) {
    // No test expects 123, so a lookup that leaves the variable untouched cannot pass for a real
    // fader level.
    float decibels = 123.0f;
    EXPECT_TRUE(AudioMixer::GetFloat(parameter, decibels)) << parameter;
    return decibels;
  }
  // How loud a source reaches the speaker.
  float Heard(const AudioSource* source) {
    for (const engine::AudioVoice& voice : world().GetSystem<engine::AudioSystem>().Voices()) {
      if (voice.source == source) return voice.gain;
    }
    // A source without a voice counts as silent, so a result of 0 covers both a source that is not
    // sounding and one whose gain is zero.
    return 0.0f;
  }
  // Music players are found by name among the manager's direct children, which leaves out children
  // with other names.
  std::vector<AudioSource*> MusicPlayers(AudioMrg& manager) {
    std::vector<AudioSource*> players;
    for (engine::Transform* child : manager.GetTransform()->Children()) {
      if (child->GetGameObject()->GetName() == AudioMrg::kMusicObjectName) {
        players.push_back(child->GetGameObject()->GetComponent<AudioSource>());
      }
    }
    return players;
  }
};

struct StoredSwitch {
  const char* name;
  int stored;  // -1: nothing stored
  bool on;
};

TEST_F(AudioManager, ItsSwitchesAreReadFromTheStoreAndSetTheMixerWhenItStarts) {
  // The switch is on for a stored 1 and for a missing key. The row with 2 rules out reading any
  // nonzero number as on.
  const StoredSwitch cases[] = {
      {"nothing stored", -1, true},
      {"1 stored", 1, true},
      {"0 stored", 0, false},
      {"anything but 1 is off", 2, false},
  };
  for (const StoredSwitch& c : cases) {
    SCOPED_TRACE(c.name);
    AudioMrg* manager = StartWith([&] {
      // The row with -1 leaves the store empty, so it tests the default and not a stored -1.
      if (c.stored < 0) return;
      for (const char* key : {AudioMrg::isSoundActive_, AudioMrg::isMusicActive_, AudioMrg::isVibrateActive_}) {
        PlayerPrefs::SetInt(key, c.stored);
      }
    });
    EXPECT_EQ(AudioMrg::isSoundActive, c.on);
    EXPECT_EQ(AudioMrg::isMusicActive, c.on);
    EXPECT_EQ(AudioMrg::isVibrateActive, c.on);
    EXPECT_EQ(Fader("SoundVolume"), c.on ? 20.0f : -80.0f);
    EXPECT_EQ(Fader("MusicVolume"), c.on ? 15.0f : -80.0f);

    AudioSource* click = manager->PlaySound(AudioClipPath::click_btn, false);
    ASSERT_NE(click, nullptr);
    EXPECT_NEAR(Heard(click), c.on ? 1.0f : 0.0f, 1e-4f) << "+20 dB is the sounds' full level";
    ASSERT_NE(manager->music.Get(), nullptr);
    // Two decibels below full level is 10^(-2/20), about 0.794. This is the level that reaches the
    // speaker, which is not the same as the gap between the fader values 15 and 20.
    EXPECT_NEAR(Heard(manager->music.Get()), c.on ? 0.794f : 0.0f, 1e-3f) << "the tune sits 2 dB under them";
    // The desktop channel is shared by the rows of this loop and keeps counting, so the check
    // looks at the increase and not at the total.
    const int shocks = channel::DesktopChannel::Get().VibrationCount();
    manager->PhoneShock();
    EXPECT_EQ(channel::DesktopChannel::Get().VibrationCount(), shocks + (c.on ? 1 : 0));
  }
}

// One row per switch that flips: its key, its mixer parameter, its level when on, and pointers to
// the static function and flag, so that one loop can run the same checks on both.
struct Toggle {
  const char* key;
  const char* fader;
  float onDecibels;
  void (*toggle)();
  const bool* active;
};

TEST_F(AudioManager, TogglesFlipTheSwitchStoreItAndApplyIt) {
  Build();
  const Toggle toggles[] = {
      {AudioMrg::isSoundActive_, "SoundVolume", 20.0f, &AudioMrg::ToggleSound, &AudioMrg::isSoundActive},
      {AudioMrg::isMusicActive_, "MusicVolume", 15.0f, &AudioMrg::ToggleMusic, &AudioMrg::isMusicActive},
  };
  for (const Toggle& t : toggles) {
    SCOPED_TRACE(t.key);
    EXPECT_FALSE(PlayerPrefs::HasKey(t.key)) << "nothing is stored before the first toggle";
    // With nothing stored the switch starts on, so the first flip must give off and the second on.
    // After each flip the flag, the stored number and the fader have to agree.
    for (const bool on : {false, true}) {
      t.toggle();
      EXPECT_EQ(*t.active, on);
      EXPECT_EQ(PlayerPrefs::GetInt(t.key, -1), on ? 1 : 0);
      EXPECT_EQ(Fader(t.fader), on ? t.onDecibels : -80.0f);
    }
  }

  // Vibration is set to the value passed in and not flipped, and it has no fader to check.
  AudioMrg::ToggleVibrate(false);
  EXPECT_EQ(PlayerPrefs::GetInt(AudioMrg::isVibrateActive_, -1), 0);
  AudioMrg::ToggleVibrate(true);
  EXPECT_EQ(PlayerPrefs::GetInt(AudioMrg::isVibrateActive_, -1), 1);
  EXPECT_TRUE(AudioMrg::isVibrateActive);
}

TEST_F(AudioManager, ItStartsTheLoopingTuneOnAPlayerOfItsOwnAndASecondCallAddsAnother) {
  AudioMrg* manager = Build();
  // Build has already started the tune, so one player exists before the test calls PlayMusic
  // itself.
  ASSERT_EQ(MusicPlayers(*manager).size(), 1u);
  AudioSource* tune = manager->music.Get();
  ASSERT_EQ(MusicPlayers(*manager)[0], tune);
  EXPECT_EQ(tune->GetClip(), engine::Resources::Load<engine::AudioClip>(AudioClipPath::bgm));
  EXPECT_EQ(tune->GetOutputGroup(), "Music");
  EXPECT_TRUE(tune->GetLoop());
  EXPECT_TRUE(tune->IsPlaying());
  EXPECT_FALSE(tune->GetMute());

  manager->PlayMusic(AudioClipPath::bgm, false);
  ASSERT_EQ(MusicPlayers(*manager).size(), 2u);
  EXPECT_TRUE(tune->IsPlaying()) << "the first player keeps playing";
  // The music reference moves on to the newest player. The earlier one plays on but can no longer
  // be reached through it.
  EXPECT_NE(manager->music.Get(), tune);
  EXPECT_FALSE(manager->music->GetLoop());
}

TEST_F(AudioManager, ATuneStartedWhileThePlayersMusicSettingIsOffStartsMuted) {
  // This has to come before Build, as the tune starts there and takes its mute from the setting at
  // that moment.
  PlayerPrefs::SetInt(game::SimpleSaveSystem::s_MusicSetting_Key, 0);
  AudioMrg* manager = Build();
  ASSERT_NE(manager->music.Get(), nullptr);
  EXPECT_TRUE(manager->music->GetMute());
  EXPECT_EQ(Heard(manager->music.Get()), 0.0f);
}

TEST_F(AudioManager, EveryNamedSoundPlaysThroughThePoolBelowFullScale) {
  AudioMrg* manager = Build();
  for (std::string_view path : AudioClipPath::All) {
    SCOPED_TRACE(path);
    AudioSource* source = manager->PlaySound(std::string(path), false);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->GetClip(), nullptr);
    EXPECT_EQ(source->GetOutputGroup(), "Sound");
    EXPECT_TRUE(manager->IsPlaying(std::string(path)));
    float peak = 0.0f;
    // The loudest sample times the voice's gain gives the peak at the speaker. A clip peaking at
    // 0.5 and heard at gain 1 gives 0.5, inside the window of 0.3 to 0.95 checked below.
    for (float s : source->GetClip()->Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_LT(Heard(source) * peak, 0.95f) << "it reaches the speaker under full scale";
    EXPECT_GT(Heard(source) * peak, 0.3f) << "and clearly audible";
    manager->StopSound(std::string(path));
    EXPECT_FALSE(manager->IsPlaying(std::string(path)));
  }
}

TEST_F(AudioManager, ClicksAndMoneyEffectsPlayTheClickAndThePlayersSoundSettingMutesThem) {
  AudioMrg* manager = Build();
  // Pointers to the two member functions let one body check both ways of making a click.
  for (void (AudioMrg::*play)() : {&AudioMrg::PlayButtonClick, &AudioMrg::OnPlayMoneyFX}) {
    world().Step();
    (manager->*play)();
    EXPECT_TRUE(manager->IsPlaying(AudioClipPath::click_btn));
    EXPECT_FALSE(manager->IsMute(AudioClipPath::click_btn));
  }

  // The wait lets the earlier clicks run out, so that the next play can take a finished source
  // back from the pool.
  world().StepSeconds(0.2);
  engine::SoundManager::SetMasterMuted(true);
  AudioSource* muted = manager->PlaySound(AudioClipPath::click_btn, false);
  EXPECT_TRUE(manager->IsMute(AudioClipPath::click_btn));
  EXPECT_EQ(Heard(muted), 0.0f);

  world().StepSeconds(0.2);
  engine::SoundManager::SetMasterMuted(false);
  // Two plays in one frame cannot share a source. With two sources in the pool they take both, so
  // one of them must be the source that was muted, and its mute has to be cleared on reuse.
  AudioSource* first = manager->PlaySound(AudioClipPath::click_btn, false);
  AudioSource* second = manager->PlaySound(AudioClipPath::click_btn, false);
  ASSERT_TRUE(first == muted || second == muted) << "the pool's two sources are reused";
  EXPECT_FALSE(first->GetMute());
  EXPECT_FALSE(second->GetMute()) << "a source muted before is heard again";
}

TEST_F(AudioManager, APathWithoutAClipPlaysSilenceAndQueriesForSoundsNotPlayingAreFalse) {
  AudioMrg* manager = Build();
  // The clip exists but was not played, so the queries must cope with finding no source for it.
  EXPECT_FALSE(manager->IsPlaying(AudioClipPath::game_gain));
  EXPECT_FALSE(manager->IsMute(AudioClipPath::game_gain));
  // The capture has to be in place before the play, or the message naming the missing clip would
  // be lost.
  engine::LogCapture log;
  AudioSource* silent = manager->PlaySound("no_such_clip", false);
  ASSERT_NE(silent, nullptr);
  EXPECT_EQ(silent->GetClip(), nullptr);
  EXPECT_FALSE(silent->IsPlaying());
  EXPECT_TRUE(log.Contains("no_such_clip"));
  EXPECT_FALSE(manager->IsPlaying("no_such_clip"));
  // Nothing is expected afterwards; the call is here to show that stopping a path without a clip
  // gets through.
  manager->StopSound("no_such_clip");
}

TEST_F(AudioManager, AButtonWithButtonSoundClicksThroughTheManager) {
  AudioMrg* manager = Build();
  engine::GameObject* object = MakeObject("Button");
  auto* button = object->AddComponent<engine::Button>();
  object->AddComponent<game::ButtonSound>();
  // A ButtonSound on an object without a Button has nothing to attach to and must still get
  // through the step below.
  engine::GameObject* bare = MakeObject("NoButton");
  bare->AddComponent<game::ButtonSound>();
  // The components start in this step. A click before it would come before ButtonSound listens to
  // the button.
  world().Step();

  EXPECT_FALSE(manager->IsPlaying(AudioClipPath::click_btn));
  button->Click();
  EXPECT_TRUE(manager->IsPlaying(AudioClipPath::click_btn));

  engine::Destroy(manager->GetGameObject());
  // The step carries out the destruction and gives the earlier click time to end before the button
  // is pressed again.
  world().StepSeconds(0.2);
  button->Click();  // no manager: nothing to play through, and nothing goes wrong
}

}  // namespace
