#pragma once

class Player;

/// Prints "voice: KEY" for every clip that starts in the voice group from now on, so that a run's output tells which
/// lines were spoken.
void LogVoiceClips(Player& child);
