/*
 * Collects notes by instrument, measured in beats, and writes them out as a Standard MIDI File.
 * Melodies name their notes, while a pattern is played once for each chord gathered so far. Every
 * part keeps its own end, where its next note goes, and the furthest end gives the length of the
 * score. Notes hold no seconds, so the tempo matters only when the length or the file is asked
 * for.
 */
#include "tools/bake/sounds/score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Bake {
namespace {

constexpr double kBeatsPerBar = 4.0;
// Halves, thirds, quarters and fifths of a beat are all whole ticks.
constexpr int kTicksPerBeat = 480;
constexpr int kOctave = 12;
constexpr int kDrumChannel = 9;
constexpr double kRingOutSeconds = 2.0;

// General MIDI programs and drum keys.
const std::map<std::string, int> kInstruments{
    {"piano", 0},        {"celesta", 8},     {"glockenspiel", 9},  {"musicbox", 10},     {"vibraphone", 11},
    {"marimba", 12},     {"xylophone", 13},  {"organ", 16},        {"accordion", 21},    {"guitar", 24},
    {"mutedguitar", 28}, {"bass", 32},       {"electricbass", 33}, {"pizzicato", 45},    {"harp", 46},
    {"strings", 48},     {"trumpet", 56},    {"tuba", 58},         {"mutedtrumpet", 59}, {"brass", 61},
    {"bassoon", 70},     {"clarinet", 71},   {"flute", 73},        {"whistle", 78},      {"ocarina", 79},
    {"kalimba", 108},    {"steeldrum", 114}, {"woodblock", 115},   {"birds", 123},       {"applause", 126}};
const std::map<std::string, int> kDrums{{"kick", 36},   {"rim", 37},  {"snare", 38},  {"clap", 39},
                                        {"hat", 42},    {"tom", 45},  {"cymbal", 49}, {"tambourine", 54},
                                        {"shaker", 70}, {"block", 76}};

std::runtime_error Mistake(const std::string& what, const std::string& word) {
  return std::runtime_error(what + " \"" + word + "\"");
}

/// Takes a letter and its sharp or flat off the front of `text`.
int TakePitchClass(std::string& text) {
  // The place in the string is the semitone above C: Bb is 11 - 1 = 10, and F#4 gives 6 and leaves
  // 4 in the text.
  const size_t step = text.empty() ? std::string::npos : std::string_view("C.D.EF.G.A.B").find(text[0]);
  if (step == std::string::npos) throw Mistake("not a note:", text);
  const int accidental = text.size() < 2 ? 0 : text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
  text.erase(0, accidental ? 2 : 1);
  return static_cast<int>(step) + accidental;
}

// Highest byte first, as MIDI wants: 500000 in three bytes is 07 A1 20.
void AppendNumber(std::string& bytes, uint32_t value, int size) {
  while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
}

// Seven bits a byte, highest first, with the top bit set on all but the last: 480 becomes 83 60.
// Values must fit 28 bits.
void AppendVariableLength(std::string& bytes, uint32_t value) {
  for (int shift = 21; shift > 0; shift -= 7) {
    if (value >> shift) bytes += static_cast<char>(value >> shift | 0x80);
  }
  bytes += static_cast<char>(value & 0x7F);
}

std::string Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

}  // namespace

void Score::AddChords(const Words& names) {
  for (std::string name : names) {
    if (name == "|") continue;
    const int root = TakePitchClass(name);
    if (!name.empty() && name != "m") throw Mistake("not a kind of chord:", name);
    _chords.push_back({root, name == "m" ? 3 : 4});
  }
}

void Score::AddMelody(const std::string& instrument, double volume, const Words& notes) {
  Write(PartOf(instrument), volume, notes, nullptr);
}

void Score::AddPattern(const std::string& instrument, double volume, int octave, const Words& bar) {
  Part& part = PartOf(instrument);
  // A pattern starts at beat 0 whatever its instrument has played; a melody goes on from the end
  // instead.
  part.end = 0.0;
  for (Chord chord : _chords) {
    // Puts the root into an octave: A in octave 3 is 9 + 12 * 4 = 57. The chord is a copy, so
    // later patterns can choose another octave.
    chord.root += kOctave * (octave + 1);
    Write(part, volume, bar + Words{"|"}, &chord);
  }
}

Score::Part& Score::PartOf(const std::string& instrument) {
  if (instrument != "drums" && !kInstruments.contains(instrument)) throw Mistake("no instrument", instrument);
  const auto found = std::ranges::find(_parts, instrument, &Part::instrument);
  return found != _parts.end() ? *found : _parts.emplace_back(instrument);
}

void Score::Write(Part& part, double volume, const Words& notes, const Chord* chord) {
  const auto pitchOf = [chord](std::string name) {
    if (kDrums.contains(name)) return kDrums.at(name);
    if (chord) {
      // Semitones above the root; -5 is the fifth an octave down, 7 - 12.
      const std::map<std::string, int> degrees{{"-5", -5}, {"1", 0}, {"3", chord->third}, {"5", 7}, {"8", kOctave}};
      if (degrees.contains(name)) return chord->root + degrees.at(name);
    }
    const int pitchClass = TakePitchClass(name);
    return pitchClass + kOctave * (std::stoi(name) + 1);
  };

  double length = 1.0;
  std::string last;
  for (const std::string& word : notes) {
    if (word == "|") {
      // The remainder is taken to the nearest bar, so an end a hair under or over a multiple of 4
      // passes, as rounded fractions of a beat may give.
      if (std::abs(std::remainder(part.end, kBeatsPerBar)) > 1e-3) throw Mistake("the bar is not full after", last);
      continue;
    }
    last = word;
    const size_t colon = word.find(':');
    // The length holds until another is given: in C4:0.5 D4 both notes last half a beat.
    if (colon != std::string::npos) length = std::stod(word.substr(colon + 1));
    std::istringstream together(word.substr(0, colon));
    for (std::string name; std::getline(together, name, '+');) {
      // Notes off the beat are a little softer, as a player's are.
      const double stress = part.end == std::floor(part.end) ? 1.0 : 0.88;
      if (name != "-") part.notes.push_back({part.end, length, pitchOf(name), volume * stress});
    }
    part.end += length;
  }
}

double Score::Seconds() const {
  double beats = 0.0;
  for (const Part& part : _parts) beats = std::max(beats, part.end);
  return beats * 60.0 / _beatsPerMinute;
}

std::string Score::Midi() const {
  // Released early, a note ends before the same pitch is struck again: one beat from tick 0 is off
  // at 432, and the next starts at 480.
  constexpr double kHeldShare = 0.9;
  constexpr int kPans[] = {64, 44, 84, 54, 74};
  const auto ticks = [](double beats) { return static_cast<uint32_t>(std::lround(beats * kTicksPerBeat)); };

  // Sorts by tick and keeps the order of insertion within one, so a part's program comes before
  // its first note.
  std::multimap<uint32_t, std::string> events;
  AppendNumber(events.emplace(0, Bytes({0xFF, 0x51, 3}))->second, static_cast<uint32_t>(60e6 / _beatsPerMinute), 3);
  int melodicParts = 0;
  for (const Part& part : _parts) {
    const bool isDrums = part.instrument == "drums";
    // Melodic parts take channels 0 to 8, since General MIDI keeps 9 for drums; a tenth is
    // refused.
    if (!isDrums && melodicParts == kDrumChannel) throw Mistake("one instrument too many:", part.instrument);
    const int channel = isDrums ? kDrumChannel : melodicParts++;
    if (!isDrums) {
      events.emplace(0, Bytes({0xC0 | channel, kInstruments.at(part.instrument)}));
      events.emplace(0, Bytes({0xB0 | channel, 10, kPans[channel % std::ssize(kPans)]}));
    }
    for (const Note& note : part.notes) {
      events.emplace(ticks(note.beat), Bytes({0x90 | channel, note.pitch, static_cast<int>(127 * note.volume)}));
      events.emplace(ticks(note.beat + note.length * kHeldShare), Bytes({0x80 | channel, note.pitch, 0}));
    }
  }
  // Leaves the last notes time to fade: at 120 beats a minute 2 seconds are 4 beats, or 1920
  // ticks.
  events.emplace(ticks((Seconds() + kRingOutSeconds) * _beatsPerMinute / 60.0), Bytes({0xFF, 0x2F, 0}));

  std::string track;
  for (uint32_t now = 0; const auto& [tick, bytes] : events) {
    AppendVariableLength(track, tick - now);
    track += bytes;
    now = tick;
  }
  // The header's 6 bytes give format 0, one track, and 480 ticks a beat as 01 E0.
  std::string file = "MThd" + Bytes({0, 0, 0, 6, 0, 0, 0, 1, kTicksPerBeat >> 8, kTicksPerBeat & 0xFF}) + "MTrk";
  AppendNumber(file, static_cast<uint32_t>(track.size()), 4);
  return file + track;
}

}  // namespace Bake
