#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

/// Ogg Vorbis, for `AudioClip`.
namespace Vorbis {

/// None for what is not one whole mono or stereo recording whose headers the decoder accepts.
std::optional<AudioClip::Shape> ShapeOf(std::string_view bytes);
/// The same from a file, of which it reads little more than the headers and the last page.
std::optional<AudioClip::Shape> ShapeOfFile(const std::string& path);

/// Fetches a recording's bytes. It is called on the sound output's thread.
using Source = std::function<std::shared_ptr<const std::string>()>;

/// Shared by the streams of one recording. Once one of them has found that it cannot be decoded, the others are
/// silent without trying.
using Undecodable = std::shared_ptr<std::atomic<bool>>;

/// Nothing is fetched or decoded until the stream is read. What cannot be decoded is silent, and logged once by
/// `name`.
std::unique_ptr<Platform::SoundStream> Open(std::string name, Source source, int channels, int firstSample,
                                            Undecodable undecodable);

}  // namespace Vorbis
