#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tuning.h"
#include "engine/application.h"
#include "engine/scene/game_object.h"
#include "platform/sound_output.h"
#include "tools/playtest/log_watch.h"

/// Ends a scenario; `what()` says why.
class PlaytestFailure : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A child in front of the real application, which runs only while the child waits or acts, and as fast as it can.
/// The child may look at any state, but acts only through the screen and the back key. Times are real seconds as the
/// game counts them; points are pixels from the bottom left. Whatever goes wrong throws `PlaytestFailure`.
class Player {
 public:
  using Condition = std::function<bool()>;

  struct Setup {
    Content::Tuning tuning;
    Platform::PixelSize screen = {1280, 720};
    std::uint64_t seed = 1;
    /// Where `Shot` writes; empty for no pictures.
    std::string shotsFolder;
    /// For measuring, and to show that drawing changes nothing. The screen then cannot grow beyond its first size,
    /// unless the frames are kept.
    bool drawsEveryFrame = false;
    /// Every frame drawn is kept as a picture, at whatever size the screen takes.
    bool keepsFrames = false;
    /// Where `Finish` writes the mix of the whole run as a WAV file of floats, so that clipping shows; empty for none.
    std::string mixFile;
    /// Mutes the other audio groups.
    std::optional<int> heardGroup;
  };

  /// Starts the application. There can be only one in a process.
  explicit Player(const Setup& setup);
  ~Player();

  // Waiting.

  void WaitFrames(int count);
  void Wait(float seconds);
  /// `what` completes "waiting until ...".
  void WaitUntil(std::string_view what, const Condition& condition, float timeoutSeconds = 30.f);
  /// For what may or may not happen: false after the time-out.
  bool WaitAtMost(float seconds, const Condition& condition);
  void WaitForScene(std::string_view name, float timeoutSeconds = 30.f);
  /// Calls `watch` after every frame from now on, for as long as it answers true.
  void EveryFrame(Condition watch);

  // Looking. A name is an active object's, or the end of its path: "Close" or "PausePanel/Close".

  /// The first such object.
  static Ref<GameObject> Find(std::string_view name);
  /// Where an object is on the screen; none when it is outside.
  static std::optional<Vec2> PlaceOf(GameObject& object);
  /// Why a child cannot see the object now, naming the test that fails; none when it can. A widget is seen when its
  /// middle is on the screen and it is painted, with every group above it, at an alpha that a child notices. A thing
  /// in the world is seen when a renderer of it is on, the camera draws it, its middle is on the screen and nothing
  /// that is drawn there lies in front of that middle.
  static std::optional<std::string> WhyUnseen(GameObject& object);
  static bool IsSeen(GameObject& object) { return !WhyUnseen(object); }
  /// For a thing in the world that is seen but for what is drawn in front of its middle: the object of that mesh.
  static Ref<GameObject> HiddenBehind(GameObject& object);
  /// Whether a widget and every group above it are painted so that a child notices, and no mask cuts its middle away,
  /// wherever it lies.
  static bool IsDrawn(GameObject& object);
  static bool IsOnOverlay(const GameObject& object);
  /// Whether a finger could come down on such an object now: it is seen, and no widget that takes the touch covers it.
  static bool CanTap(std::string_view name);
  static bool CanTap(GameObject& object);
  /// Why it cannot be tapped now; none when it can.
  static std::optional<std::string> WhyCannotTap(GameObject& object);
  /// The point at these fractions of the screen's width and height.
  static Vec2 At(float x, float y);
  /// Takes one frame, with or without pictures, so that the run is the same.
  void Shot(std::string_view name);

  // Touching.

  /// Waits until the object can be tapped and has come to rest, then taps it.
  void Tap(std::string_view name, float timeoutSeconds = 10.f);
  void Tap(Ref<GameObject> object, float timeoutSeconds = 10.f);
  void TapAt(Vec2 point);
  void Swipe(Vec2 from, Vec2 to, float seconds = 0.2f);
  /// These three take no time, so that several fingers can act in one frame. `Move` presses a finger that is up, and
  /// `Release` ignores one.
  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Release(int finger = 0);
  bool IsPressing(int finger = 0) const { return _fingers.contains(finger); }
  /// On the on-screen keyboard, into the input field that has been tapped.
  void Type(std::string text);
  void Back();

  // What happens to the device.

  void Resize(Platform::PixelSize screen);
  void LoseFocus();
  void RegainFocus();
  /// Goes to the home screen and comes back.
  void LeaveAndReturn();

  // Judging. An error line, or a missing clip, text or pool, fails the scenario unless it was announced.

  void Expect(bool truth, std::string_view what);
  /// Fails, saying why, unless such an object can be tapped now.
  void ExpectCanTap(std::string_view name);
  [[noreturn]] void Fail(std::string_view why);
  /// From now on error lines containing `text` are allowed, and there must be one by the end of the run.
  void ExpectError(std::string text) { _log.Allow(std::move(text), LogWatch::Need::Required); }
  /// Such lines are allowed only while the condition holds, as the frame that logs them ends.
  void AllowErrorWhile(std::string text, Condition condition) {
    _log.Allow(std::move(text), LogWatch::Need::Optional, std::move(condition));
  }
  /// How many log lines of this run have contained `text`.
  int CountLogged(std::string_view text) const { return _log.Count(text); }
  /// Waits for the game to quit by itself, which at any other time is a failure.
  void WaitForQuit(float timeoutSeconds = 10.f);
  /// Closes the application and makes the last checks. It prints a digest of the run's outcome.
  void Finish();

  /// Null when nothing is drawn.
  Graphics* GetGraphics() const { return _application->GetGraphics(); }

 private:
  void Step(bool draw = false);
  void CheckLog();
  void SavePicture(std::string_view name);
  void TapFirstReachable(std::string_view name, const std::function<std::vector<GameObject*>()>& candidates,
                         float timeoutSeconds);
  void Touch(Platform::TouchEvent::Phase phase, Vec2 point, int finger);
  int FreeFinger() const;

  Setup _setup;
  LogWatch _log;
  /// Opened before the application, so that every voice it makes is heard.
  std::unique_ptr<Platform::SoundOutput> _mix;
  std::vector<float> _mixed;
  std::optional<Application> _application;
  std::map<int, Vec2> _fingers;
  std::list<Condition> _watches;
};
