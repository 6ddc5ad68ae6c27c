/*
 * Bakes small recipe and speech files from a temporary source folder and checks the result in the
 * assets folder: what is rebuilt, left alone or removed, and which names an error carries. The
 * Score and Wave tests need no disk; they compare notes and samples in memory with values that can
 * be worked out by hand.
 */
#include "tools/bake/sounds/sounds.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <span>

#include "tools/bake/sounds/score.h"
#include "tools/bake/sounds/wave.h"

namespace Bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Sounds : public testing::Test {
 protected:
  // The path depends only on the process, so tests run in one process share it, and recipes left
  // behind would be baked by the next test.
  ~Sounds() override { remove_all(_root); }

  Path Baked(const std::string& name) const { return folders.assets / "Sounds" / (name + ".ogg"); }

  const Path _root = Path(testing::TempDir()) / fmt::format("sounds-{}", getpid());
  // Built from `_root`, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  const Folders folders{_root / "source", _root / "assets"};
};

TEST_F(Sounds, OnlyWhatChangedIsBakedAgainAndWhatIsGoneIsRemoved) {
  WriteFile(folders.source / "a.recipes", "[beep]\nsynth 0 0: 0.1 sine 440\n[ding]\nplay celesta 0.9: C6\n");
  WriteFile(folders.source / "English.speakers", "[guide]\nflite -voice slt\n");
  // A plain name is baked under MultiLanguage/English, while a name with a slash is a path from
  // the assets folder itself. A shell would act on the ; and the $( ), yet the line has to come
  // out as a sound.
  WriteFile(folders.source / "English.script",
            "hello | guide | Hello; $(there)!\nRate/rate_English | guide | Stars?\n");
  BakeSounds(folders);
  EXPECT_TRUE(ReadFile(Baked("MultiLanguage/English/hello")).starts_with("OggS"));
  EXPECT_TRUE(exists(folders.assets / "Rate/rate_English.ogg"));
  const auto helloTime = last_write_time(Baked("MultiLanguage/English/hello"));
  const std::string beep = ReadFile(Baked("NonLanguage/beep"));

  WriteFile(folders.source / "a.recipes", "[beep]\nsynth 0 0: 0.1 sine 880\n");
  // The script changes but its line for hello does not, so the file's write time must stay the
  // same: a change is judged by the sound, not by the script that holds it.
  WriteFile(folders.source / "English.script", "hello | guide | Hello; $(there)!\nRate/rate_other | guide | Stars?\n");
  BakeSounds(folders);
  EXPECT_NE(ReadFile(Baked("NonLanguage/beep")), beep);
  EXPECT_EQ(last_write_time(Baked("MultiLanguage/English/hello")), helloTime);
  EXPECT_FALSE(exists(Baked("NonLanguage/ding")));
  EXPECT_FALSE(exists(folders.assets / "Rate/rate_English.ogg"));
}

TEST_F(Sounds, AMistakeNamesItsSound) {
  for (const char* step : {"play piano 1: C4:3 |", "play kazoo 1: C4", "synth 0 0: nonsense", "whisk"}) {
    WriteFile(folders.source / "a.recipes", fmt::format("[tune]\n{}\n", step));
    EXPECT_THAT([&] { BakeSounds(folders); }, ThrowsMessage<std::exception>(HasSubstr("NonLanguage/tune"))) << step;
  }
}

// Both scripts may have a hello, because that name goes into a folder for its language. The name
// with a slash gives the same path from either script, and that is the clash.
TEST_F(Sounds, ASoundWithTwoRecipesNamesBothFiles) {
  WriteFile(folders.source / "voices/English.speakers", "[guide]\nflite -voice slt\n");
  WriteFile(folders.source / "voices/English.script",
            "hello | guide | Hello!\nRateMe/rateme_English | guide | Stars?\n");
  WriteFile(folders.source / "voices/German.speakers", "[guide]\nespeak-ng -v de\n");
  WriteFile(folders.source / "voices/German.script",
            "hello | guide | Hallo!\nRateMe/rateme_English | guide | Sterne?\n");
  EXPECT_THAT(
      [&] { BakeSounds(folders); },
      ThrowsMessage<std::exception>(AllOf(HasSubstr("RateMe/rateme_English has two recipes"),
                                          HasSubstr("voices/English.script"), HasSubstr("voices/German.script"))));
}

TEST(Score, APatternFollowsTheChords) {
  Score score;
  score.AddChords({"C", "F#m"});
  // The rest takes 2 and 1+3 keeps that length, so the first pair starts at 2 and lasts 2. Degrees
  // 1 and 3 of C are 36 and 40. The second chord begins at 4, and its minor third makes the pair
  // 42 and 45.
  score.AddPattern("bass", 1.0, 2, {"-:2", "1+3"});
  EXPECT_THAT(score.Parts().at(0).notes, ElementsAre(FieldsAre(2, 2, 36, 1), FieldsAre(2, 2, 40, 1),
                                                     FieldsAre(6, 2, 42, 1), FieldsAre(6, 2, 45, 1)));
}

TEST(Wave, ALoopsTailSoundsOverItsStart) {
  Wave wave{1, {1.f, 2.f, 3.f, 0.5f}};
  // The loop is 3 samples long, so the fourth is added to the first: 1 + 0.5 = 1.5.
  wave.FoldIntoLoop(3.0 / Wave::kRate);
  EXPECT_THAT(wave.samples, ElementsAre(1.5f, 2.f, 3.f));
}

TEST(Wave, ALoopOfSoundsTurnsToStartWhereItIsQuietestAndRising) {
  // Stereo, with the right channel at half the left, quiet only around frame 1200.
  constexpr int kFrames = 4410;
  Wave wave{2, {}};
  for (int frame = 0; frame < kFrames; ++frame) {
    const float left = std::min(1.f, static_cast<float>(std::abs(frame - 1200)) / 300.f) * (frame % 2 ? 1.f : -1.f);
    wave.samples.insert(wave.samples.end(), {left, left / 2});
  }
  const std::vector<float> before = wave.samples;
  wave.StartWhereQuietest();
  ASSERT_EQ(wave.samples.size(), before.size());
  // Frame 1199 meets these three conditions: its left sample is 1/300, and frame 1198, which
  // becomes the last, has -2/300.
  EXPECT_LT(std::abs(wave.samples[0]), 0.01f);
  EXPECT_GE(wave.samples[0] + wave.samples[1], 0.f) << "it starts rising through nothing";
  EXPECT_LT(wave.samples[wave.samples.size() - 2] + wave.samples.back(), 0.f);
  // The position counts samples, not frames, so an even one is a left sample. Two frames are
  // enough to find the place, as the quiet stretch does not repeat itself the way the loud one
  // does.
  const auto start = std::ranges::search(before, std::span(wave.samples).first(4)).begin() - before.begin();
  EXPECT_EQ(start % 2, 0) << "the channels change places";
  std::vector<float> turned = before;
  std::ranges::rotate(turned, turned.begin() + start);
  EXPECT_EQ(turned, wave.samples);
}

}  // namespace
}  // namespace Bake
