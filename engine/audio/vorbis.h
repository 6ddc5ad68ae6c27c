#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/audio/audio_clip.h"

/// Ogg Vorbis, for `AudioClip`.
namespace Vorbis {

/// From the first and the last page alone. None for what is not a whole mono or stereo recording.
std::optional<AudioClip::Shape> ShapeOf(std::string_view bytes);
std::optional<AudioClip::Shape> ShapeOfFile(const std::string& path);

/// Fetches a recording's bytes. It is called on the sound output's thread.
using Source = std::function<std::shared_ptr<const std::string>()>;

/// Nothing is fetched or decoded until the stream is read. What cannot be decoded is silent, and logged by `name`.
std::unique_ptr<Platform::SoundStream> Open(std::string name, Source source, int channels, int firstSample);

}  // namespace Vorbis
