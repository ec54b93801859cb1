// Where the engine looks for resource files (images, sheets, fonts, effect
// files). Names given by callers are relative ("ui/fonteffect/0.png"); they
// are looked up in the search folders in order, then as given. Absolute
// names and names that exist as given are used unchanged.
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

    // The path of the first existing candidate, or nothing when none exists.
    static std::optional<std::string> find(std::string_view name);
    // find(name), or the name itself when no file exists (callers then record it as missing).
    static std::string fullPath(std::string_view name);
    static bool exists(std::string_view name) { return find(name).has_value(); }
    // The whole file, or nothing when it cannot be read (or is larger than maxBytes).
    static std::optional<std::string> readText(std::string_view name, std::size_t maxBytes = 64u << 20);

    // "a/b/c.plist" with ".json" -> "a/b/c.json"; a name without extension gets it appended.
    static std::string replaceExtension(std::string_view name, std::string_view extension);
    // The folder part of a name including the last '/', or empty.
    static std::string folderOf(std::string_view name);
};

}  // namespace engine
