// Where the engine looks for resource files (images, sheets, fonts, effect
// files). Names are relative paths ("ui/fonteffect/0.png"), looked up in the
// search folders in order, then in the working folder. A name that is not a
// relative path (absolute, climbing with "..", with a backslash or an empty
// part: see isRelativePath) is refused and finds nothing, so a name that
// comes from data (a table, a rich-text image mark, a map file, the server)
// cannot reach a file outside the search folders. The search folders
// themselves may be absolute; so may a configured file (findConfigured).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ResourceFiles {
public:
    ResourceFiles() = delete;

    // Folders searched first to last; the working directory is always searched last.
    static void setSearchPaths(std::vector<std::string> folders);
    static void addSearchPath(std::string folder);
    static const std::vector<std::string>& searchPaths();

    // The path of the first existing candidate, or nothing when none exists
    // or the name is refused.
    static std::optional<std::string> find(std::string_view name);
    // find(name), or the name itself when no file exists (callers then record
    // it as missing); empty for a refused name, which opens nothing.
    static std::string fullPath(std::string_view name);
    // A file the user or the build configured (a setting, a command-line
    // option): an absolute path as it is, any other as find takes it, else as
    // given from the working folder. Never for names that come from data.
    static std::optional<std::string> findConfigured(std::string_view path);

    // The two name rules of the client, for every name from data that
    // becomes part of a path:
    // A plain name: one part of a path, not empty, not "." or "..", without
    // '/', '\\' and control characters (NUL included).
    static bool isPlainName(std::string_view name);
    // A relative path: plain names joined by single '/' (so not absolute, no
    // "..", no empty part, no leading or trailing '/').
    static bool isRelativePath(std::string_view path);
    static bool exists(std::string_view name) { return find(name).has_value(); }
    // The whole file, or nothing when it cannot be read (or is larger than maxBytes).
    static std::optional<std::string> readText(std::string_view name, std::size_t maxBytes = 64u << 20);

    // "a/b/c.plist" with ".json" -> "a/b/c.json"; a name without extension gets it appended.
    static std::string replaceExtension(std::string_view name, std::string_view extension);
    // The folder part of a name including the last '/', or empty.
    static std::string folderOf(std::string_view name);
};

}  // namespace engine
