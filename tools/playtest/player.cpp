/*
 * Drives the application frame by frame on behalf of a scenario. Waiting, taking shots and device
 * events all move the game through Step, which also collects sound, checks the log and runs the
 * watches. Failures leave as exceptions through Fail, and Finish ends the run with its digest, the
 * sound file and the last log checks.
 */
#include "tools/playtest/player.h"

#include <thread>

#include "content/content.h"
#include "engine/math/random.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "framework/services/audio/audio_controller_base.h"
#include "platform/files.h"
#include "platform/http.h"

namespace {

/// An offscreen window cannot grow, so it starts with room for any screen, unless every frame is drawn to be measured:
/// a larger window than the screen would cost every frame more to clear and show.
constexpr Platform::PixelSize kLargestScreen = {2560, 1600};

Application::Setup ApplicationFor(const Player::Setup& setup) {
  // A shots folder alone calls for a window, though Step then draws only the frames it is asked
  // to.
  const bool draws = setup.drawsEveryFrame || !setup.shotsFolder.empty();
  const bool isMeasured = setup.drawsEveryFrame && !setup.keepsFrames;
  return {.display = draws ? Application::Display::Offscreen : Application::Display::None,
          .size = isMeasured ? setup.screen : kLargestScreen,
          .sound = false,
          .seed = setup.seed};
}

void ReportMissing(std::string_view kind, std::string_view name) { Log::Error("Missing {} \"{}\"", kind, name); }

std::unique_ptr<Platform::SoundOutput> MixFor(const Player::Setup& setup) {
  if (setup.mixFile.empty()) return nullptr;
  return std::make_unique<Platform::SoundOutput>(Platform::SoundOutput::Kind::Loopback);
}

template <class Value>
void Append(std::string& bytes, Value value) {
  // The type of the argument decides how many bytes are written, so callers cast to the exact
  // width of each field.
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Little-endian, as this machine is.
std::string EncodeFloatWav(const std::vector<float>& samples, Platform::SoundFormat format) {
  constexpr std::uint16_t kFloatSamples = 3;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
  const auto frameBytes = static_cast<std::uint16_t>(format.channels * sizeof(float));
  std::string bytes = "RIFF";
  // The size counts all that follows it: 4 for "WAVE", 26 for the format chunk, 12 for the fact
  // chunk and 8 for the data header make 50, plus the samples.
  Append(bytes, std::uint32_t{50} + dataBytes);
  bytes += "WAVEfmt ";
  Append(bytes, std::uint32_t{18});
  Append(bytes, kFloatSamples);
  Append(bytes, static_cast<std::uint16_t>(format.channels));
  Append(bytes, static_cast<std::uint32_t>(format.sampleRate));
  Append(bytes, static_cast<std::uint32_t>(format.sampleRate * frameBytes));
  Append(bytes, frameBytes);
  Append(bytes, std::uint16_t{8 * sizeof(float)});
  // The format chunk's 18 bytes are 16 of fields and these 2, which say that no extension follows.
  Append(bytes, std::uint16_t{0});
  // Formats other than whole numbers state their length in frames.
  bytes += "fact";
  Append(bytes, std::uint32_t{4});
  // Samples count each channel separately: 96000 of them in stereo are 48000 frames.
  Append(bytes, static_cast<std::uint32_t>(samples.size() / format.channels));
  bytes += "data";
  Append(bytes, dataBytes);
  bytes.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
  return bytes;
}

/// FNV-1a, over the bytes of numbers.
class Digest {
 public:
  template <class T>
  requires std::is_arithmetic_v<T>
  void Add(T value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    // Works on raw bytes, so even the smallest difference between two floats changes the digest.
    // The unsigned product wraps at 64 bits by design of the hash.
    for (std::size_t index = 0; index < sizeof(T); ++index) _value = (_value ^ bytes[index]) * 0x100000001B3u;
  }
  void Add(Vec3 point) {
    for (int axis = 0; axis < 3; ++axis) Add(point[axis]);
  }
  void Add(std::string_view text) {
    for (const char letter : text) Add(letter);
  }
  /// Where everything that is active stands, from this transform down.
  void AddPlaces(const Transform& transform) {
    // An inactive object leaves out its whole subtree, so switching one on or off changes the
    // digest too.
    if (!transform.gameObject.ActiveSelf()) return;
    Add(transform.Position());
    for (const Transform* child : transform.Children()) AddPlaces(*child);
  }
  std::uint64_t Value() const { return _value; }

 private:
  std::uint64_t _value = 0xCBF29CE484222325u;
};

/// What a run has come to: its length, the place of every object in view and the next draw of chance. Anything that
/// went otherwise on the way, such as one more draw, changes it.
std::uint64_t Outcome() {
  Digest digest;
  digest.Add(Time::FrameCount());
  digest.Add(SceneManager::Active().Name());
  for (const Transform* root : SceneManager::Active().Roots()) digest.AddPlaces(*root);
  digest.Add(Random::Value());
  return digest.Value();
}

}  // namespace

// Members are built in the order of their declaration, so _log already listens while the
// application is constructed.
Player::Player(const Setup& setup) : _setup(setup), _mix(MixFor(setup)), _application(ApplicationFor(setup)) {
  // Missing resources become error lines, so the log check fails the run for them like for any
  // other error.
  Resources::ReportMissing.Add(&ReportMissing);
  // The window may be larger than the wanted screen, so the size is set before the content is
  // installed and the game starts.
  _application->Handle(Platform::ResizeEvent{setup.screen});
  Content::Install(setup.tuning);
  if (setup.heardGroup) {
    const std::vector<Lumo::Audio::AudioStreamContainer*> groups = Lumo::Audio::AudioControllerBase::GetGroups();
    for (std::size_t group = 0; group < groups.size(); ++group) {
      // A number that matches no group mutes them all.
      if (static_cast<int>(group) != *setup.heardGroup) groups[group]->Mute(true, false);
    }
  }
  Application::Start();
}

// Members go in reverse order, so after a failed scenario the application closes while _mix and
// _log still exist.
Player::~Player() = default;

void Player::WaitFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Step();
}

// Rounds to whole frames, so less than half a frame waits for none.
void Player::Wait(float seconds) { WaitFrames(RoundToInt(seconds / Time::kFrameSeconds)); }

void Player::WaitUntil(std::string_view what, const Condition& condition, float timeoutSeconds) {
  if (!WaitAtMost(timeoutSeconds, condition))
    Fail(fmt::format("timed out after {} s waiting until {}", timeoutSeconds, what));
}

bool Player::WaitAtMost(float seconds, const Condition& condition) {
  // The condition is asked before the first frame and again after the last. A time of two frames
  // asks three times, and a time of zero asks once without stepping.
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
  // The fingers are forgotten without any release being sent, and IsPressing answers false from
  // here on.
  _fingers.clear();
  _application->Handle(Platform::FocusEvent{false});
  Step();
}

void Player::RegainFocus() {
  _application->Handle(Platform::FocusEvent{true});
  Step();
}

void Player::LeaveAndReturn() {
  // One frame passes without focus before the minimising, and one after focus is back; none passes
  // while minimised.
  LoseFocus();
  _application->Handle(Platform::MinimiseEvent{true});
  _application->Handle(Platform::MinimiseEvent{false});
  RegainFocus();
}

void Player::Expect(bool truth, std::string_view what) {
  if (!truth) Fail(fmt::format("expected that {}", what));
}

void Player::Fail(std::string_view why) {
  // Finish closes the application before its last checks, and then there is nothing left to draw.
  // A shots folder ensures that there are graphics.
  if (_application && !_setup.shotsFolder.empty()) {
    // Most frames may not have been drawn, so the present state is drawn now without moving the
    // game on.
    GetGraphics()->Draw();
    SavePicture("failure");
  }
  throw PlaytestFailure(fmt::format("{} (at {:.1f} s in \"{}\")", why, Time::RealNow(), SceneManager::Active().Name()));
}

// Works because the condition is asked before each Step, which itself fails once the game is
// quitting.
void Player::WaitForQuit(float timeoutSeconds) { WaitUntil("the game quits", Application::IsQuitting, timeoutSeconds); }

void Player::Finish() {
  // The same seed gives the same run, whether it is drawn or not.
  fmt::print("The run ends at frame {} with the outcome {:016x}\n", Time::FrameCount(), Outcome());
  // The outcome above needs the scene still standing. Closing comes before CheckLog so that errors
  // logged on the way out count, and the mix is written before either check can throw.
  _application.reset();
  if (_mix) Platform::Files::Write(_setup.mixFile, EncodeFloatWav(_mixed, Platform::SoundOutput::loopbackFormat));
  CheckLog();
  // Must follow CheckLog: looking at the error lines is what marks a required text as seen, so one
  // logged during closing would otherwise be reported missing.
  if (const auto text = _log.MissingError()) Fail(fmt::format("expected an error line with \"{}\"", *text));
}

void Player::Step(bool draw) {
  if (Application::IsQuitting()) Fail("the game has quit");
  // A download takes real time, and the game's time-outs must not race ahead of it.
  if (Platform::HttpRequest::ActiveCount() > 0)
    std::this_thread::sleep_for(std::chrono::duration<float>(Time::kFrameSeconds));

  _application->Step(draw || _setup.drawsEveryFrame);
  // Takes one frame's length of sound per step, so the mix keeps to game time however fast the run
  // goes.
  if (_mix) std::ranges::copy(_mix->Listen(Time::kFrameSeconds), std::back_inserter(_mixed));
  // Checking after each frame makes a failure name the moment it arose, and asks the conditions of
  // AllowErrorWhile while they still describe that frame.
  CheckLog();
  // A watch that answers false is dropped. It may throw through Expect, but must not wait, as that
  // would re-enter this loop.
  _watches.remove_if([](const Condition& watch) { return !watch(); });
}

void Player::CheckLog() {
  if (const auto line = _log.UnexpectedError()) Fail(fmt::format("unexpected error: {}", *line));
}

void Player::SavePicture(std::string_view name) {
  // Reads what was drawn last, so callers draw first and make sure that a shots folder is set.
  Platform::Files::Write(fmt::format("{}/{}.png", _setup.shotsFolder, name), GetGraphics()->ReadPixels().EncodePng());
}
