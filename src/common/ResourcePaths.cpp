#include "common/ResourcePaths.h"

#include <utility>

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
    if (relative.empty()) return std::nullopt;
    std::filesystem::path rel{relative};
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    for (const auto& part : rel) {
        if (part == "..") return std::nullopt;
    }
    return rootPath() / rel;
}
