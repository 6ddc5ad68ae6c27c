/*
 * Keeps an answer that starts out unsure. A bool given to the constructor settles it as yes or no,
 * while the setters can also take it back to unsure.
 */
#pragma once

#include <string_view>

/// Yes, no or unsure.
class Triple {
 public:
  constexpr Triple() = default;
  constexpr explicit Triple(bool yesValue) : _answer(yesValue ? Answer::Yes : Answer::No) {}

  static constexpr Triple Yes() { return Triple(true); }
  static constexpr Triple No() { return Triple(false); }
  static constexpr Triple Unsure() { return {}; }

  constexpr bool yes() const { return _answer == Answer::Yes; }
  constexpr bool no() const { return _answer == Answer::No; }
  constexpr bool unsure() const { return _answer == Answer::Unsure; }
  // False withdraws the answer instead of turning it round: `SetYes(false)` on a no gives unsure,
  // just as `SetNo(false)` does on a yes.
  constexpr void SetYes(bool value) { _answer = value ? Answer::Yes : Answer::Unsure; }
  constexpr void SetNo(bool value) { _answer = value ? Answer::No : Answer::Unsure; }
  /// False leaves a value that is none of the three.
  constexpr void SetUnsure(bool value) { _answer = value ? Answer::Unsure : Answer::Blank; }

  constexpr std::string_view ToString() const { return yes() ? "Yes" : no() ? "No" : "Unsure"; }
  constexpr bool operator==(const Triple&) const = default;

 private:
  enum class Answer { Yes, No, Unsure, Blank };

  Answer _answer = Answer::Unsure;
};
