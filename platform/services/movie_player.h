#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/services/service.h"

namespace Platform {

struct Movie {
  enum class Scaling { Fit, Fill };

  std::string path;
  std::uint32_t backgroundRgb = 0x000000;
  bool showControls = true;
  Scaling scaling = Scaling::Fit;
};

/// The device's full-screen video player.
class MoviePlayer : public Service<MoviePlayer, class LocalMoviePlayer> {
 public:
  /// Returns when the video is over.
  virtual void Play(const Movie& movie) = 0;
};

/// Decodes no video: it notes the request and returns at once.
class LocalMoviePlayer : public MoviePlayer {
 public:
  void Play(const Movie& movie) override {
    Log::Warning("This device has no video player; skipping {}", movie.path);
    requests.push_back(movie);
  }

  std::vector<Movie> requests;
};

}  // namespace Platform
