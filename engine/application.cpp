/*
 * Opens the devices, runs the real-time loop and passes window events on to the screen, the input
 * and the components. The constructor claims the data folder before it opens anything. Run loads
 * the first scene, then takes turns between polling events and stepping as many logic frames as
 * the pacer finds due. Quit only sets a flag, which the loop checks between frames.
 */
#include "engine/application.h"

#include <chrono>
#include <map>
#include <optional>
#include <utility>

#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_meter.h"
#include "engine/time/frame_pacer.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/hardware.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/preferences.h"
#include "platform/process.h"
#include "platform/sound_output.h"
#include "platform/window.h"

namespace {

/// A minimised application wakes this often, in case a signal has asked it to end.
constexpr double kMinimisedWaitSeconds = 0.5;

bool isQuitting = false;

/// How quickly the game opens matters to a child, who will not wait.
void ReportFirstFrame() {
  if (const std::optional<double> seconds = Platform::SecondsSinceLaunch())
    Log::Info("The first frame was shown {:.2f} s after launch", *seconds);
}

// The map is made on first use, so hooks can be added while other globals are still being set up.
std::vector<std::function<void()>>& Hooks(Application::HookPhase phase) {
  static std::map<Application::HookPhase, std::vector<std::function<void()>>> hooks;
  return hooks[phase];
}

void RunHooks(Application::HookPhase phase) {
  // The list is emptied before its hooks run, so each runs once, and a hook that adds another to
  // the same phase does not disturb the loop.
  for (const auto& hook : std::exchange(Hooks(phase), {})) Guarded(typeid(Application), hook);
}

template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};

}  // namespace

// Members are destroyed in reverse order, so the graphics go before the window.
struct Application::Devices {
  std::optional<Platform::Window> window;
  std::optional<Graphics> graphics;
  std::optional<Platform::SoundOutput> sound;
};

void Application::AddHook(HookPhase phase, std::function<void()> hook) { Hooks(phase).push_back(std::move(hook)); }

void Application::Start() {
  RunHooks(HookPhase::BeforeFirstScene);
  const std::vector<std::string> scenes = SceneManager::RegisteredNames();
  if (scenes.empty() || !SceneManager::LoadNow(scenes.front())) Log::Error("There is no first scene to load");
  RunHooks(HookPhase::AfterFirstScene);
}

void Application::ClaimHome() {
  // Empty when this process now holds the folder. Otherwise it is the holder's process id, which
  // is named in the message only when above 0.
  const std::optional<pid_t> other = Platform::Folders::ClaimData();
  if (!other) return;
  Platform::Process::AskToShow(*other);
  throw HomeInUse(
      fmt::format("Another copy of the game plays on {}{}; it is asked to come to the front, and this one ends",
                  Platform::Folders::Data(), *other > 0 ? fmt::format(" (process {})", *other) : ""));
}

void Application::Quit() { isQuitting = true; }

bool Application::IsQuitting() { return isQuitting; }

Application::Application(const Setup& setup) : _devices(std::make_unique<Devices>()) {
  // Before any window shows, since a copy that may not play has none to show.
  ClaimHome();
  Platform::ReturnLargeBlocksWhenFreed();
  Platform::PixelSize size = setup.size;
  if (setup.display != Display::None) {
    _devices->window.emplace(Platform::Window::Setup{
        .title = Platform::Device().applicationName, .size = size, .offscreen = setup.display == Display::Offscreen});
    _devices->graphics.emplace();
    // The window may not get the size that was asked for, so the screen takes the one it has.
    size = _devices->window->Size();
  }
  if (setup.sound) _devices->sound.emplace(Platform::SoundOutput::Kind::Speakers);
  Screen::SetSize(size.width, size.height);
  Random::Seed(setup.seed);
}

void Application::SetIcon(const Sprite& icon) {
  if (!icon || !_devices->window) return;
  const Pixmap atlas = icon.texture->Pixels();
  const glm::ivec2 corner = icon.rect.position;
  const glm::ivec2 size = icon.Size();
  Pixmap picture = Pixmap::Filled(size.x, size.y, Colors::kClear);
  for (int y = 0; y < size.y; ++y) {
    // The sprite is only a part of its atlas: with its corner at (64, 32), pixel (0, 0) of the
    // icon comes from (64, 32).
    for (int x = 0; x < size.x; ++x) picture.Set(x, y, atlas.At(corner.x + x, corner.y + y));
  }
  _devices->window->SetIcon({size.x, size.y}, std::move(picture.pixels));
}

Application::~Application() {
  // Components are told while they all still exist. Saving comes last, so that it takes in what
  // they set on quitting or while being destroyed. The devices are members and outlive this body.
  NotifyApplicationQuit();
  DestroyAllObjects();
  Platform::Preferences::Save();
  Platform::Files::Flush();
}

void Application::Run() {
  // Throws `std::bad_optional_access` when the application was made without a display.
  Platform::Window& window = _devices->window.value();
  Start();

  FramePacer pacer;
  bool hasShownFrame = false;
  // Taken after Start, so that the time spent loading the first scene is not made up for in
  // frames.
  auto last = std::chrono::steady_clock::now();
  auto lastDrawn = last;
  while (!isQuitting) {
    const double wait = _minimised ? kMinimisedWaitSeconds : pacer.SecondsUntilNextFrame();
    const bool wasMinimised = _minimised;
    for (const Platform::Event& event : window.PollEvents(static_cast<float>(wait))) Handle(event);

    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
    // The clock has already been moved on, so time spent minimised is dropped and does not come
    // back as a burst of frames. The earlier state counts too, for the round in which the window
    // returns.
    if (wasMinimised || _minimised) continue;

    const int frames = pacer.FramesDue(elapsed.count());
    // Measures from one round with frames to the next, however many logic frames each held.
    if (frames > 0) FrameMeter::Record(std::chrono::duration<float>(now - std::exchange(lastDrawn, now)).count());
    // When three frames are due, all three run their logic but only the last is drawn. Quitting
    // can end the row before that one, hence the check before presenting.
    for (int frame = 1; frame <= frames && !isQuitting; ++frame) Step(frame == frames);
    if (frames > 0 && !isQuitting) {
      // A picture that was not painted again is still the one on the screen.
      if (!_devices->graphics || _devices->graphics->Painted()) window.Present();
      if (!std::exchange(hasShownFrame, true)) ReportFirstFrame();
    }
    window.SetTextInput(Input::WantsText());
  }
}

void Application::Handle(const Platform::Event& event) {
  // The exact types win over the generic lambda, which hands everything else to Input. A new kind
  // of event that is not input needs its own case here.
  std::visit(Overloaded{
                 [this](const Platform::FocusEvent& focus) { SetFocused(focus.focused); },
                 [this](const Platform::MinimiseEvent& minimise) { SetMinimised(minimise.minimised); },
                 [this](const Platform::ResizeEvent& resize) {
                   Screen::SetSize(resize.size.width, resize.size.height);
                   // Run presents only what was painted, so a new size has to ask for a new
                   // picture.
                   if (_devices->graphics) _devices->graphics->Invalidate();
                 },
                 [](const Platform::QuitEvent&) { Quit(); },
                 [](const auto& input) { Input::Inject(input); },
             },
             event);
}

void Application::Step(bool draw) {
  // Drawing goes in as a callback, so that it happens within the frame and not after it.
  if (draw && _devices->graphics) return RunFrame([this] { _devices->graphics->Draw(); });
  RunFrame();
}

Graphics* Application::GetGraphics() const { return _devices->graphics ? &*_devices->graphics : nullptr; }

void Application::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  // A key let go while another window has the focus may not be reported here, and would seem held
  // down for ever.
  if (!focused) Input::ReleaseAll();
  NotifyApplicationFocus(focused);
}

void Application::SetMinimised(bool minimised) {
  if (std::exchange(_minimised, minimised) == minimised) return;
  if (minimised) Input::ReleaseAll();
  // Run steps no frames while minimised, so the sources cannot pause their own voices; the whole
  // device is held instead.
  if (_devices->sound) _devices->sound->Suspend(minimised);
  NotifyApplicationPause(minimised);
}
