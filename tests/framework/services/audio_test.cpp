/*
 * Plays silent clips of known length through the sound groups and checks when they end, how loud
 * they are and which listeners hear of it. A request is built first and started later; the handle
 * that Start() returns turns false once its sound is over, and most tests wait on that. The
 * fixture boots and adds the clips, and collects callbacks by name in one list, so their order can
 * be compared. Group 0 holds plain sounds, group 1 voices and group 2 music. Other tests cover
 * scene changes, pauses, saved settings, vibration and cut-scene tracks.
 */
#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/events/ads_interop.h"
#include "framework/core/events/pause_manager.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_play_track.h"
#include "framework/services/audio/audio_widgets.h"
#include "framework/services/audio/vibration.h"
#include "platform/preferences.h"
#include "platform/services/vibrator.h"
#include "tests/framework/services/services_fixture.h"

namespace {

using namespace Lumo::Audio;
using Lumo::SceneLoaderBase;
using Lumo::PauseManager::SetPause;
using Lumo::Timeline::AudioPlayName;
using Lumo::Timeline::AudioPlayTrack;
using testing::ElementsAre;
using Sounds = AudioControllerBase;
namespace Vibration = Lumo::Vibration;

/// Waits end on whole frames, and each step of a sequence may take one more.
constexpr float kSlackSeconds = 0.15f;

class Hearing : public ServicesTest {
 protected:
  /// Boots with the clips "A", "B" and "Long", of 1, 0.5 and 10 seconds.
  static void BootWithClips() {
    Boot();
    for (const auto& [name, seconds] : {std::pair("A", 1.f), std::pair("B", 0.5f), std::pair("Long", 10.f)}) {
      Lumo::LocalizationManager::AddSound(AudioClip::Silence(name, seconds), false);
    }
  }

  // Measures in real time, which a pause or a changed time scale does not stretch, and fails if
  // the sound never ends.
  static float SecondsUntilEnd(const PlayingSound& sound) {
    const float start = Time::RealNow();
    EXPECT_TRUE(RunUntil([&] { return !sound; }));
    return Time::RealNow() - start;
  }

  // The action keeps a pointer to the fixture, so it must not be called after the test is over.
  Action<> Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }
  AudioHandler Watched(AudioHandler request) { return request.OnComplete(Note("complete")).OnStop(Note("stop")); }

  std::vector<std::string> heard;
};

TEST_F(Hearing, ARequestLastsAsLongAsItsClipsPausesAndRepeats) {
  BootWithClips();
  // A start of 1.75 s wraps round the one-second clip to 0.75 and leaves 0.25. The long queue adds
  // up to 1 + 0.4 + 0.6 + 0.5 + 2 = 4.5, as "||x" is no number and adds nothing. In the next one
  // the interval of 0.5 falls between the two entries and the 9 after the last is dropped: 1 + 0.5
  // + 0.5 = 2. A null clip is skipped.
  const std::pair<AudioHandler, float> cases[] = {
      {Sounds::Play("a"), 1.f},
      {Sounds::Play("A").Pitch(2.f), 0.5f},
      {Sounds::Play("A").StartTime(1.75f), 0.25f},
      {Sounds::Play("B").Loops(3), 1.5f},
      {Sounds::Play({"A", "||0.4", "||0.6", "||x", "B", "||2"}), 4.5f},
      {Sounds::Play({"||1", "B"}).AddIntervals({0.5f, 9.f}), 2.f},
      {Sounds::Play({Sounds::GetSound("B"), nullptr, Sounds::GetSound("B")}), 1.f},
  };
  for (const auto& [request, seconds] : cases) {
    heard.clear();
    EXPECT_NEAR(SecondsUntilEnd(Watched(request).Start()), seconds, kSlackSeconds);
    // A sound that plays to its end reports the stop first and the completion second.
    EXPECT_THAT(heard, ElementsAre("stop", "complete"));
  }
  EXPECT_EQ(Sounds::GetGroup(0).src_parent->GetAllInChildren<AudioSource>().size(), 1u) << "the stream is reused";
}

TEST_F(Hearing, EndlessRepeatsStayEndless) {
  BootWithClips();
  const PlayingSound sequence = Watched(Sounds::Play({"B", "B"})).Loop(true).Start();
  const PlayingSound single = Sounds::Play("B").Loop(true).Start();
  // Long enough for ten passes of the single clip and five of the sequence.
  RunSeconds(5.f);
  EXPECT_TRUE(sequence.Loop());
  EXPECT_TRUE(single.Loop());

  // Ending the loop lets the current pass play out, so at most half a second is left. Stop() cuts
  // the sequence off, and its listeners hear "stop" without "complete".
  single.Loop(false);
  sequence.Stop();
  EXPECT_LT(SecondsUntilEnd(single), 0.5f + kSlackSeconds);
  EXPECT_THAT(heard, ElementsAre("stop"));
}

TEST_F(Hearing, ASoundThatIsMissingStillAnswersItsListeners) {
  BootWithClips();
  EXPECT_FALSE(Watched(Sounds::Play({"Nothing", "||1"})).Start());
  EXPECT_TRUE(log.TakeError("Sound [Nothing] not found!"));
  EXPECT_TRUE(log.TakeError("No sound was found for a queue!"));
  // Nothing is called inside Start(). The listeners are answered in the next frame, here with the
  // completion first.
  EXPECT_THAT(heard, testing::IsEmpty());
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("complete", "stop"));
}

TEST_F(Hearing, AnOldHandleCannotTouchTheStreamsNextSound) {
  BootWithClips();
  AudioHandler request = Sounds::Play("Long");
  const PlayingSound old = request.Start();
  EXPECT_EQ(old, Sounds::GetGroup(0).GetPlaying("long"));
  // A started request still reaches its sound: the volume is applied, while the change of group is
  // refused with an error.
  request.Group(1).Volume(0.5f);
  EXPECT_TRUE(log.TakeError("Can't be changed Group after start"));
  EXPECT_EQ(old.Volume(), 0.5f);
  // The fade is still running when the sound is stopped. It must not go on to work on the next
  // sound of the same stream.
  old.FadeVolume(0.f, 1.f).Stop();

  const PlayingSound next = Sounds::Play("Long").Volume(-3.f).Start();
  // The old handle is dead: its volume and stop do nothing to the new sound, but a listener added
  // to it is still answered.
  old.Volume(0.1f).OnStop(Note("late")).Stop();
  RunSeconds(2.f);
  EXPECT_EQ(old, PlayingSound::Empty);
  EXPECT_TRUE(next.IsPlaying());
  // A negative volume in the request is taken as full volume, and the old fade and the 0.1 have
  // left it alone.
  EXPECT_EQ(next.Volume(), 1.f);
  EXPECT_THAT(heard, ElementsAre("late"));
}

TEST_F(Hearing, AFadingStopEndsWithTheClipAndSparesAnIdleStream) {
  BootWithClips();
  const PlayingSound sound = Sounds::Play("A").Start();
  // The clip has one second left, so the three-second fade is shortened to that: half volume after
  // half a second, and silence just as the clip ends.
  EXPECT_EQ(Sounds::StopSound("a", 3.f), 1);
  RunSeconds(0.5f);
  EXPECT_NEAR(sound.Volume(), 0.5f, 0.05f);
  EXPECT_NEAR(SecondsUntilEnd(sound), 0.5f, kSlackSeconds);

  // At double speed the ten-second clip lasts 5 s, and from position 7 there are (10 - 7) / 2 =
  // 1.5 s left. The three-second fade below is cut to that.
  const PlayingSound fast = Sounds::Play("Long").Pitch(2.f).Start().Time(7.f);
  EXPECT_FLOAT_EQ(fast.Length(), 5.f);
  EXPECT_FLOAT_EQ(fast.TimeLeft(), 1.5f) << "three seconds of the clip at double speed";
  fast.Stop(3.f);
  EXPECT_NEAR(SecondsUntilEnd(fast), 1.5f, kSlackSeconds);

  Sounds::Play("A").Start().Stop();
  // The stream is idle by now. A fade begun on it would cut short the next sound that uses it.
  Sounds::GetGroup(0).StopSounds(1.f);
  EXPECT_NEAR(SecondsUntilEnd(Sounds::Play("A").Start()), 1.f, kSlackSeconds);
}

TEST_F(Hearing, StoppingByNameReachesEverySoundThatHoldsTheClip) {
  BootWithClips();
  const PlayingSound single = Sounds::Play("A").Start();
  const PlayingSound sequence = Sounds::Play({"B", "A"}).LikeVoice().Start();
  const PlayingSound other = Sounds::Play("B").Start();
  // Players outside the pool take part through this event: they get the name and add what they
  // stopped to the running count.
  Sounds::GetGroup(1).OnStopSound.Add([](std::string_view name, int& count) { count += name == "a" ? 1 : 0; });
  EXPECT_EQ(Sounds::StopSound("a"), 3) << "two streams, and one that a player outside the pool stopped";
  EXPECT_FALSE(single);
  EXPECT_FALSE(sequence) << "the clip is still to come in it";
  EXPECT_TRUE(other);
}

TEST_F(Hearing, MusicJoinsItselfAndReplacesOtherMusicUnlessSomeoneWaitsForThat) {
  BootWithClips();
  const PlayingSound first = Sounds::PlayMusic("Long");
  RunSeconds(1.f);
  // Asking for the music that is already playing returns the same handle and keeps its position;
  // only the volume changes.
  EXPECT_EQ(Sounds::PlayMusic("Long", 0.5f, false), first);
  EXPECT_GT(first.Time(), 0.9f);
  // The source gets the 0.5 asked for, scaled by 0.3.
  EXPECT_FLOAT_EQ(first.TryGetSource()->volume, 0.5f * 0.3f);

  // It replaces "Long" at once. Its completion listener then protects it: "B" is refused with an
  // error, as whoever waits for the end would otherwise be let down.
  const PlayingSound second = Sounds::PlayMusic("A", 1.f, false).OnComplete(Note("complete"));
  EXPECT_FALSE(first);
  Sounds::PlayMusic("B");
  EXPECT_TRUE(second);
  EXPECT_TRUE(log.TakeError("[MUSIC] Sound A cannot be stopped due to SOLO playback"));
}

TEST_F(Hearing, APauseHoldsSoundsButNotGroupFadesNorTheClick) {
  // Both the click sound and the vibrator are put in place before the boot.
  Settings().click_btn_sound = "B";
  auto& vibrator = Platform::Vibrator::Replace<Platform::LocalVibrator>();
  BootWithClips();
  const PlayingSound sequence = Sounds::Play({"A", "Long"}).LikeVoice().Start();
  RunSeconds(0.5f);
  // The sequence is halfway through "A" here and has to resume from the same point.
  SetPause(true);
  ButtonClickSound::Play();
  const PlayingSound chime = Sounds::Play({"B", "||1", "B"}).IgnorePause(true).Start();
  EXPECT_TRUE(Sounds::IsSoundPlaying("B"));
  EXPECT_THAT(vibrator.lastPattern, ElementsAre(0, 20));
  Sounds::GetGroup(1).SetVolume(0.5f, 2.f, true);
  // The target is saved when the fade begins, not when it ends.
  EXPECT_EQ(Platform::Preferences::GetFloat("lumogroupvolumeVOICE"), 0.5f);

  RunSeconds(0.9f);
  EXPECT_NEAR(sequence.TryGetSource()->volume, 0.75f, 0.01f);
  // With this, 2.9 s have passed under the pause. The group's two-second fade is complete and so
  // is the chime, which needs 0.5 + 1 + 0.5 = 2 s.
  RunSeconds(2.f);
  EXPECT_EQ(Sounds::GetGroup(1).Volume(), 0.5f);
  EXPECT_FALSE(Sounds::IsSoundPlaying("B"));
  EXPECT_FALSE(chime) << "its silence is kept in real time";
  EXPECT_EQ(sequence.Clip()->Name(), "A");
  SetPause(false);
  // The second half of "A" is still to be played before "Long" can begin.
  RunSeconds(0.5f + kSlackSeconds);
  EXPECT_EQ(sequence.Clip()->Name(), "Long");
}

TEST_F(Hearing, AGroupsMuteLeavesASoundsOwnAndSilencesPhrases) {
  BootWithClips();
  const PlayingSound own = Sounds::PlayVoice("Long").Mute(true);
  const PlayingSound other = Sounds::PlayVoice("A");
  std::vector<bool> talking;
  const Action<bool> animate = [&](bool on) { talking.push_back(on); };
  // The second argument says whether the change is saved; here it is not.
  Sounds::EnableSounds(false, false);
  EXPECT_TRUE(other.TryGetSource()->mute);
  // While the group is muted the phrase is refused with an empty result, and the animation is not
  // called at all.
  EXPECT_FALSE(Sounds::Play("B").StartPhrase(animate));

  Sounds::EnableSounds(true, false);
  // Lifting the group's mute must not lift the one set on this sound itself.
  EXPECT_TRUE(own.TryGetSource()->mute);
  EXPECT_FALSE(other.TryGetSource()->mute);
  SecondsUntilEnd(Sounds::Play("B").StartPhrase(animate).value());
  EXPECT_THAT(talking, ElementsAre(true, false));
}

TEST_F(Hearing, AnOutsideSourceLeavesTheGroupWhenItIsDestroyed) {
  BootWithClips();
  // A single sound and a looping sequence are both tried, since the sequence would otherwise go on
  // to its next clip after the speaker is gone.
  for (const AudioHandler& request : {Sounds::Play("Long"), Sounds::Play({"A", "B"}).Loop(true)}) {
    GameObject& speaker = GameObject::Create("Speaker");
    const PlayingSound sound = Watched(request).Start(speaker.Add<AudioSource>());
    EXPECT_TRUE(Sounds::GetGroup(0).IsSoundPlayingAny());
    Destroy(speaker);
    RunFrames(3);
    EXPECT_FALSE(sound);
    EXPECT_FALSE(Sounds::GetGroup(0).IsSoundPlayingAny());
  }
}

// The handle is taken by value and so copied into the coroutine, which may outlive the caller's
// variable. A reference could dangle after the first suspension.
Routine NoteTheEnd(PlayingSound sound, Action<> note) {
  co_await sound;
  note();
}

TEST_F(Hearing, ASceneChangeStopsAllButMusicAndTheWakingSceneIsHeard) {
  struct Greeter : Component {
    // Runs while the scene is being built, so this voice starts before the transition is over and
    // must not be stopped along with the old scene's sounds.
    void Awake() override { Sounds::PlayVoice("Long"); }
  };
  AddScene("Game", [] { GameObject::Create("Greeter").Add<Greeter>(); });
  BootWithClips();
  const PlayingSound music = Sounds::PlayMusic("A");
  const PlayingSound effect = Sounds::Play("Long").Start();

  SceneLoaderBase::SwitchToScene("Game");
  // Waits for the stretch of the transition in which no sound may start.
  ASSERT_TRUE(RunUntil([] { return !Sounds::IsValidPlay(); }));
  EXPECT_FALSE(effect);
  const PlayingSound refused = Watched(Sounds::Play("B")).Start();
  EXPECT_FALSE(refused);
  // Waiting on a refused sound does not return at once but when sounds are allowed again. The
  // routine lives through the scene change, unlike the listeners attached to the request.
  Lumo::CoroutineHandler::Start(NoteTheEnd(refused, Note("allowed")), false);
  EXPECT_THAT(heard, testing::IsEmpty());

  FinishTransition();
  RunSeconds(1.f);
  EXPECT_THAT(heard, ElementsAre("allowed")) << "the refused sound's listeners went with their scene";
  EXPECT_TRUE(music);
  EXPECT_GT(Sounds::GetGroup(1).GetPlaying("Long").value().Time(), 1.f);

  RunSeconds(3.f);  // Until the ads layer is up, which leaving this scene consults.
  // Turns off the stop at a scene change, so the ten-second voice plays on into "MainMenu".
  Sounds::ReleaseOnChangeScene(false);
  SwitchTo("MainMenu");
  EXPECT_TRUE(Sounds::IsSoundPlaying("Long"));
}

TEST_F(Hearing, VolumesAndLanguageSurviveARestart) {
  // With five groups the last one has no name of its own, so its mute is saved under the key "Id
  // 4".
  Settings().audio_groups.resize(5);
  // Runs in a child process that ends itself, so nothing in its memory can reach the second run
  // and only saved values come through. The calls with false as their last argument must leave no
  // trace: group 0 comes back unmuted and at full volume.
  const auto firstRun = [] {
    Boot();
    Sounds::SetVolume(0.005f, true);
    Sounds::SetMusicVolume(0.25f, true);
    Sounds::GetGroup(4).Mute(true, true);
    Sounds::GetGroup(0).Mute(true, false);
    Sounds::SetSoundsVolume(0.5f, false);
    Vibration::SetEnabled(false, true);
    Languages::SetLanguage(Language::Russian);
    RunFrames(1);
    std::exit(EXIT_SUCCESS);
  };
  ASSERT_EXIT(firstRun(), testing::ExitedWithCode(EXIT_SUCCESS), "");

  // The child wrote the file, so whatever this process has read before must be replaced.
  Platform::Preferences::Reload();
  Boot();
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  EXPECT_EQ(Sounds::GetVolume(), 0.005f);
  // A volume of 0.005 is kept exactly, yet is low enough for adverts to be muted.
  EXPECT_TRUE(Lumo::ADS::AdsInterop::MuteSounds());
  EXPECT_EQ(Sounds::GetGroup(2).Volume(), 0.25f);
  EXPECT_TRUE(Sounds::GetGroup(4).IsMuted());
  EXPECT_TRUE(Platform::Preferences::HasKey("lumogroupmutedId 4"));
  EXPECT_FALSE(Sounds::GetGroup(0).IsMuted());
  EXPECT_EQ(Sounds::GetGroup(0).Volume(), 1.f);
  EXPECT_FALSE(Vibration::IsEnabled());
}

TEST_F(Hearing, VolumesReadFromTheFileAreHeldBetweenSilenceAndFull) {
  // Whole numbers and fractions are mixed on purpose, as a volume may be stored as either. -5
  // becomes 0 and 3.5 becomes 1, both in the current volume and in the saved one.
  Platform::Files::Write(Platform::Folders::Data() + "/preferences.json",
                         R"({"LumoMainVolume": -5, "lumogroupvolumeFX": 0, "lumogroupvolumeVOICE": 3.5,
                             "lumogroupvolumeMUSIC": -5.0})");
  Platform::Preferences::Reload();
  Boot();
  EXPECT_EQ(Sounds::GetVolume(), 0.f);
  EXPECT_TRUE(Lumo::ADS::AdsInterop::MuteSounds());
  const float kVolumes[] = {0.f, 1.f, 0.f};
  for (int group = 0; group < 3; ++group) {
    EXPECT_EQ(Sounds::GetGroup(group).Volume(), kVolumes[group]) << group;
    EXPECT_EQ(Sounds::GetGroup(group).SavedVolume(), kVolumes[group]) << group;
  }
}

TEST_F(Hearing, AToggleShowsTheOffSideOfItsSettingAndWritesOnlyWhatThePlayerChanges) {
  using Type = AudioToggle::Toggles;
  const auto add = [](Type type) -> Toggle& {
    GameObject& object = GameObject::Create("Toggle");
    Toggle& toggle = object.Add<Toggle>();
    object.Add<AudioToggle>(AudioToggle::Setup{type});
    return toggle;
  };
  Sounds::Mute(true, false);
  // The switch is on when the sound is off, so it starts on here. Creating it must not write the
  // setting; that happens when it is switched below.
  Toggle& master = add(Type::Sounds);
  EXPECT_TRUE(master.IsOn());
  EXPECT_FALSE(Platform::Preferences::HasKey("LumoMainVolume"));
  master.SetIsOn(false);
  EXPECT_EQ(Platform::Preferences::GetFloat("LumoMainVolume"), 1.f);

  add(Type::Music).SetIsOn(true);
  EXPECT_TRUE(Sounds::GetGroup(2).IsMuted());
  EXPECT_FALSE(Platform::Preferences::HasKey("lumogroupmutedMUSIC"));
  add(Type::Vibro).SetIsOn(true);
  EXPECT_FALSE(Vibration::IsEnabled());

  Platform::Device().platform = Platform::RuntimePlatform::IPhonePlayer;
  // On this platform the switch for vibration hides its own object, as does the deprecated one for
  // music.
  EXPECT_FALSE(add(Type::Vibro).gameObject.ActiveSelf());
  EXPECT_FALSE(add(Type::MusicDeprecated).gameObject.ActiveSelf());
}

TEST_F(Hearing, AMissingVibratorIsReportedOnceAndStaysOff) {
  auto& vibrator = Platform::Vibrator::Replace<Platform::LocalVibrator>();
  vibrator.available = false;
  Vibration::Vibrate(20);
  EXPECT_TRUE(log.TakeError("class not found!"));
  // The first failure is final: neither the vibrator's return nor switching the setting on revives
  // it. A second report would stay in the log and fail the test.
  vibrator.available = true;
  Vibration::SetEnabled(true, true);
  Vibration::Vibrate(20);
  EXPECT_FALSE(Vibration::IsEnabled());
  EXPECT_EQ(vibrator.vibrations, 0);
}

/// A kind of clip that an audio track cannot play.
struct Foreign final : ClipAsset {
  // Has nothing to play, so the track must report the clip and carry on with the others.
  std::unique_ptr<Playable> CreatePlayable(Director& /*director*/) override { return nullptr; }
};

TEST_F(Hearing, ACutSceneVoiceBlendsInStretchesALittleAndStopsOnASkip) {
  BootWithClips();
  // The pitch is the line's ten seconds divided by the standard length, held between 0.85 and
  // 1.15: 10 / (10 / 1.1) = 1.1, while 5 s would need 2 and 20 s would need 0.5. With English as
  // the standard language the line is not stretched, and a standard length of 0.05 s is too short
  // to be used.
  const struct {
    Language standardLanguage;
    double standardSeconds;
    float pitch;
  } cases[] = {
      {Language::English, 5.0, 1.f},    {Language::Russian, 10.0 / 1.1, 1.1f}, {Language::Russian, 5.0, 1.15f},
      {Language::Russian, 20.0, 0.85f}, {Language::Russian, 0.05, 1.f},
  };
  for (const auto& [standardLanguage, standardSeconds, pitch] : cases) {
    // Set before the director is created and played, so that the stretching works with this case's
    // language.
    Settings().audio_standard_lang = standardLanguage;
    const auto line = std::make_shared<AudioPlayName>("Long");
    line->allow_stretching = true;
    line->standard_duration = standardSeconds;
    const auto track = std::make_shared<AudioPlayTrack>(AudioGroupSettings::VOICE);
    track->clips.push_back({.asset = std::make_shared<Foreign>()});
    track->clips.push_back({.asset = line, .blendIn = 1.f});
    Director& director = GameObject::Create("Director").Add<Director>(Timeline("Chase", 20.f).Add(track));
    EXPECT_TRUE(log.TakeError("Lumo Audio Track found not supported Clip of"))
        << "and the voice still goes to its group";

    director.Play();
    RunSeconds(0.5f);
    const PlayingSound voice = Sounds::GetGroup(1).GetPlaying("Long").value();
    // Halfway through the one-second blend the voice is at half volume.
    EXPECT_NEAR(voice.Volume(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(voice.Pitch(), pitch);
    EXPECT_NEAR(line->Duration(), 10.0 / pitch, 1e-3);
    // Stopping the director cuts the voice off at once, with no frame in between.
    director.Stop();
    EXPECT_FALSE(voice);
  }
}

}  // namespace
