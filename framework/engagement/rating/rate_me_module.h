#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/event.h"

/// Asks for a rating and keeps count of the answers. One showing takes one answer, however often it is tapped.
namespace RateMePlugin::RateMeModule {

inline constexpr std::string_view prefCloseCountKey = "RateMeModule:closed";
inline constexpr std::string_view prefNegativeCountKey = "RateMeModule:negative";
inline constexpr std::string_view prefPositiveCountKey = "RateMeModule:positive";
inline constexpr std::string_view resourcesFolderName = "RateMeModuleRes/";
inline constexpr int blockDialogAfterNegativeReviewLimit = 2;
inline constexpr int blockDialogAfterCloseLimit = 3;

enum class DialogState {
  Hide = 0,
  /// The dialog is the content of an offer's scene.
  ShowWithScene = 1,
  /// The dialog is the template "RateMeCanvas", over whatever scene is open.
  ShowPrefabOnly = 2,
};

/// With whether the rating was a good one.
inline Event<bool> OnCloseDialogue;

// Both answer whether the dialog was opened.
/// Without `ignoreInternalDelay` it needs the network, the interval to have passed, and the limits to allow it.
bool ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene);
/// Always refused on a device that is not mobile.
bool SetDialogueState(DialogState state);

bool IsVisible();
/// One good rating, two low ones or three closes end the asking for good.
bool IsValidEvaluation();
/// Chooses the rating without a star.
void SetPositive(bool positive);

// In the player's language, or else in English.
std::string GetLocalisedText();
AudioClipPtr GetLocalisedAudio();
/// Stops the voice, and with `play` starts it anew.
void PlaySound(bool play);

/// The seconds after a showing in which `ShowDialogue` is refused.
void SetInterval(float delay);
inline void SetIntervalNotScene(float delay) { SetInterval(delay); }
void RateApplication();

}  // namespace RateMePlugin::RateMeModule
