/*
 * Holds the one root folder and joins checked relative names onto it.
 */
#include "common/ResourcePaths.h"

#include <utility>

#include "engine/render/ResourceFiles.h"

namespace {

std::filesystem::path& rootPath() {
    static std::filesystem::path root = ".";
    return root;
}

}  // namespace

void ResourcePaths::setRoot(std::filesystem::path root) {
    rootPath() = root.empty() ? std::filesystem::path(".") : std::move(root);
}

const std::filesystem::path& ResourcePaths::root() {
    return rootPath();
}

std::optional<std::filesystem::path> ResourcePaths::resolve(std::string_view relative) {
    if (!engine::ResourceFiles::isRelativePath(relative)) return std::nullopt;
    // With the default root, "res/a.json" becomes "./res/a.json"; whether the file exists is not
    // looked at.
    return rootPath() / std::filesystem::path(relative);
}
