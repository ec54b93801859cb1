/*
 * Turns resource names into paths of existing files and reads them as text. A lookup by name goes
 * through find, which checks the form of the name, then tries the search folders in list order and
 * the working folder last. readText opens only a path that find returned. The lookups share one
 * folder list for the whole process, while replaceExtension and folderOf work on the string alone
 * and never touch the disk.
 */
#include "engine/render/ResourceFiles.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

// A function-local static is built on first use, so code that runs during static initialization
// already finds a constructed list.
std::vector<std::string>& folders() {
    static std::vector<std::string> list;
    return list;
}

// The error_code overload reports a failed query as false instead of throwing. A directory is not
// a regular file, so it counts as absent too.
bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

void ResourceFiles::setSearchPaths(std::vector<std::string> list) {
    folders() = std::move(list);
}

void ResourceFiles::addSearchPath(std::string folder) {
    // A folder already listed keeps its place, so adding it again does not change the lookup
    // order. The comparison is by text: "res" and "res/" are two entries.
    for (const auto& f : folders()) {
        if (f == folder) return;
    }
    folders().push_back(std::move(folder));
}

const std::vector<std::string>& ResourceFiles::searchPaths() {
    return folders();
}

bool ResourceFiles::isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would fail the < 0x20
        // test. The cast lets non-ASCII names pass.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool ResourceFiles::isRelativePath(std::string_view path) {
    if (path.empty()) return false;
    std::size_t from = 0;
    while (true) {
        const auto slash = path.find('/', from);
        // An empty part is refused by isPlainName: "/a" begins with one, "a//b" has one in the
        // middle, and "a/" ends with one, since substr at the very end gives an empty view.
        const auto part = path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
        if (!isPlainName(part)) return false;
        if (slash == std::string_view::npos) return true;
        from = slash + 1;
    }
}

std::optional<std::string> ResourceFiles::find(std::string_view name) {
    if (!isRelativePath(name)) return std::nullopt;
    const std::filesystem::path given{std::string(name)};
    // The first folder that has the file wins, so an earlier folder overrides the same name in a
    // later one.
    for (const auto& folder : folders()) {
        const auto candidate = std::filesystem::path(folder) / given;
        if (isFile(candidate)) return candidate.string();
    }
    if (isFile(given)) return given.string();
    return std::nullopt;
}

std::string ResourceFiles::fullPath(std::string_view name) {
    if (!isRelativePath(name)) return {};
    auto found = find(name);
    return found ? *found : std::string(name);
}

std::optional<std::string> ResourceFiles::findConfigured(std::string_view path) {
    if (path.empty()) return std::nullopt;
    if (auto found = find(path)) return found;
    const std::filesystem::path given{std::string(path)};
    if (isFile(given)) return given.string();
    return std::nullopt;
}

std::optional<std::string> ResourceFiles::readText(std::string_view name, std::size_t maxBytes) {
    auto path = find(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    // The size is checked before the string is allocated, so an oversized file costs no memory. A
    // file of exactly maxBytes is accepted.
    if (size < 0 || static_cast<std::size_t>(size) > maxBytes) return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), size);
    // A short read gives nothing, rather than a text padded with NULs.
    if (in.gcount() != size) return std::nullopt;
    return text;
}

std::string ResourceFiles::replaceExtension(std::string_view name, std::string_view extension) {
    const auto slash = name.find_last_of('/');
    const auto dot = name.find_last_of('.');
    std::string out;
    // Only a dot after the last slash starts an extension: "a.b/c" with ".json" becomes
    // "a.b/c.json", not "a.json".
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
        out = std::string(name.substr(0, dot));
    } else {
        out = std::string(name);
    }
    out += extension;
    return out;
}

std::string ResourceFiles::folderOf(std::string_view name) {
    const auto slash = name.find_last_of('/');
    if (slash == std::string_view::npos) return {};
    return std::string(name.substr(0, slash + 1));
}

}  // namespace engine
