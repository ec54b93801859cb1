// The shipped resources with some files replaced, as the game would find
// them in its resource folder: a temporary folder mirrors the working
// directory's res/ through symbolic links, and the files a test writes take
// the place of the shipped ones (or a shipped file is renamed). use() points
// the client's resource root (ResourcePaths) and its layout loader at it
// until the overlay goes; a table the client already read is read again
// only after its owner has forgotten it (its reset).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "common/ResourcePaths.h"
#include "engine/layout/LayoutLoader.h"
#include "tests/native/TempDir.h"

namespace testsupport {

class ResourceOverlay {
public:
    ResourceOverlay() : root_(dir_.path()) {
        shipped_ = std::filesystem::absolute(ResourcePaths::root());
        std::error_code ec;
        std::filesystem::create_directory_symlink(shipped_ / "res", root_ / "res", ec);
        if (ec) ADD_FAILURE() << "cannot link the shipped resources: " << ec.message();
    }
    ~ResourceOverlay() {
        if (!used_) return;
        ResourcePaths::setRoot(previous_);
        if (layoutsFollow_) engine::LayoutLoader::instance().setRoot(previousLayouts_);
    }
    ResourceOverlay(const ResourceOverlay&) = delete;
    ResourceOverlay& operator=(const ResourceOverlay&) = delete;

    // Replaces (or adds) the file at the path relative to the root, such as
    // "res/data/config/loading/loadingConf.json".
    void write(std::string_view relative, std::string_view text) {
        const std::filesystem::path rel{relative};
        unfoldFoldersOf(rel);
        const auto file = root_ / rel;
        std::error_code ec;
        std::filesystem::remove(file, ec);
        std::ofstream(file, std::ios::binary) << text;
    }

    // Moves the file at one path relative to the root to another (a file
    // renamed in the copy: the old name is not there any more).
    void rename(std::string_view from, std::string_view to) {
        const std::filesystem::path source{from};
        unfoldFoldersOf(source);
        std::ifstream in(shipped_ / source, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in && !in.eof()) ADD_FAILURE() << "cannot read the shipped " << from;
        std::error_code ec;
        std::filesystem::remove(root_ / source, ec);
        write(to, text);
    }

    // The client reads its resources here from now on, its tables and, where
    // the layout loader reads the shipped ones, its window layouts (a test
    // that gave the loader layouts of its own keeps them).
    void use() {
        auto& layouts = engine::LayoutLoader::instance();
        if (!used_) {
            previous_ = ResourcePaths::root();
            previousLayouts_ = layouts.getRoot();
            layoutsFollow_ = readsShipped(previousLayouts_);
        }
        used_ = true;
        ResourcePaths::setRoot(root_);
        if (layoutsFollow_) layouts.setRoot(root_);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    // Whether a layout root is the shipped resources' (the working folder's
    // by default, given as an empty or a relative path).
    bool readsShipped(const std::filesystem::path& layoutRoot) const {
        std::error_code ec;
        const auto at = std::filesystem::weakly_canonical(std::filesystem::absolute(layoutRoot), ec);
        return !ec && at == std::filesystem::weakly_canonical(shipped_, ec);
    }
    // The folders on the way to the file, each made a real one.
    void unfoldFoldersOf(const std::filesystem::path& rel) {
        std::filesystem::path folder;
        for (auto part = rel.begin(); part != rel.end(); ++part) {
            if (std::next(part) == rel.end()) break;
            folder /= *part;
            unfold(folder);
        }
    }
    // Turns the linked folder into a real one whose entries link to the shipped ones.
    void unfold(const std::filesystem::path& folder) {
        const auto here = root_ / folder;
        if (!std::filesystem::is_symlink(here) && std::filesystem::is_directory(here)) return;
        std::error_code ec;
        std::filesystem::remove(here, ec);
        std::filesystem::create_directories(here);
        const auto shipped = shipped_ / folder;
        if (!std::filesystem::is_directory(shipped)) return;
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            const auto link = here / entry.path().filename();
            if (entry.is_directory()) {
                std::filesystem::create_directory_symlink(entry.path(), link, ec);
            } else {
                std::filesystem::create_symlink(entry.path(), link, ec);
            }
        }
    }

    nativetest::TempDir dir_;
    std::filesystem::path root_;
    std::filesystem::path shipped_;
    std::filesystem::path previous_;
    std::filesystem::path previousLayouts_;
    bool layoutsFollow_ = false;
    bool used_ = false;
};

}  // namespace testsupport
