/*
 * Edits interleaved samples in place: mixes one sound into another, closes loops, trims, pads and
 * sets loudness. Times become sample offsets through IndexAt, decibels become factors through
 * Gain. Mix, Trim and Level measure with Peak first, which throws on silent or empty samples, so
 * there is always a peak above zero to work from. Trim after Pad would cut the added tail off
 * again.
 */
#include "tools/bake/sounds/wave.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Bake {
namespace {

// 1 dB under full scale. The groups' volumes and the middle of two speakers leave room under it for a tune and an
// effect to sound with a voice.
constexpr double kHighestPeak = 0.89;

double Gain(double decibels) { return std::pow(10.0, decibels / 20.0); }

float Peak(const std::vector<float>& samples) {
  float peak = 0.f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak == 0.f) throw std::runtime_error("it is silent");
  return peak;
}

}  // namespace

// Rounds to a frame before multiplying, so the index is that of a frame's first channel: 0.002 s
// is frame 88, or index 176 in stereo.
size_t Wave::IndexAt(double seconds) const { return static_cast<size_t>(std::lround(seconds * kRate) * channels); }

void Wave::Mix(const Wave& other, double atSeconds, double decibels) {
  const size_t start = IndexAt(atSeconds);
  // Measured against the other sound's own peak: at -20 dB a peak of 0.5 gets a gain of 0.2 and
  // lands at 0.1.
  const auto gain = static_cast<float>(Gain(decibels) / Peak(other.samples));
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t index = 0; index < other.samples.size(); ++index) samples[start + index] += other.samples[index] * gain;
}

void Wave::FoldIntoLoop(double seconds) {
  const size_t length = IndexAt(seconds);
  // A tail longer than the loop goes round again: with a length of 100, sample 250 is added to
  // sample 50.
  for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
  samples.resize(length);
}

void Wave::StartWhereQuietest() {
  const size_t window = std::min(IndexAt(0.005), samples.size());
  const auto energyAt = [this](size_t index) { return std::pow(samples[index % samples.size()], 2); };
  double energy = 0.0;
  for (size_t index = 0; index < window; ++index) energy += energyAt(index);
  double least = energy;
  size_t quietest = 0;
  // At the top of each pass `energy` belongs to the window that begins at `start`, wrapping past
  // the end.
  for (size_t start = 0; start < samples.size(); start += static_cast<size_t>(channels)) {
    if (energy < least) {
      least = energy;
      quietest = start;
    }
    for (size_t index = start; index < start + static_cast<size_t>(channels); ++index)
      energy += energyAt(index + window) - energyAt(index);
  }
  // The join is where the sound rises through nothing, nearest the middle of the quietest window: a loop that starts
  // there goes round without a step, and starts out of silence without one either.
  const auto frames = samples.size() / static_cast<size_t>(channels);
  const auto level = [&](size_t frame) {
    float sum = 0.f;
    for (size_t channel = 0; channel < static_cast<size_t>(channels); ++channel)
      sum += samples[(frame % frames) * static_cast<size_t>(channels) + channel];
    return sum;
  };
  const size_t first = quietest / static_cast<size_t>(channels);
  const size_t width = window / static_cast<size_t>(channels);
  size_t join = first + width / 2;
  // Searches outwards from the middle, the later side first; if nothing rises within half a
  // window, the join stays in the middle.
  for (size_t distance = 0; distance <= width / 2; ++distance) {
    const auto rises = [&](size_t frame) { return level(frame + frames - 1) < 0.f && level(frame) >= 0.f; };
    if (rises(join + distance)) {
      join += distance;
      break;
    }
    if (rises(join + frames - distance)) {
      join = join + frames - distance;
      break;
    }
  }
  const size_t start = (join % frames) * static_cast<size_t>(channels);
  std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(start), samples.end());
}

void Wave::Trim() {
  // About 0.0063 of the peak, so the loop below stops at the peak sample at the latest.
  const auto silence = static_cast<float>(Peak(samples) * Gain(-44.0));
  while (std::abs(samples.back()) < silence) samples.pop_back();
  // The cut may split a stereo frame; a zero then completes it, as from 5 samples to 6.
  samples.resize(samples.size() + samples.size() % static_cast<size_t>(channels));

  const size_t rise = std::min(IndexAt(0.002), samples.size());
  const size_t fall = std::min(IndexAt(0.02), samples.size());
  for (size_t index = 0; index < rise; ++index) samples[index] *= static_cast<float>(index) / static_cast<float>(rise);
  for (size_t index = 0; index < fall; ++index)
    samples.rbegin()[index] *= static_cast<float>(index) / static_cast<float>(fall);
}

void Wave::Pad(double leadSeconds, double tailSeconds) {
  samples.insert(samples.begin(), IndexAt(leadSeconds), 0.f);
  samples.resize(samples.size() + IndexAt(tailSeconds));
}

void Wave::Level(double decibels) {
  const size_t window = IndexAt(1.0 / 3.0);
  double energy = 0.0;
  double most = 0.0;
  for (size_t index = 0; index < samples.size(); ++index) {
    energy += std::pow(samples[index], 2) - (index >= window ? std::pow(samples[index - window], 2) : 0.0);
    most = std::max(most, energy);
  }
  // A sound shorter than the window is still divided by all of it, and so counts as quieter.
  const double loudness = std::sqrt(most / static_cast<double>(window));
  // The smaller gain wins: with a peak of 0.5 and a loudness of 0.05, -20 dB asks for 2 but the
  // peak allows 1.78.
  const auto gain = static_cast<float>(std::min(kHighestPeak / Peak(samples), Gain(decibels) / loudness));
  for (float& sample : samples) sample *= gain;
}

}  // namespace Bake
