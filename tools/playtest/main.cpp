/*
 * Turns the command line into a scenario and its options, plays it and reports the result as the
 * exit status. The first word names the scenario and the rest go through ParseOptions. A failed
 * play gives EXIT_FAILURE, while a bad command line or an unknown name gives kUsageStatus.
 */
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "tools/playtest/scenario.h"

namespace {

constexpr int kUsageStatus = 2;

template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Parsing stops at the first character that does not fit, so "12x" converts but leaves the "x"
  // and is refused.
  return error == std::errc() && end == text.end();
}

/// As "1024x768", neither side 0.
bool ParseSize(std::string_view text, Platform::PixelSize& size) {
  // For "1024x768" the cross is at 4, giving "1024" and "768". "1x2x3" fails, as its second part
  // "2x3" is not wholly a number.
  const std::size_t cross = text.find('x');
  return cross != std::string_view::npos && ParseWhole(text.substr(0, cross), size.width) &&
         ParseWhole(text.substr(cross + 1), size.height) && size.width > 0 && size.height > 0;
}

std::optional<Scenario::Options> ParseOptions(std::span<const std::string> words) {
  Scenario::Options options;
  while (!words.empty()) {
    if (words[0] == "--draw") {
      options.drawsEveryFrame = true;
      words = words.subspan(1);
      continue;
    }
    // Each option from here on takes a value, so one standing last is refused.
    if (words.size() < 2) return std::nullopt;
    if (words[0] == "--home") {
      options.home = words[1];
    } else if (words[0] == "--shots") {
      options.shotsFolder = words[1];
    } else if (words[0] == "--size") {
      if (!ParseSize(words[1], options.screen.emplace())) return std::nullopt;
    } else if (words[0] == "--mix") {
      options.mixFolder = words[1];
    } else if (words[0] == "--frames") {
      options.framesFolder = words[1];
    } else if (words[0] == "--every") {
      if (!ParseWhole(words[1], options.everyFrames) || options.everyFrames <= 0) return std::nullopt;
    } else if (words[0] == "--from") {
      if (!ParseWhole(words[1], options.firstFrame)) return std::nullopt;
    } else if (words[0] == "--hear") {
      if (!ParseWhole(words[1], options.heardGroup.emplace())) return std::nullopt;
    } else if (words[0] != "--seed" || !ParseWhole(words[1], options.seed)) {
      // Reached for an unknown word or a seed that does not parse. A good seed is stored by the
      // condition itself and goes on to the step below.
      return std::nullopt;
    }
    words = words.subspan(2);
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  // A crash must not take the lines before it along.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words == std::vector<std::string>{"--list"}) {
    for (const auto& [name, scenario] : Scenario::All()) fmt::print("{}\n", name);
    return EXIT_SUCCESS;
  }

  // No words must be caught first, because subspan(1) of an empty span is undefined. It then
  // shares the usage message with a bad option.
  const auto options = words.empty() ? std::nullopt : ParseOptions(std::span(words).subspan(1));
  if (!options) {
    fmt::print(stderr,
               "usage: playtest SCENARIO [--seed N] [--home DIR] [--shots DIR] [--size WxH] [--draw] "
               "[--frames DIR [--every N] [--from FRAME]] [--mix DIR [--hear GROUP]], or playtest --list\n");
    return kUsageStatus;
  }
  const auto found = Scenario::All().find(words.front());
  if (found == Scenario::All().end()) {
    fmt::print(stderr, "There is no scenario \"{}\"; --list names them\n", words.front());
    return kUsageStatus;
  }
  return found->second->Play(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
