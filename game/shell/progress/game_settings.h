#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "framework/services/localization/language.h"
#include "game/shell/progress/mission.h"

/// The player's progress and settings. Progress is loaded on first use, and every change of it is saved at once.
namespace GameSettings {

/// Load-time hook: it is that first use.
void UpdateSettings();
void SaveSettings();

int GetCoinsAmount();
/// Stores any number; keeping it from going below 0 is for `CoinsManager`.
void SetCoinsAmount(int amount);

bool IsTutorialComplete();
void SetTutorialComplete(bool complete);

/// The taxi, police and fire missions in the order in which they are offered. The order lasts for the run only.
const std::vector<Mission>& AllMissions();
void SetMissionCompleted(MissionType type);
bool IsMissionOfTypeCompleted(MissionType type);
bool AreAllMissionsCompleted();
/// An error, answered with the head of the queue, when there is none.
Mission GetUncompletedMission();
Mission GetNextMission();
/// Sends the head of the queue to its end.
void MoveMissionsSequenceForward();
void SaveMissionsQueueIndexes();

// The settings' controls. The framework keeps these values, and they read what is saved, which a cut-scene that
// silences the groups for a while leaves as it is.

float GetMusicVol();
void SetMusicVol(float volume);
float GetSoundsVol();
void SetSoundsVol(float volume);
Event<float>& OnMusicVolumeChanged();
Event<float>& OnSoundsVolumeChanged();

// Sound and music share one switch, and its two events are never raised.
bool IsSoundsEnabled();
void EnableSounds(bool enable);
inline bool IsMusicEnabled() { return IsSoundsEnabled(); }
inline void EnableMusic(bool enable) { EnableSounds(enable); }
inline Event<bool> OnSoundsEnabled;
inline Event<bool> OnMusicEnabled;

bool IsVibroEnabled();
void EnableVibro(bool enable);
Event<bool>& OnVibroEnabled();

Languages::Language GetCurrentLang();
/// Does nothing: the language is set through the localization.
inline void SetCurrentLang(Languages::Language /*language*/) {}

}  // namespace GameSettings
