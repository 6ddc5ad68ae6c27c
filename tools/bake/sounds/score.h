#pragma once

#include <string>
#include <vector>

#include "tools/bake/sounds/process.h"

namespace Bake {

/// Music as the recipes write it (see content/sounds/README.md). Mistakes in it throw.
class Score {
 public:
  struct Note {
    double beat;
    double length;
    int pitch;
    double volume;
  };
  struct Part {
    std::string instrument;
    std::vector<Note> notes;
    double end = 0.0;
  };

  void SetTempo(double beatsPerMinute) { _beatsPerMinute = beatsPerMinute; }
  /// One per bar, after those already there.
  void AddChords(const Words& names);
  /// Goes on from where the instrument stopped.
  void AddMelody(const std::string& instrument, double volume, const Words& notes);
  /// Plays the one bar under every chord, with the roots in `octave`.
  void AddPattern(const std::string& instrument, double volume, int octave, const Words& bar);

  const std::vector<Part>& Parts() const { return _parts; }
  /// Up to the end of the longest part.
  double Seconds() const;
  /// A standard MIDI file that leaves the last notes time to ring out.
  std::string Midi() const;

 private:
  struct Chord {
    int root;
    int third;
  };

  Part& PartOf(const std::string& instrument);
  static void Write(Part& part, double volume, const Words& notes, const Chord* chord);

  std::vector<Part> _parts;
  std::vector<Chord> _chords;
  double _beatsPerMinute = 120.0;
};

}  // namespace Bake
