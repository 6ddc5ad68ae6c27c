/*
 * Keeps progress in memory and in the preferences, and passes the sound, vibration and language
 * settings on to the framework. The first call that needs progress builds one Progress from the
 * preferences; after that the getters answer from memory, while the setters for coins, tutorial
 * and missions change memory, write the preference and save. The missions form a queue whose front
 * is the next one offered.
 */
#include "game/shell/progress/game_settings.h"

#include "framework/core/utility/collections.h"
#include "framework/services/audio/vibration.h"
#include "framework/services/localization/localization_manager.h"
#include "game/driving/sound/audio_controller.h"
#include "game/shell/progress/constants.h"
#include "platform/preferences.h"

namespace Preferences = Platform::Preferences;
using Lumo::AudioController;
using Lumo::StreamGroup;

namespace GameSettings {

namespace {

// A type named Taxi gets the key TaxiMissionIsCompleted.
std::string CompletionKey(MissionType type) { return Lumo::Utils::NameOf(type) + Constants::MissionIsCompleted; }

struct Progress {
  Progress() {
    for (const MissionType type : {MissionType::Police, MissionType::Taxi, MissionType::FireFight}) {
      missions.emplace_back(type).IsCompleted = Preferences::GetCount(CompletionKey(type)) != 0;
    }
    // While a mission is still open, the queue starts in the order of the list above; once all are
    // done, a run starts with a shuffled one.
    if (AreAllCompleted()) Lumo::Utils::ShuffleThis(missions);
    // Comes after the shuffle, since the numbers follow the positions.
    Renumber();
  }

  bool AreAllCompleted() const { return std::ranges::all_of(missions, &Mission::IsCompleted); }

  void Renumber() {
    for (int index = 0; Mission & mission : missions) mission.QueueIndex = index++;
  }

  // Null for a type that is not in the queue, such as Tutorial. The result points into the vector,
  // so after a rotation it shows another mission.
  Mission* Find(MissionType type) {
    const auto found = std::ranges::find(missions, type, &Mission::MissionType);
    return found == missions.end() ? nullptr : &*found;
  }

  int coinsAmount = Preferences::GetCount(Constants::CoinsAmount);
  bool tutorialComplete = Preferences::GetCount(CompletionKey(MissionType::Tutorial)) != 0;
  std::vector<Mission> missions;
};

Progress& Loaded() {
  static Progress progress;
  return progress;
}

}  // namespace

void UpdateSettings() { Loaded(); }

void SaveSettings() { Preferences::Save(); }

int GetCoinsAmount() { return Loaded().coinsAmount; }

void SetCoinsAmount(int amount) {
  Loaded().coinsAmount = amount;
  Preferences::SetInt(Constants::CoinsAmount, amount);
  SaveSettings();
}

bool IsTutorialComplete() { return Loaded().tutorialComplete; }

void SetTutorialComplete(bool complete) {
  Loaded().tutorialComplete = complete;
  Preferences::SetInt(CompletionKey(MissionType::Tutorial), complete ? 1 : 0);
  SaveSettings();
}

const std::vector<Mission>& AllMissions() { return Loaded().missions; }

void SetMissionCompleted(MissionType type) {
  if (Mission* mission = Loaded().Find(type)) {
    mission->IsCompleted = true;
    Preferences::SetInt(CompletionKey(type), 1);
  }
  SaveSettings();
}

bool IsMissionOfTypeCompleted(MissionType type) {
  const Mission* mission = Loaded().Find(type);
  return mission && mission->IsCompleted;
}

bool AreAllMissionsCompleted() { return Loaded().AreAllCompleted(); }

Mission GetUncompletedMission() {
  // Searches in queue order, so the open mission nearest the front is taken.
  const auto found = std::ranges::find(AllMissions(), false, &Mission::IsCompleted);
  if (found != AllMissions().end()) return *found;
  Log::Error("There are no any uncompleted missions.");
  return GetNextMission();
}

// There is always a front: the constructor puts three missions in, and none is taken out.
Mission GetNextMission() { return AllMissions().front(); }

void MoveMissionsSequenceForward() {
  std::vector<Mission>& missions = Loaded().missions;
  // Police, Taxi, FireFight becomes Taxi, FireFight, Police, and the indexes are then dealt out
  // afresh as 0, 1, 2.
  std::ranges::rotate(missions, missions.begin() + 1);
  SaveMissionsQueueIndexes();
}

// Renumbers in memory only; no preference is written.
void SaveMissionsQueueIndexes() { Loaded().Renumber(); }

float GetMusicVol() { return AudioController::GetGroup(StreamGroup::MUSIC).SavedVolume(); }
void SetMusicVol(float volume) { AudioController::GetGroup(StreamGroup::MUSIC).SetVolume(volume, true); }
float GetSoundsVol() { return AudioController::GetGroup(StreamGroup::FX).SavedVolume(); }
void SetSoundsVol(float volume) { AudioController::GetGroup(StreamGroup::FX).SetVolume(volume, true); }
Event<float>& OnMusicVolumeChanged() { return AudioController::GetGroup(StreamGroup::MUSIC).OnGroupVolumeChanged; }
Event<float>& OnSoundsVolumeChanged() { return AudioController::GetGroup(StreamGroup::FX).OnGroupVolumeChanged; }

// One group can answer for the switch, because EnableSounds mutes or unmutes all streams together.
bool IsSoundsEnabled() { return !AudioController::GetGroup(StreamGroup::FX).IsSavedMuted(); }
void EnableSounds(bool enable) { AudioController::MuteAllStreams(!enable, true); }

bool IsVibroEnabled() { return Lumo::Vibration::IsEnabled(); }
void EnableVibro(bool enable) { Lumo::Vibration::SetEnabled(enable, true); }
Event<bool>& OnVibroEnabled() { return Lumo::Vibration::OnVibroEnabled; }

Languages::Language GetCurrentLang() { return Lumo::LocalizationManager::GetLanguage(); }

}  // namespace GameSettings
