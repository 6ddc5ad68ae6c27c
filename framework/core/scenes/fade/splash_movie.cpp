/*
 * Hands the video named in the settings to the platform's player, without controls; an empty path
 * returns before the player is fetched.
 */
#include "framework/core/scenes/fade/splash_movie.h"

#include "framework/core/settings/lumo_settings.h"
#include "platform/services/movie_player.h"

void Lumo::SplashMovie::Play() {
  const std::string& path = LumoSettings::Settings().splash_video_path;
  if (path.empty()) return;
  Platform::MoviePlayer::Get().Play(
      {.path = path, .backgroundRgb = 0xFFFFFF, .showControls = false, .scaling = Platform::Movie::Scaling::Fill});
}
