/*
 * Draws a small overlay on top of the running game: a draggable button with the frame rate, which
 * unfolds scene information and a time scale slider, and a log of the errors caught meanwhile.
 * LateUpdate collects errors, moves the button and refreshes the figures, while OnOverlay only
 * draws the stored state and reacts to presses. The log, once open, takes the place of everything
 * else and switches the event system off until CloseErrorsLog.
 */
#include "framework/engagement/hidden_menu/test_helper.h"

#include <sstream>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_meter.h"
#include "framework/core/events/ads_interop.h"
#include "framework/services/audio/audio_controller_base.h"

namespace Lumo {
namespace {

using TestHelper = HiddenInformation::TestHelper;

constexpr int kLettersInLine = 55;
constexpr int kTraceLines = 3;
constexpr int kBadFPS = 15;
constexpr int kGoodFPS = 50;
constexpr float kTimeScaleStep = 0.5f;
constexpr float kTimeScaleSteps = 6.f;

// From 50 upwards the text stays plain, 15 to 49 is orange, and below 15 is red.
std::string ColouredFPS(int framesPerSecond) {
  const std::string text = fmt::format(" FPS: {}", framesPerSecond);
  if (framesPerSecond >= kGoodFPS) return text;
  return fmt::format("<color={}>{}</color>", framesPerSecond < kBadFPS ? "red" : "orange", text);
}

}  // namespace

void TestHelper::OnEnable() {
  const Vec2 screen = Screen::Size();
  // The sides are taken by length, so the button has the same size in portrait and landscape. A
  // screen of 1920 x 1080 gives about 124.8 x 64.8 and a font size of 32.
  _mainBtnRect = {screen * Vec2(0.01f, 0.5f),
                  {std::max(screen.x, screen.y) * 0.065f, std::min(screen.x, screen.y) * 0.06f}};
  _systemInfoRect = {{5.f, 0.f}, screen * 0.5f};
  _style.fontSize = std::floor(_mainBtnRect.size.y / 2.f);
  // Exists just while the helper is enabled; LateUpdate uses it without asking.
  _errorWatch.emplace();
  ADS::AdsInterop::OnFullscreenAdVisibilityChanged.Add({this, &TestHelper::OnFullscreenAd});
}

void TestHelper::OnDisable() {
  _errorWatch.reset();
  ADS::AdsInterop::OnFullscreenAdVisibilityChanged.Remove({this, &TestHelper::OnFullscreenAd});
  // Without this, a helper switched off with its log open would leave the event system disabled.
  CloseErrorsLog();
}

void TestHelper::LateUpdate() {
  for (const std::string& error : _errorWatch->Take()) AddError(error);
  FollowDrag();
  // Errors and dragging are handled in each frame, the figures about once a second. Real time is
  // used so that they go on when the time scale is 0.
  if (Time::RealNow() < _nextUpdateTime) return;
  _nextUpdateTime = Time::RealNow() + 1.f;
  // The small addition keeps the cast from cutting a value just under a whole number: 59.995 shows
  // as 60 and not 59.
  _lastFPS = static_cast<int>(FrameMeter::FramesPerSecond(FrameMeter::Seconds()) + 0.01f);
  if (_open) RefreshSystemInfo();
}

void TestHelper::OnOverlay() {
  if (_openErrorsLog) return DrawErrorsLog();
  _open = Overlay::Toggle(_mainBtnRect, _open, _open ? "Hide" : std::to_string(_lastFPS), _style);
  if (_open) {
    Overlay::Label(_systemInfoRect, _totalSystemInfo, _style);
    DrawTimeScale();
  }
  if (_errorsCount == 0) return;
  const auto [place, size] = _mainBtnRect;
  const Rect errorsButton{place + Vec2(0.f, size.y + 3.f), size * Vec2(2.f, 1.f)};
  if (Overlay::Button(errorsButton, fmt::format("ERRORS: {}", _errorsCount), _style)) OpenErrorsLog();
}

void TestHelper::OnFullscreenAd(bool visible) {
  if (visible) ++_interShownCount;
}

/// Whatever follows an error's first line is taken for its trace.
void TestHelper::AddError(const std::string& error) {
  const auto addLine = [this](std::string_view mark, const std::string& line) {
    // Estimates the extra lines that wrapping will need, for the height in OpenErrorsLog: a line
    // of 120 characters adds 120 / 55 = 2.
    _additionalLine += static_cast<int>(line.size()) / kLettersInLine;
    _errorsList += fmt::format("{}{}\n", mark, line);
  };
  ++_errorsCount;
  std::istringstream lines(error);
  std::string line;
  std::getline(lines, line);
  addLine("-- ", line);
  // Empty lines are passed over without using up one of the three places, which is why the counter
  // moves only at the end of the body.
  for (int traced = 0; traced < kTraceLines && std::getline(lines, line);) {
    if (line.empty()) continue;
    addLine(" > ", line);
    ++traced;
  }
  _errorsList += '\n';
}

void TestHelper::FollowDrag() {
  // The pointer is measured from the bottom of the screen and the overlay from the top: on a
  // height of 1080, a pointer at 1000 becomes 80.
  const Vec2 pointer{Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y};
  // Keeps the distance between the pointer and the button's corner, so the button does not jump
  // when it is gripped. Gripped at 50 with the corner at 20 the distance is -30, and a pointer
  // moved to 150 puts the corner at 120.
  if (Input::PointerPressed() && _mainBtnRect.Contains(pointer)) _grip = _mainBtnRect.position - pointer;
  if (!Input::PointerHeld()) _grip.reset();
  if (_grip) _mainBtnRect.position = pointer + *_grip;
}

void TestHelper::RefreshSystemInfo() {
  // Minutes are not turned into hours: 125 seconds read 02:05, and 3700 read 61:40.
  const auto runSeconds = static_cast<int>(Time::RealNow());
  _totalSystemInfo = fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}",
                                 SceneManager::Active().Name(), static_cast<int>(Time::SinceSceneLoad()),
                                 _interShownCount, runSeconds / 60, runSeconds % 60, ColouredFPS(_lastFPS));
}

void TestHelper::DrawTimeScale() {
  const auto [place, size] = _mainBtnRect;
  const Rect slider{place + Vec2(1.1f * size.x, 0.f), size * Vec2(3.f, 1.f)};
  const float shown = Time::Scale() / kTimeScaleStep;
  // The slider counts in steps of 0.5, so its range of 0 to 6 covers scales from 0 to 3. The scale
  // is written just when the handle moves, and rounded down: 3.7 gives 3 * 0.5 = 1.5. A scale set
  // elsewhere is left alone until then.
  if (const float chosen = Overlay::HorizontalSlider(slider, shown, 0.f, kTimeScaleSteps); chosen != shown) {
    Time::SetScale(std::floor(chosen) * kTimeScaleStep);
    // The audio groups are told to follow the time scale once, at the first change made here.
    if (std::exchange(_firstChange, false)) Utility::AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
  }
  Overlay::Label({slider.position - Vec2(0.f, size.y), slider.size}, fmt::format("<b>Scale x{}</b>", Time::Scale()),
                 _style);
}

void TestHelper::DrawErrorsLog() {
  const Rect view{{5.f, 0.f}, Screen::Size() - Vec2(15.f, 0.f)};
  _scrollPosition = Overlay::BeginScrollView(view, _scrollPosition, _errorContentRect.size);
  Overlay::Label(_errorContentRect, _errorContent, _style);
  // Below a short log too, or the game would seem to have stopped taking touches.
  const Vec2 closingArea{_errorContentRect.size.x - 20.f, std::max(_errorContentRect.size.y, view.size.y)};
  if (Overlay::InvisibleButton({{}, closingArea})) CloseErrorsLog();
  Overlay::EndScrollView();
}

void TestHelper::OpenErrorsLog() {
  // A copy, so errors that arrive while the log is open alter neither the text shown nor the
  // height worked out for it.
  _errorContent = _errorsList;
  const auto lineBreaks = static_cast<int>(std::ranges::count(_errorContent, '\n'));
  Log::Info("Font size = {}", _style.fontSize);
  Log::Info("{}", lineBreaks);
  const float height = Overlay::LineHeight(_style) * static_cast<float>(lineBreaks + _additionalLine);
  _errorContentRect = {{}, {Screen::Size().x * 0.95f, height}};
  // Starts at the lower end, where the newest errors are, since AddError appends.
  _scrollPosition = {0.f, height};
  // The very object that gets disabled is remembered, so the same one is enabled again; there may
  // be none.
  _disabledEventSystem = EventSystem::Current();
  if (_disabledEventSystem) _disabledEventSystem->SetEnabled(false);
  _openErrorsLog = true;
}

void TestHelper::CloseErrorsLog() {
  _openErrorsLog = false;
  _errorContent.clear();
  // The exchange empties the reference, so closing a log that is not open leaves the event system
  // untouched.
  if (const Ref<EventSystem> events = std::exchange(_disabledEventSystem, {})) events->SetEnabled(true);
}

void Utility::AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
  for (Audio::AudioStreamContainer* group : Audio::AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
}

}  // namespace Lumo
