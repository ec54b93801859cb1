// The resolver's two name rules and the lookups they guard: a name from data
// finds files only inside the search folders; absolute search folders and a
// configured file keep working.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture2D.h"
#include "tests/render/RenderTest.h"

namespace {

using engine::ResourceFiles;
using rendertest::RenderTest;

TEST(ResourceNames, PlainNamesAndRelativePaths) {
    struct Case {
        std::string name;
        bool plain;
        bool relative;
    };
    const Case cases[] = {
        {"a.png", true, true},
        {"名字.png", true, true},
        {"a..b.mmap", true, true},
        {".hidden", true, true},
        {"ui/fonteffect/0.png", false, true},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"../x.png", false, false},
        {"a/../b.png", false, false},
        {"a/./b.png", false, false},
        {"./a.png", false, false},
        {"/etc/passwd", false, false},
        {"a//b.png", false, false},
        {"a/", false, false},
        {"a\\b.png", false, false},
        {"..\\x.png", false, false},
        {std::string("a\0b", 3), false, false},
        {"a.png\n", false, false},
        {"a\x7f", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceFiles::isPlainName(c.name), c.plain) << c.name;
        EXPECT_EQ(ResourceFiles::isRelativePath(c.name), c.relative) << c.name;
    }
}

class ResourceLookup : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("resource-lookup-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "root" / "ui");
        std::ofstream(dir / "root" / "ui" / "inside.txt") << "inside";
        std::ofstream(dir / "outside.txt") << "outside";
        // An absolute search folder, as the application sets them.
        ResourceFiles::setSearchPaths({(dir / "root").string()});
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        RenderTest::TearDown();
    }

    std::filesystem::path dir;
};

TEST_F(ResourceLookup, NamesFromDataStayInsideTheSearchFolders) {
    EXPECT_EQ(ResourceFiles::readText("ui/inside.txt"), "inside");
    const std::string absolute = (dir / "outside.txt").string();
    for (const std::string& name : {std::string("../outside.txt"), std::string("ui/../../outside.txt"), absolute}) {
        EXPECT_FALSE(ResourceFiles::find(name)) << name;
        EXPECT_FALSE(ResourceFiles::readText(name)) << name;
        EXPECT_EQ(ResourceFiles::fullPath(name), "") << name << ": nothing a backend could open";
    }
    // A missing name that is allowed comes back as it is (recorded as missing).
    EXPECT_EQ(ResourceFiles::fullPath("ui/none.png"), "ui/none.png");

    // An image named by data (a rich-text mark, a table) outside the folders
    // is a missing image; the renderer is never asked for the outside file.
    auto texture = engine::TextureCache::getInstance().addImage("../outside.txt");
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->isFound());
    for (const std::string& requested : rec().requestedTextures()) {
        EXPECT_EQ(requested.find("outside"), std::string::npos) << requested;
    }
}

TEST_F(ResourceLookup, AConfiguredFileMayBeAbsolute) {
    const std::string absolute = (dir / "outside.txt").string();
    EXPECT_EQ(ResourceFiles::findConfigured(absolute), absolute);
    EXPECT_EQ(ResourceFiles::findConfigured("ui/inside.txt"), (dir / "root" / "ui" / "inside.txt").string());
    EXPECT_FALSE(ResourceFiles::findConfigured((dir / "none.ttf").string()));
    EXPECT_FALSE(ResourceFiles::findConfigured(""));
}

}  // namespace
