#pragma once

/// The keys of stored values.
namespace Constants {
/// In the scene-to-scene store: the mission that the next game scene starts.
inline constexpr char MissionType[] = "MissionType";
inline constexpr char GraphicsQuality[] = "GraphicsQuality";
/// Follows a mission type's name.
inline constexpr char MissionIsCompleted[] = "MissionIsCompleted";
inline constexpr char CoinsAmount[] = "CoinsAmount";
/// The live volume that the game's music starts with.
inline constexpr char TempMusicVolume[] = "TempMusicVolume";
}  // namespace Constants
