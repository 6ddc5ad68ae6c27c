/*
 * Checks the audio source's clock, what is really heard from it, and how clips cope with damaged
 * recordings. RecordTones writes a known recording, Playing starts a source on a new object, and
 * Hear runs frames while it measures the peak and pitch of a loopback output. Tests without an
 * output look only at the source's own time, which runs without a device. For damage inside intact
 * pages, Crafted takes the recording apart into packets, changes them and puts the pages together
 * again.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/ogg_pages.h"

namespace {

using Platform::SoundOutput;

AudioSource& Playing(AudioSource::Setup setup) {
  return GameObject::Create("Speaker").Add<AudioSource>(std::move(setup));
}

/// Makes the resource "Sounds/Tones": half a second of 440 Hz, then half a second of 880 Hz. Returns its bytes.
std::string RecordTones(int channels = 1) {
  // Points the resources at the cache folder and leaves them there, so callers can add files next
  // to the tones. Needs the sox program on the path; if it fails, the expectation below reports
  // it.
  Resources::SetFolder(Platform::Folders::Cache());
  Platform::Files::MakeFolder(Resources::Folder() + "/Sounds");
  const std::string file = Resources::Folder() + "/Sounds/Tones.ogg";
  const std::string command =
      fmt::format("sox -n -r 22050 -c {} '{}' synth 0.5 sine 440 vol 0.5 : synth 0.5 sine 880 vol 0.5", channels, file);
  EXPECT_EQ(std::system(command.c_str()), 0);
  return Platform::Files::Read(file).value_or("");
}

struct Heard {
  float peak = 0.f;
  float hertz = 0.f;
};

/// Runs frames and listens to the left speaker meanwhile.
Heard Hear(SoundOutput& output, float seconds) {
  Heard heard;
  float previous = 0.f;
  for (int frame = 0; frame < RoundToInt(seconds / Time::kFrameSeconds); ++frame) {
    RunFrame();
    const std::vector<float> mix = output.Listen(Time::kFrameSeconds);
    // The samples are interleaved, left before right, so steps of two stay on the left.
    for (std::size_t left = 0; left < mix.size(); left += 2) {
      heard.peak = std::max(heard.peak, std::abs(mix[left]));
      // Each rise through zero is one period: 220 of them in half a second add 2 each and make 440
      // Hz. `previous` is kept from frame to frame, so a crossing between two frames counts too.
      // One crossing more or less shifts the result by 2 Hz at half a second and 5 Hz at 0.2.
      if (std::exchange(previous, mix[left]) < 0.f && mix[left] >= 0.f) heard.hertz += 1.f / seconds;
    }
  }
  return heard;
}

TEST(AudioSource, KeepsItsOwnTimeWithNoDeviceMutedAndAtTimeScaleZero) {
  Time::SetScale(0.f);
  AudioSource& source = Playing({.clip = AudioClip::Silence("Line", 1.f)});
  source.mute = true;
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.5f);
  EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);

  // At double pitch 0.2 seconds advance the clip by 0.4, to 0.9. The next 0.1 would take it past
  // its length of 1, so it ends and goes back to sample 0.
  source.pitch = 2.f;
  RunSeconds(0.2f);
  EXPECT_NEAR(source.Time(), 0.9f, 1e-3f);
  RunSeconds(0.1f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.TimeSamples(), 0);
}

TEST(AudioSource, APauseKeepsThePositionAndEvenAtTheStartDoesNotLookLikeTheEnd) {
  const AudioClipPtr clip = AudioClip::Silence("Line", 1.f);
  AudioSource& paused = Playing({.clip = clip});
  AudioSource& held = Playing({.clip = clip});
  AudioSource& click = Playing({.clip = clip});
  click.ignoreListenerPause = true;
  // Paused before any time has passed. As an ended source is not playing and stands at sample 0, a
  // paused one must report another position to be told apart from it.
  paused.Pause();
  RunSeconds(0.25f);
  AudioListener::SetPaused(true);
  RunSeconds(0.25f);

  EXPECT_FALSE(paused.IsPlaying());
  EXPECT_NE(paused.TimeSamples(), 0);
  // The listener's pause freezes the time but leaves the source playing, unlike its own pause.
  // Only the source that ignores the listener goes on, to 0.5.
  EXPECT_TRUE(held.IsPlaying());
  EXPECT_NEAR(held.Time(), 0.25f, 1e-3f);
  EXPECT_NEAR(click.Time(), 0.5f, 1e-3f);

  AudioListener::SetPaused(false);
  paused.UnPause();
  RunSeconds(0.25f);
  // The position reported while paused was so close to the start that 0.25 seconds of playing
  // still end at 0.25.
  EXPECT_NEAR(paused.Time(), 0.25f, 1e-3f);
  EXPECT_NEAR(held.Time(), 0.5f, 1e-3f);
}

TEST(AudioSource, StartsFromACueLoopsAndStopsWhenDeactivated) {
  AudioSource& source = Playing({.clip = AudioClip::Silence("Tune", 1.f), .loop = true, .playOnAwake = false});
  source.SetTime(0.75f);
  // Play keeps a position set beforehand: 0.75 plus 0.5 wraps round the one-second loop to 0.25.
  // Called again while playing, it starts from 0.
  source.Play();
  RunSeconds(0.5f);
  EXPECT_NEAR(source.Time(), 0.25f, 1e-3f);
  source.Play();
  EXPECT_EQ(source.Time(), 0.f);

  source.gameObject.SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, IsHeardAtItsPositionPitchAndVolume) {
  RecordTones();
  SoundOutput output(SoundOutput::Kind::Loopback);
  AudioSource& source = Playing({.clip = AudioClip::Load("Sounds/Tones"), .loop = true});
  const Heard low = Hear(output, 0.5f);
  EXPECT_GT(low.peak, 0.2f);
  EXPECT_NEAR(low.hertz, 440.f, 15.f);
  EXPECT_NEAR(Hear(output, 0.5f).hertz, 880.f, 15.f);
  // One second has been heard, so the loop is back in the low tone.
  EXPECT_NEAR(Hear(output, 0.2f).hertz, 440.f, 15.f) << "the loop";

  // Back to the start of the 880 Hz half, where a quarter of the pitch gives 220 Hz. The source's
  // and the listener's volume multiply to 0.25.
  source.SetTime(0.5f);
  source.pitch = 0.25f;
  source.volume = 0.5f;
  AudioListener::SetVolume(0.5f);
  // Not measured, so that sound from before the change has passed. At this pitch the 0.7 seconds
  // in all advance the clip by just 0.175, well within the high tone.
  Hear(output, 0.2f);
  const Heard soft = Hear(output, 0.5f);
  EXPECT_NEAR(soft.hertz, 220.f, 15.f);
  EXPECT_NEAR(soft.peak / low.peak, 0.25f, 0.05f);
}

TEST(AudioSource, FallsSilentInEveryWayThatItShould) {
  const AudioClipPtr clip = AudioClip::FromBytes("Tones", RecordTones(2));
  SoundOutput output(SoundOutput::Kind::Loopback);
  const std::pair<const char*, std::function<void(AudioSource&)>> ways[] = {
      {"end", [](AudioSource& source) { source.SetTime(0.95f); }},
      {"stop", [](AudioSource& source) { source.Stop(); }},
      {"pause", [](AudioSource& source) { source.Pause(); }},
      {"mute", [](AudioSource& source) { source.mute = true; }},
      {"destruction", [](AudioSource& source) { Destroy(source.gameObject); }},
      {"listener's pause", [](AudioSource&) { AudioListener::SetPaused(true); }},
  };
  for (const auto& [way, silence] : ways) {
    AudioSource& source = Playing({.clip = clip});
    EXPECT_GT(Hear(output, 0.1f).peak, 0.2f) << way;
    silence(source);
    // Gives the sound 0.1 seconds to die away before the silence is measured.
    Hear(output, 0.1f);
    EXPECT_LT(Hear(output, 0.1f).peak, 0.001f) << way;
  }
}

TEST(AudioClip, KnowsItsLengthAndNamesADamagedFile) {
  LogCapture log;
  const std::string bytes = RecordTones(2);
  // One byte short, so its last page is incomplete.
  Platform::Files::Write(Resources::Folder() + "/Sounds/Cut.ogg", bytes.substr(0, bytes.size() - 1));
  Platform::Files::Write(Resources::Folder() + "/Sounds/Empty.ogg", "");

  const std::vector<AudioClipPtr> clips = AudioClip::LoadAll("Sounds");
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0]->Name(), "Tones");
  EXPECT_NEAR(clips[0]->Length(), 1.f, 1e-3f);
  EXPECT_EQ(clips[0]->Channels(), 2);
  // The same pointer, not just an equal clip: a loaded clip is handed out again.
  EXPECT_EQ(AudioClip::Load("Sounds/Tones"), clips[0]);
  // A resource that does not exist gives null without an error, as the check for leftover errors
  // at the end shows.
  EXPECT_EQ(AudioClip::Load("Sounds/Missing"), nullptr);
  EXPECT_TRUE(log.TakeError("Sounds/Cut"));
  EXPECT_TRUE(log.TakeError("Sounds/Empty"));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

std::string LittleEndian32(std::uint32_t value) {
  std::string bytes;
  // Lowest byte first: 64 becomes 40 00 00 00 in hexadecimal.
  for (int byte = 0; byte < 4; ++byte, value >>= 8) bytes += static_cast<char>(value & 0xFF);
  return bytes;
}

/// A comment header whose vendor is "drivo", followed by `rest`.
std::string CommentHeader(std::uint32_t vendorLength, const std::string& rest) {
  // The vendor text is always five letters, so any `vendorLength` other than 5 makes the header
  // contradict itself. `rest` starts with the number of comments.
  return "\3vorbis" + LittleEndian32(vendorLength) + "drivo" + rest;
}

/// Intact pages around the packets of the tones, changed by `craft`.
std::string Crafted(const std::function<void(std::vector<OggPages::Packet>&)>& craft) {
  std::vector<OggPages::Packet> packets = OggPages::Read(RecordTones());
  // The cases reach as far as packet 4, the second one with audio, so at least five are needed.
  EXPECT_GT(packets.size(), 4u);
  craft(packets);
  return OggPages::Write(packets);
}

struct CraftedCase {
  const char* what;
  std::function<void(std::vector<OggPages::Packet>&)> craft;
  /// Damage past the headers is for the decoder to skip; the rest of the recording plays.
  bool opens;
};

const std::vector<CraftedCase>& CraftedCases() {
  // A Vorbis stream opens with these three headers in this order, and audio follows. Being
  // constants, the indexes can be used in the lambdas without a capture.
  constexpr std::size_t identification = 0, comment = 1, setup = 2, firstAudio = 3;
  static const std::vector<CraftedCase> cases = {
      {"a comment whose length wraps round",
       [](auto& packets) {
         // Announces 64 comments, the first with a length of 0xFFFFFFFE. Added to a position in 32
         // bits, that steps back by two instead of running past the end.
         packets[comment].bytes = CommentHeader(5, LittleEndian32(64) + LittleEndian32(0xFFFFFFFE) + "\1");
       },
       false},
      {"a vendor longer than the packet",
       [](auto& packets) { packets[comment].bytes = CommentHeader(0xFFFFFFF0, LittleEndian32(0) + "\1"); }, false},
      {"two billion comments",
       [](auto& packets) { packets[comment].bytes = CommentHeader(5, LittleEndian32(0x7FFFFFFF) + "\1"); }, false},
      {"a codebook of 16 million entries in 65535 dimensions",
       [](auto& packets) { packets[setup].bytes.replace(11, 5, "\xFF\xFF\xFF\xFF\xFF"); }, false},
      {"a setup header cut short", [](auto& packets) { packets[setup].bytes.resize(packets[setup].bytes.size() / 2); },
       false},
      {"no setup header", [](auto& packets) { packets.erase(packets.begin() + setup); }, false},
      {"impossible block sizes", [](auto& packets) { packets[identification].bytes[28] = '\xFF'; }, false},
      {"audio packets cut short",
       [](auto& packets) {
         for (std::size_t index = firstAudio; index < packets.size(); ++index) {
           packets[index].bytes.resize(packets[index].bytes.size() / 3);
         }
       },
       true},
      {"audio packets of noise",
       [](auto& packets) {
         // A fixed seed gives the same noise on each run, so a failure can be repeated.
         RandomStream noise(7);
         for (std::size_t index = firstAudio; index < packets.size(); ++index) {
           for (char& byte : packets[index].bytes) byte = static_cast<char>(noise.Range(0, 256));
         }
       },
       true},
      {"an audio packet of 100 KB across pages",
       [](auto& packets) { packets[firstAudio + 1].bytes = std::string(100'000, '\xFF'); }, true},
  };
  return cases;
}

TEST(AudioClip, ACraftedRecordingWithIntactPagesIsMissingOrPlaysWhatItCan) {
  SoundOutput output(SoundOutput::Kind::Loopback);
  for (const auto& [what, craft, opens] : CraftedCases()) {
    LogCapture log;
    const AudioClipPtr clip = AudioClip::FromBytes("Crafted", Crafted(craft));
    // Stops at a wrong outcome, because the rest of the round depends on it. A refused clip must
    // also be named in the log, and one that opens must not be.
    ASSERT_EQ(clip != nullptr, opens) << what;
    EXPECT_EQ(log.TakeError("Crafted"), !opens) << what;
    if (!clip) continue;

    // The decoder may be a block out where the damage is, but the recording ends.
    std::array<std::int16_t, 4096> samples{};
    std::size_t total = 0;
    const std::unique_ptr<Platform::SoundStream> stream = clip->Open(0);
    // `read` starts at 1 just to enter the loop. The limit of twice the clip's samples stops a
    // decoder that never reports the end, and the expectation after it then fails.
    for (std::size_t read = 1; read > 0 && total < 2u * clip->Samples(); total += read) read = stream->Read(samples);
    EXPECT_LT(total, 2u * clip->Samples()) << what;
    // Plays the clip through the output as well, where damaged audio must not log an error either.
    Playing({.clip = clip});
    Hear(output, 0.3f);
    EXPECT_THAT(log.errors, testing::IsEmpty()) << what;
  }
}

TEST(AudioClip, OneThatFailsToDecodeWhilePlayingIsNamedOnceAndSilent) {
  SoundOutput output(SoundOutput::Kind::Loopback);
  // Comes before the clip is loaded, because RecordTones writes the intact file that Load then
  // finds.
  const std::string crafted = OggPages::WithWrappingComment(RecordTones());
  LogCapture log;
  const AudioClipPtr clip = AudioClip::Load("Sounds/Tones");
  ASSERT_NE(clip, nullptr);
  // Changed on the disk after it was loaded, so that the sound output's thread finds out.
  Platform::Files::Write(Resources::Folder() + "/Sounds/Tones.ogg", crafted);
  for (int play = 0; play < 2; ++play) {
    Playing({.clip = clip});
    EXPECT_LT(Hear(output, 0.3f).peak, 0.001f) << play;
  }
  // Takes the one error that the two plays may log; a second would be left for the next check.
  EXPECT_TRUE(log.TakeError("Sounds/Tones"));
  EXPECT_THAT(log.errors, testing::IsEmpty()) << "the second play knows the clip is missing";
}

}  // namespace
