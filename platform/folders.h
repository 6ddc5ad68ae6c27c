#pragma once

#include <string>

/// Where things are kept. No path ends in a slash; a folder is made when something is first written into it.
namespace Platform::Folders {

/// Saved progress and preferences: "drivo" in the XDG data folder.
std::string Data();
/// What can be fetched again: "drivo" in the XDG cache folder.
std::string Cache();
/// The baked content: "assets" beside the program, or "../share/drivo" from it once installed.
std::string Assets();

/// Keeps data and cache in the sub folders "data" and "cache" of `home` instead. Call it before anything is read.
void SetHome(std::string home);

}  // namespace Platform::Folders
