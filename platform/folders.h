#pragma once

#include <string>
#include <vector>

/// Where things are kept. No path ends in a slash; a folder is made when something is first written into it.
namespace Platform::Folders {

/// Saved progress and preferences: "drivo" in the XDG data folder.
std::string Data();
/// What can be fetched again: "drivo" in the XDG cache folder.
std::string Cache();
/// Where the baked content is looked for, in order: "assets" beside the program, then "../share/drivo" from it, where
/// an installed program keeps it.
std::vector<std::string> AssetPlaces();
/// The baked content: the first of `AssetPlaces` that holds it, else the first of them.
std::string Assets();
/// Whether the baked content was found. A folder that is there without what every build bakes into it does not count.
bool HasAssets();

/// Keeps data and cache in the sub folders "data" and "cache" of `home` instead. Call it before anything is read.
void SetHome(std::string home);

}  // namespace Platform::Folders
