// The user's data directory of the client: preferences, the credential file
// and other per-user state live here. Default: $XDG_DATA_HOME/rpgclient, else
// ~/.local/share/rpgclient. The command line's --data-dir moves it.
#pragma once

#include <string>

namespace native {

inline constexpr const char* kAppDirName = "rpgclient";

// The current data directory (not created by this call).
std::string dataDir();

// Moves the data directory; an empty path restores the default. Stores opened
// through their shared() accessors reopen in the new place on next use.
void setDataDir(const std::string& path);

// Creates the data directory (and missing parents) when it does not exist,
// the last level with mode 0700. False, with a logged error, when it cannot.
bool ensureDataDir();

// Creates `path` and its missing parents; new directories get mode 0700.
bool makeDirectories(const std::string& path);

}  // namespace native
