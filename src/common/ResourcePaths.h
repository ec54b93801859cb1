// Where the client finds its shipped resources (res/...). The client runs
// from the repository root, so the default root is the working directory;
// start-up or a test may point it elsewhere. Every loader of shipped files
// forms its paths here so that they share one root.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

class ResourcePaths {
public:
    ResourcePaths() = delete;

    // Sets the folder that holds "res/"; an empty path means the working directory.
    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    // The full path of a resource given relative to the root, such as
    // "res/lang/cn/task.json". Nothing for what is not a relative path
    // (engine::ResourceFiles::isRelativePath: empty, absolute, climbing with
    // ".."), so that a name taken from outside cannot leave the root.
    static std::optional<std::filesystem::path> resolve(std::string_view relative);
};
