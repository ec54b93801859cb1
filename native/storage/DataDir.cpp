/*
 * Finds the per-user data directory and creates directories on demand. dataDir() gives the
 * override if one is set and otherwise works out the default from the environment on each call.
 */
#include "native/storage/DataDir.h"

#include <errno.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "native/system/SystemHelpers.h"

namespace native {
namespace {

// Guards g_override, where an empty text means "no override".
std::mutex g_mutex;
std::string g_override;

std::string homeDir() {
    // A relative HOME is passed over in favour of the user database.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd pw{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir) {
        // pw_dir points into `buffer`, so the conversion to a string must happen before the
        // return.
        return result->pw_dir;
    }
    return {};
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return std::string(xdg) + "/" + kAppDirName;
    }
    const std::string home = homeDir();
    if (!home.empty()) return home + "/.local/share/" + kAppDirName;
    // Without a home it becomes ".rpgclient" in the working directory.
    return std::string(".") + kAppDirName;
}

}  // namespace

std::string dataDir() {
    std::lock_guard lock(g_mutex);
    return g_override.empty() ? defaultDataDir() : g_override;
}

void setDataDir(const std::string& path) {
    std::lock_guard lock(g_mutex);
    g_override = path;
}

bool makeDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 skips a leading slash: "/a/b" yields "/a", then "/a/b".
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty()) continue;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            SystemHelpers::log("[STORAGE] cannot create directory " + partial + ": " + std::strerror(errno), kLogRed);
            return false;
        }
    }
    // EEXIST also comes for a plain file, so the final path is checked here.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        SystemHelpers::log("[STORAGE] not a directory: " + path, kLogRed);
        return false;
    }
    return true;
}

bool ensureDataDir() {
    return makeDirectories(dataDir());
}

}  // namespace native
