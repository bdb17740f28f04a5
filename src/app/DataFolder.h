#pragma once
// Where the desktop program finds its pictures, sounds and font at run time, whatever folder it
// is started from: $VORTELLO_SHARE_DIR when set, else beside the program, installed
// (bin/../share/vortello) or in the build tree (build/assets).

#include <optional>
#include <string>
#include <vector>

namespace app {

// The environment variable that names the data folder, for a game moved by hand.
inline constexpr const char* SHARE_DIR_VARIABLE = "VORTELLO_SHARE_DIR";

// The folders looked at, in order: the variable's folder alone when it is set, else the two
// beside the running program.
std::vector<std::string> DataFolderCandidates();

// The first folder of `candidates` that holds the game's data, or none.
std::optional<std::string> FirstDataFolder(const std::vector<std::string>& candidates);

}  // namespace app
