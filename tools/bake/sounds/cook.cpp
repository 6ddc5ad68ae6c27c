/*
 * Follows the steps of a recipe one at a time to build up a sound, then finishes it and returns it
 * encoded. Synth and speech steps mix a layer into one shared wave at once, while the others
 * collect notes and settings for later. Outside programs do the synthesis, speech and encoding,
 * and samples pass to and from them through files in the work folder. Those files have fixed names
 * and are overwritten, so sounds cooked at the same time need separate folders.
 */
#include <cstring>
#include <optional>
#include <stdexcept>

#include "tools/bake/sounds/recipe.h"
#include "tools/bake/sounds/score.h"
#include "tools/bake/sounds/wave.h"

namespace Bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double kEffectDecibels = -15.0;
// What a layer is brought to before the effects of the whole, so that they work on the same level whatever it is.
constexpr double kProcessingDecibels = -22.0;
// Silence before and after a line of speech, so that no word is cut when a stream starts late or stops early.
constexpr double kLeadInSeconds = 0.04;
constexpr double kTailSeconds = 0.06;

/// One sound in the making.
class Kitchen {
 public:
  explicit Kitchen(const Path& folder) : _wav(folder / "sound.wav"), _raw(folder / "sound.raw"), _folder(folder) {}

  void Follow(const std::string& step) {
    // Only the first colon with a space splits: synth 0 1: sine 440 gives the head synth 0 1 and
    // the content sine 440. Later ones stay in the text, so speech may contain them.
    const size_t colon = step.find(": ");
    const Words head = SplitWords(step.substr(0, colon));
    const std::string text = colon == std::string::npos ? "" : step.substr(colon + 2);
    const Words content = SplitWords(text);
    const std::string& verb = head.at(0);
    const auto number = [&head](size_t index) { return std::stod(head.at(index)); };

    if (verb == "synth") {
      _wave.Mix(Sox({"-r", std::to_string(Wave::kRate), "-c", "1", "-n"}, Words{"synth"} + content), number(1),
                number(2));
    } else if (verb == "flite") {
      Speak(head + Words{"-t", text, "-o", _wav});
    } else if (verb == "espeak-ng") {
      // The double dash ends the options, so a line that begins with a dash is still read as text.
      Speak(head + Words{"-w", _wav, "--", text});
    } else if (verb == "tempo") {
      _score.SetTempo(number(1));
    } else if (verb == "chords") {
      _score.AddChords(content);
    } else if (verb == "play") {
      _score.AddMelody(head.at(1), number(2), content);
    } else if (verb == "follow") {
      // A pattern uses the chords known when its step runs, so the chords must come first.
      _score.AddPattern(head.at(1), number(2), std::stoi(head.at(3)), content);
    } else if (verb == "then") {
      _afterEffects = _afterEffects + content;
    } else if (verb == "stereo") {
      // Converts no samples already mixed, so it belongs before the first layer.
      _wave.channels = 2;
    } else if (verb == "loop") {
      // Without a number it takes the score's length at this moment, so the tempo and the notes
      // must be set before.
      _loopSeconds = head.size() > 1 ? number(1) : _score.Seconds();
    } else if (verb == "level") {
      _decibels = number(1);
    } else {
      throw std::runtime_error("unknown step");
    }
  }

  std::string Serve() {
    if (!_score.Parts().empty()) PlayScore();
    if (!_afterEffects.empty()) {
      _wave.Level(kProcessingDecibels);
      _wave = Sox(AsInput(), _afterEffects);
    }
    if (_loopSeconds) {
      _wave.FoldIntoLoop(*_loopSeconds);
      // A tune starts at its beginning; a sound that only goes round may start anywhere.
      if (_score.Parts().empty()) _wave.StartWhereQuietest();
    } else {
      _wave.Trim();
    }
    if (_speaks) _wave.Pad(kLeadInSeconds, kTailSeconds);
    // Effects can change the loudness, so the final level is set after them.
    _wave.Level(_decibels);
    const Path ogg = _folder / "sound.ogg";
    // With -R, SoX seeds its random numbers the same way on every run, so noise comes out alike
    // each time.
    RunProgram(Words{"sox", "-R", "-V1"} + AsInput() + Words{"-C", "4", "--comment", "", ogg});
    return ReadFile(ogg);
  }

 private:
  Words RawFormat() const {
    return {"-t", "f32", "-r", std::to_string(Wave::kRate), "-c", std::to_string(_wave.channels)};
  }

  Words AsInput() const {
    const Path file = _folder / "input.raw";
    WriteFile(file, {reinterpret_cast<const char*>(_wave.samples.data()), _wave.samples.size() * sizeof(float)});
    return RawFormat() + Words{file};
  }

  // The result has as many channels as the wave has now. It goes to a file other than the one
  // AsInput writes, since SoX would otherwise overwrite what it is still reading.
  Wave Sox(const Words& input, const Words& effects) const {
    RunProgram(Words{"sox", "-R", "-V1"} + input + RawFormat() + Words{_raw} + effects);
    const std::string bytes = ReadFile(_raw);
    Wave wave{_wave.channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
  }

  void Speak(const Words& command) {
    RunProgram(command);
    _speaks = true;
    // Lowers the voice by 6 dB and cuts the quiet before its first 0.01 seconds above 0.2 percent.
    _wave.Mix(Sox({_wav}, SplitWords("gain -6 silence 1 0.01 0.2%")), 0.0, 0.0);
  }

  void PlayScore() {
    const Path midi = _folder / "score.mid";
    WriteFile(midi, _score.Midi());
    RunProgram(SplitWords("fluidsynth -q -n -i -C 0 -g 0.4 -O float -o synth.dynamic-sample-loading=1") +
               Words{"-r", std::to_string(Wave::kRate), "-F", _wav, kSoundFont, midi});
    _wave.Mix(Sox({_wav}, {}), 0.0, 0.0);
  }

  std::string _wav;
  std::string _raw;
  Path _folder;
  Wave _wave;
  Score _score;
  Words _afterEffects;
  std::optional<double> _loopSeconds;
  bool _speaks = false;
  double _decibels = kEffectDecibels;
};

}  // namespace

std::string Cook(const Recipe& recipe, const Path& workFolder) {
  std::filesystem::create_directories(workFolder);
  Kitchen kitchen(workFolder);
  std::string place = recipe.path;
  try {
    for (const std::string& step : recipe.steps) {
      place = recipe.path + ", at \"" + step + "\"";
      kitchen.Follow(step);
    }
    // Serve belongs to no step, so its errors must not name the last one.
    place = recipe.path;
    return kitchen.Serve();
  } catch (const std::exception& error) {
    throw std::runtime_error(place + ": " + error.what());
  }
}

}  // namespace Bake
