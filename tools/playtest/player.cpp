#include "tools/playtest/player.h"

#include <thread>

#include "content/content.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "platform/files.h"
#include "platform/http.h"

namespace {

/// An offscreen window cannot grow, so it starts with room for any screen.
constexpr Platform::PixelSize kLargestScreen = {2560, 1600};

Application::Setup ApplicationFor(const Player::Setup& setup) {
  const bool draws = setup.drawsEveryFrame || !setup.shotsFolder.empty();
  return {.display = draws ? Application::Display::Offscreen : Application::Display::None,
          .size = setup.drawsEveryFrame ? setup.screen : kLargestScreen,
          .sound = false,
          .seed = setup.seed};
}

void ReportMissing(std::string_view kind, std::string_view name) { Log::Error("Missing {} \"{}\"", kind, name); }

}  // namespace

Player::Player(const Setup& setup) : _setup(setup), _application(ApplicationFor(setup)) {
  Resources::ReportMissing.Add(&ReportMissing);
  _application->Handle(Platform::ResizeEvent{setup.screen});
  Content::Install(setup.tuning);
  Application::Start();
}

Player::~Player() = default;

void Player::WaitFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Step();
}

void Player::Wait(float seconds) { WaitFrames(RoundToInt(seconds / Time::kFrameSeconds)); }

void Player::WaitUntil(std::string_view what, const Condition& condition, float timeoutSeconds) {
  if (!WaitAtMost(timeoutSeconds, condition))
    Fail(fmt::format("timed out after {} s waiting until {}", timeoutSeconds, what));
}

bool Player::WaitAtMost(float seconds, const Condition& condition) {
  for (int left = RoundToInt(seconds / Time::kFrameSeconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Player::WaitForScene(std::string_view name, float timeoutSeconds) {
  WaitUntil(
      fmt::format("the scene is \"{}\"", name), [name] { return SceneManager::Active().Name() == name; },
      timeoutSeconds);
}

void Player::EveryFrame(Condition watch) { _watches.push_back(std::move(watch)); }

void Player::Shot(std::string_view name) {
  const bool takesPictures = !_setup.shotsFolder.empty();
  Step(takesPictures);
  if (takesPictures) SavePicture(name);
}

void Player::Resize(Platform::PixelSize screen) {
  _application->Handle(Platform::ResizeEvent{screen});
  Step();
}

void Player::LoseFocus() {
  _fingers.clear();
  _application->Handle(Platform::FocusEvent{false});
  Step();
}

void Player::RegainFocus() {
  _application->Handle(Platform::FocusEvent{true});
  Step();
}

void Player::LeaveAndReturn() {
  LoseFocus();
  _application->Handle(Platform::MinimiseEvent{true});
  _application->Handle(Platform::MinimiseEvent{false});
  RegainFocus();
}

void Player::Expect(bool truth, std::string_view what) {
  if (!truth) Fail(fmt::format("expected that {}", what));
}

void Player::Fail(std::string_view why) {
  if (_application && !_setup.shotsFolder.empty()) {
    GetGraphics()->Draw();
    SavePicture("failure");
  }
  throw PlaytestFailure(fmt::format("{} (at {:.1f} s in \"{}\")", why, Time::RealNow(), SceneManager::Active().Name()));
}

void Player::WaitForQuit(float timeoutSeconds) { WaitUntil("the game quits", Application::IsQuitting, timeoutSeconds); }

void Player::Finish() {
  _application.reset();
  CheckLog();
  if (const auto text = _log.MissingError()) Fail(fmt::format("expected an error line with \"{}\"", *text));
}

void Player::Step(bool draw) {
  if (Application::IsQuitting()) Fail("the game has quit");
  // A download takes real time, and the game's time-outs must not race ahead of it.
  if (Platform::HttpRequest::ActiveCount() > 0)
    std::this_thread::sleep_for(std::chrono::duration<float>(Time::kFrameSeconds));

  _application->Step(draw || _setup.drawsEveryFrame);
  CheckLog();
  _watches.remove_if([](const Condition& watch) { return !watch(); });
}

void Player::CheckLog() {
  if (const auto line = _log.UnexpectedError()) Fail(fmt::format("unexpected error: {}", *line));
}

void Player::SavePicture(std::string_view name) {
  Platform::Files::Write(fmt::format("{}/{}.png", _setup.shotsFolder, name), GetGraphics()->ReadPixels().EncodePng());
}
