#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/events.h"

class Graphics;
struct Sprite;

/// Owns the window, the sound device and the loop. `Run` is all that the game needs; a tool that sets the pace itself
/// calls `Start`, then `Handle` and `Step` as it likes.
class Application {
 public:
  enum class HookPhase {
    BeforeFirstScene,
    /// Once the first scene has woken, and before any of it starts.
    AfterFirstScene,
  };
  /// Hooks run in the order of adding. One that throws is logged, and the rest still run.
  static void AddHook(HookPhase phase, std::function<void()> hook);
  /// Runs the hooks around the load of the first registered scene.
  static void Start();

  /// Another copy of the game plays on the same data folder. `what()` is the line to log.
  class HomeInUse : public std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  /// Keeps the data folder for this process, so that no second copy of the game plays on the same progress. When
  /// another process holds it, asks that one to come to the front and throws `HomeInUse`. The constructor claims it;
  /// a tool that writes into the home before that claims it first.
  static void ClaimHome();

  /// Ends the run after this frame.
  static void Quit();
  static bool IsQuitting();

  enum class Display { Window, Offscreen, None };
  struct Setup {
    Display display = Display::Window;
    Platform::PixelSize size = {1280, 720};
    bool sound = true;
    std::uint64_t seed = 0;
  };

  /// Throws `HomeInUse` when another copy plays on the data folder, and `std::runtime_error`, with one line for the
  /// player, when the display cannot be had.
  explicit Application(const Setup& setup);
  /// Tells the components that the application quits, destroys them, and waits for what they saved.
  ~Application();

  /// For the window, if there is one.
  void SetIcon(const Sprite& icon);

  /// Starts, and plays in real time in the window until the application quits.
  void Run();

  /// Takes in what happened at the window; the next frame sees it.
  void Handle(const Platform::Event& event);
  /// One logic frame. With a display, and when asked to, it is drawn too.
  void Step(bool draw);
  /// Null without a display.
  Graphics* GetGraphics() const;

 private:
  void SetFocused(bool focused);
  void SetMinimised(bool minimised);

  struct Devices;
  std::unique_ptr<Devices> _devices;
  bool _focused = true;
  bool _minimised = false;
};
