/*
 * Names the sprite paths of the interface's pictures, and pairs languages with their flags. The
 * paths are compile-time views of literals, so they cost nothing to pass around and stay valid for
 * the whole run. The compiler can't tell whether a path leads to a sprite. The "kit/" prefix
 * matters too: Picture in kit.cpp goes by it to choose the scale.
 */
#pragma once

#include <array>
#include <string_view>

#include "framework/services/localization/language.h"

/// The kit's square pictures, by their sprite paths.
namespace Content::Ui::Icon {

// White with an ink outline, for coloured buttons.
inline constexpr std::string_view kPlay = "kit/icons/play";
inline constexpr std::string_view kClose = "kit/icons/close";
// CheckBox tints this one green, which works because the picture is white.
inline constexpr std::string_view kTick = "kit/icons/tick";
inline constexpr std::string_view kBack = "kit/icons/back";
// Keep the Icon:: prefix where these are used: kRight and kUp are also the names of directions in
// the model code.
inline constexpr std::string_view kLeft = "kit/icons/left";
inline constexpr std::string_view kRight = "kit/icons/right";
inline constexpr std::string_view kUp = "kit/icons/up";
inline constexpr std::string_view kDown = "kit/icons/down";
inline constexpr std::string_view kHome = "kit/icons/home";
inline constexpr std::string_view kPause = "kit/icons/pause";
inline constexpr std::string_view kReload = "kit/icons/reload";
inline constexpr std::string_view kSkip = "kit/icons/skip";
inline constexpr std::string_view kSettings = "kit/icons/settings";
// This and the next entries up to kVibrationOff come in pairs, which suit the two faces of an
// IconToggle.
inline constexpr std::string_view kSound = "kit/icons/sound";
inline constexpr std::string_view kSoundOff = "kit/icons/sound_off";
inline constexpr std::string_view kMusic = "kit/icons/music";
inline constexpr std::string_view kMusicOff = "kit/icons/music_off";
inline constexpr std::string_view kVoice = "kit/icons/voice";
inline constexpr std::string_view kVoiceOff = "kit/icons/voice_off";
inline constexpr std::string_view kVibration = "kit/icons/vibration";
inline constexpr std::string_view kVibrationOff = "kit/icons/vibration_off";
inline constexpr std::string_view kQuality = "kit/icons/quality";
inline constexpr std::string_view kLanguage = "kit/icons/language";
inline constexpr std::string_view kPlus = "kit/icons/plus";
inline constexpr std::string_view kMinus = "kit/icons/minus";
inline constexpr std::string_view kInfo = "kit/icons/info";
inline constexpr std::string_view kExit = "kit/icons/exit";
// A white button icon, unlike kGoldPadlock, whose path differs by just the "icons" folder. The
// same goes for kWarning and kWarningSign, and for kNoInternet and kOfflineCloud.
inline constexpr std::string_view kPadlock = "kit/icons/padlock";
inline constexpr std::string_view kWarning = "kit/icons/warning";
inline constexpr std::string_view kDownload = "kit/icons/download";
inline constexpr std::string_view kNoInternet = "kit/icons/no_internet";
inline constexpr std::string_view kHeart = "kit/icons/heart";

// In colour.
inline constexpr std::string_view kCoin = "kit/coin";
inline constexpr std::string_view kStar = "kit/star";
inline constexpr std::string_view kEmptyStar = "kit/star_empty";
inline constexpr std::string_view kSparkle = "kit/sparkle";
inline constexpr std::string_view kGoldPadlock = "kit/padlock";
inline constexpr std::string_view kWarningSign = "kit/warning";
inline constexpr std::string_view kOfflineCloud = "kit/no_internet";
inline constexpr std::string_view kEnglishFlag = "kit/flags/english";
inline constexpr std::string_view kRussianFlag = "kit/flags/russian";

// `sprite` is a view and owns nothing, so it must point to text that lasts, as the constants above
// do. The array below takes its size from its entries, so a new language needs a path and an entry
// but no count.
struct Flag {
  Languages::Language language;
  std::string_view sprite;
};
/// The flag of every language that the settings may offer. The settings panel shows those that they do.
inline constexpr std::array kFlags{Flag{Languages::Language::English, kEnglishFlag},
                                   Flag{Languages::Language::Russian, kRussianFlag}};

}  // namespace Content::Ui::Icon
