#include "platform/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/log.h"

namespace Platform {
namespace {

using Seconds = std::chrono::duration<float>;

/// A voice has this many buffers of this length queued, which is how long the feeding thread may be kept waiting.
constexpr int buffersPerVoice = 4;
constexpr Seconds bufferLength{0.08f};
constexpr Seconds feedInterval{0.02f};
/// A stopped voice is first silenced for this long; the mixer ramps the change, so there is no click.
constexpr Seconds fadeOutLength{0.06f};

/// One of the device's sources and the stream that fills it.
class Channel {
 public:
  Channel(std::unique_ptr<SoundStream> stream, SoundFormat format) : _stream(std::move(stream)), _format(format) {
    alGenSources(1, &_source);
    alGenBuffers(buffersPerVoice, _buffers.data());
    _idleBuffers.assign(_buffers.begin(), _buffers.end());
    // A stereo clip goes to the speakers as it is, not through a headphone filter.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  ~Channel() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(buffersPerVoice, _buffers.data());
  }
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  void Set(VoiceSettings settings) {
    _settings = settings;
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, settings.pitch);
  }

  void Stop() {
    _fadeLeft = fadeOutLength;
    alSourcef(_source, AL_GAIN, 0.f);
  }

  void RingOut() {
    _ringingOut = true;
    _settings.loop = false;
  }

  /// Tops up the queue, `elapsed` after the last time. False once there is nothing more to do for this voice.
  bool Feed(Seconds elapsed) {
    if (_fadeLeft) return std::exchange(*_fadeLeft, *_fadeLeft - elapsed) > Seconds::zero();

    // Asked first: a source that runs dry later is restarted next time, once all that it has played is off its queue.
    const int state = Ask(AL_SOURCE_STATE);
    const bool playing = state == AL_PLAYING;
    for (int count = Ask(AL_BUFFERS_PROCESSED); count > 0; --count) {
      alSourceUnqueueBuffers(_source, 1, &_idleBuffers.emplace_back());
    }
    // A stopped source would count whatever is queued from here on as played.
    if (state == AL_STOPPED) alSourceRewind(_source);
    while (!_idleBuffers.empty() && Fill(_idleBuffers.back())) {
      alSourceQueueBuffers(_source, 1, &_idleBuffers.back());
      _idleBuffers.pop_back();
    }

    const bool hasSound = _idleBuffers.size() < _buffers.size();
    if (_settings.paused && playing) alSourcePause(_source);
    if (!_settings.paused && !playing && hasSound) alSourcePlay(_source);
    return !_ringingOut || (hasSound && !_settings.paused);
  }

 private:
  int Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
  }

  bool Fill(ALuint buffer) {
    const auto frames = static_cast<std::size_t>(bufferLength.count() * static_cast<float>(_format.sampleRate));
    _samples.resize(frames * _format.channels);
    std::size_t filled = 0;
    for (bool rewound = false; filled < _samples.size();) {
      const std::size_t count = _stream->Read(std::span(_samples).subspan(filled));
      filled += count;
      if (count == 0 && (!_settings.loop || rewound)) break;
      rewound = count == 0;
      if (rewound) _stream->Rewind();
    }
    if (filled == 0) return false;
    alBufferData(buffer, _format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _samples.data(),
                 static_cast<ALsizei>(filled * sizeof(std::int16_t)), _format.sampleRate);
    return true;
  }

  std::unique_ptr<SoundStream> _stream;
  SoundFormat _format;
  VoiceSettings _settings;
  std::optional<Seconds> _fadeLeft;
  bool _ringingOut = false;

  ALuint _source = 0;
  std::array<ALuint, buffersPerVoice> _buffers{};
  std::vector<ALuint> _idleBuffers;
  std::vector<std::int16_t> _samples;
};

/// What the game wants of a voice. The game only ever queues these, so it never waits for a decoder or the device.
struct Command {
  enum class Kind { Start, Set, Stop, RingOut };

  Kind kind;
  int voice;
  VoiceSettings settings;
  std::unique_ptr<SoundStream> stream;
  SoundFormat format;
};

class Mixer {
 public:
  /// Null when there is no device.
  static std::unique_ptr<Mixer> Open(SoundOutput::Kind kind) {
    const bool loopback = kind == SoundOutput::Kind::Loopback;
    auto mixer = std::make_unique<Mixer>();
    mixer->_device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (!mixer->_device) return nullptr;

    constexpr ALCint speakers[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    constexpr ALCint stereoFloats[] = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       SoundOutput::loopbackFormat.sampleRate,
                                       0};
    mixer->_context.reset(alcCreateContext(mixer->_device.get(), loopback ? stereoFloats : speakers));
    if (!mixer->_context || !alcMakeContextCurrent(mixer->_context.get())) return nullptr;

    if (!loopback)
      mixer->_feeder = std::jthread([self = mixer.get()](std::stop_token stop) { self->KeepFeeding(stop); });
    return mixer;
  }

  void Send(Command command) {
    const std::lock_guard lock(_mutex);
    _commands.push_back(std::move(command));
    _wake.notify_one();
  }

  void Suspend(bool suspended) {
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device.get());
    const std::lock_guard lock(_mutex);
    _suspended = suspended;
    _wake.notify_one();
  }

  void Render(std::span<float> samples) {
    constexpr SoundFormat format = SoundOutput::loopbackFormat;
    constexpr auto stepFrames = static_cast<std::size_t>(feedInterval.count() * format.sampleRate);
    while (!samples.empty() && !_suspended) {
      const std::size_t frames = std::min(stepFrames, samples.size() / format.channels);
      Feed(Seconds(static_cast<float>(frames) / format.sampleRate));
      alcRenderSamplesSOFT(_device.get(), samples.data(), static_cast<ALCsizei>(frames));
      samples = samples.subspan(frames * format.channels);
    }
  }

 private:
  static void CloseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }

  void KeepFeeding(const std::stop_token& stop) {
    for (auto last = std::chrono::steady_clock::now(); !stop.stop_requested();) {
      {
        std::unique_lock lock(_mutex);
        _wake.wait_for(lock, stop, feedInterval, [&] { return !_commands.empty(); });
        _wake.wait(lock, stop, [&] { return !_commands.empty() || (!_suspended && !_channels.empty()); });
      }
      const auto now = std::chrono::steady_clock::now();
      Feed(std::min<Seconds>(now - std::exchange(last, now), feedInterval));
    }
  }

  void Feed(Seconds elapsed) {
    std::vector<Command> commands;
    {
      const std::lock_guard lock(_mutex);
      commands.swap(_commands);
    }
    for (Command& command : commands) Obey(command);
    for (auto channel = _channels.begin(); channel != _channels.end();) {
      channel = channel->second.Feed(elapsed) ? std::next(channel) : _channels.erase(channel);
    }
  }

  void Obey(Command& command) {
    if (command.kind == Command::Kind::Start) {
      _channels.try_emplace(command.voice, std::move(command.stream), command.format);
    }
    const auto found = _channels.find(command.voice);
    if (found == _channels.end()) return;
    switch (command.kind) {
      case Command::Kind::Start:
      case Command::Kind::Set: found->second.Set(command.settings); break;
      case Command::Kind::Stop: found->second.Stop(); break;
      case Command::Kind::RingOut: found->second.RingOut(); break;
    }
  }

  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&CloseContext)> _context{nullptr, CloseContext};
  /// The feeding thread's alone.
  std::map<int, Channel> _channels;

  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::vector<Command> _commands;
  bool _suspended = false;

  /// Last, so that it has ended before the rest goes.
  std::jthread _feeder;
};

/// Owned by the `SoundOutput`. A plain pointer, because voices may still go after the statics have.
Mixer* mixer = nullptr;
int lastVoice = 0;

void Send(Command::Kind kind, int voice, VoiceSettings settings = {}) {
  if (mixer && voice != 0) mixer->Send({.kind = kind, .voice = voice, .settings = settings});
}

}  // namespace

Voice::Voice(std::unique_ptr<SoundStream> stream, SoundFormat format, VoiceSettings settings) : _settings(settings) {
  if (!mixer) return;
  _id = ++lastVoice;
  mixer->Send({Command::Kind::Start, _id, settings, std::move(stream), format});
}

Voice::Voice(Voice&& other) noexcept : _id(std::exchange(other._id, 0)), _settings(other._settings) {}

Voice& Voice::operator=(Voice&& other) noexcept {
  Send(Command::Kind::Stop, std::exchange(_id, std::exchange(other._id, 0)));
  _settings = other._settings;
  return *this;
}

Voice::~Voice() { Send(Command::Kind::Stop, _id); }

void Voice::Set(VoiceSettings settings) {
  if (std::exchange(_settings, settings) != settings) Send(Command::Kind::Set, _id, settings);
}

void Voice::RingOut() { Send(Command::Kind::RingOut, std::exchange(_id, 0)); }

SoundOutput::SoundOutput(Kind kind) {
  mixer = Mixer::Open(kind).release();
  if (!mixer) Log::Warning("There is no sound device; the game will be silent");
}

SoundOutput::~SoundOutput() { delete std::exchange(mixer, nullptr); }

void SoundOutput::Suspend(bool suspended) {
  if (mixer) mixer->Suspend(suspended);
}

std::vector<float> SoundOutput::Listen(float seconds) {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * loopbackFormat.sampleRate));
  std::vector<float> samples(frames * loopbackFormat.channels);
  if (mixer) mixer->Render(samples);
  return samples;
}

}  // namespace Platform
