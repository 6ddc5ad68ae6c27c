#pragma once

#include <sys/types.h>

#include <optional>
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

/// Keeps the data folder for this process alone until it ends, so that no second copy of the game plays on the same
/// progress, where each would write back its own. It is an advisory lock on the file beside the folder that is named
/// as it with ".lock"; it dies with the process, so that a copy that crashed never blocks the next start, and no child
/// process inherits it. From the call on, the process takes the requests of `Process::AskToShow` that copies which
/// find the folder held send it. Claiming again, after `SetHome`, claims the folder then chosen as well.
///
/// Answers the process that holds the folder, when it is another: 0 when it is one that this process cannot name. A
/// lock that cannot be taken, as where no file can be made, is logged and the folder played on all the same.
std::optional<pid_t> ClaimData();

}  // namespace Platform::Folders
