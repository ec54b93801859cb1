// The include rules of docs/layering.md: the tree keeps them, and the check
// does catch a line that breaks one (shown on a small tree of its own).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "IncludeRules.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A small tree with one file per folder kind; each test adds the line it needs.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("layering-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        for (const char* header :
             {"src/common/utils/Utils.h", "src/common/helpers/Timer.h", "src/common/helpers/HelperDetail.h",
              "src/config/Config.h", "src/gamecore/net/NetManager.h", "src/gamecore/entity/Actor.h",
              "src/gamecore/entity/EntityManager.h", "src/gamecore/systems/bag/view/BagSlot.h",
              "src/outside/TeamModel.h", "engine/scene/Node.h", "native/net/NetPacket.h", "tests/support/Peer.h"}) {
            writeFile(root / header, "#pragma once\n");
        }
    }
    void TearDown() override { fs::remove_all(root); }

    std::vector<layering::Violation> violations() { return layering::check(root, allowed); }

    fs::path root;
    std::set<std::string> allowed{"gamecore/entity/EntityManager.h"};
};

}  // namespace

TEST(Layering, TheTreeKeepsTheRules) {
    const fs::path root = fs::current_path();
    ASSERT_TRUE(fs::is_directory(root / "src")) << "the tests run from the project root";
    const auto allowed = layering::allowedNeighboursFrom(readFile(root / "docs/layering.md"));
    for (const auto& header : allowed) {
        EXPECT_TRUE(fs::is_regular_file(root / "src" / header))
            << "docs/layering.md lists a missing header: " << header;
    }
    for (const auto& v : layering::check(root, allowed)) ADD_FAILURE() << layering::describe(v);
}

TEST_F(Fixture, AllowedIncludesPass) {
    writeFile(root / "src/common/utils/Utils.cpp",
              "#include \"common/utils/Utils.h\"\n#include <vector>\n#include \"config/Config.h\"\n"
              "#include \"gamecore/net/NetManager.h\"\n#include \"gamecore/entity/EntityManager.h\"\n"
              "#include \"engine/scene/Node.h\"\n");
    writeFile(root / "src/common/helpers/Timer.cpp", "#include \"common/helpers/HelperDetail.h\"\n");
    writeFile(root / "src/outside/TeamModel.cpp",
              "#include \"outside/TeamModel.h\"\n#include \"common/helpers/Timer.h\"\n");
    writeFile(root / "src/gamecore/entity/Actor.cpp",
              "#include \"gamecore/systems/bag/view/BagSlot.h\"\n#include \"outside/TeamModel.h\"\n");
    writeFile(root / "app/main.cpp", "#include \"gamecore/entity/Actor.h\"\n#include \"engine/scene/Node.h\"\n");
    EXPECT_TRUE(violations().empty()) << layering::describe(violations().front());
}

// Each case is one wrong line in one file; the check names that file and line.
TEST_F(Fixture, EachBrokenRuleIsReportedWithItsFileAndLine) {
    struct Case {
        const char* file;
        const char* include;
        const char* included;
    };
    const Case cases[] = {
        {"src/common/utils/UtilsUI.cpp", "gamecore/entity/Actor.h", "src/gamecore/entity/Actor.h"},
        {"src/config/Config.cpp", "gamecore/systems/bag/view/BagSlot.h", "src/gamecore/systems/bag/view/BagSlot.h"},
        {"src/outside/TeamModel.cpp", "gamecore/entity/Actor.h", "src/gamecore/entity/Actor.h"},
        {"engine/scene/Node.cpp", "common/helpers/Timer.h", "src/common/helpers/Timer.h"},
        {"native/net/NetPacket.cpp", "engine/scene/Node.h", "engine/scene/Node.h"},
        {"src/gamecore/net/NetManager.cpp", "tests/support/Peer.h", "tests/support/Peer.h"},
        {"src/gamecore/entity/Actor.cpp", "common/helpers/HelperDetail.h", "src/common/helpers/HelperDetail.h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(root / c.file, std::string("#include <string>\n\n#include \"") + c.include + "\"\n");
        const auto found = violations();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].file, c.file);
        EXPECT_EQ(found[0].line, 3);
        EXPECT_EQ(found[0].included, c.included);
        fs::remove(root / c.file);
    }
}

TEST_F(Fixture, QuotedThirdPartyNamesAndLocalIncludesAreResolvedOrLeftAlone) {
    // "httplib.h" is no file of the tree: not looked at. A name relative to the
    // file's own folder is resolved there and checked like any other.
    writeFile(root / "src/common/utils/Local.h", "#pragma once\n");
    writeFile(root / "src/common/utils/Other.cpp", "#include \"httplib.h\"\n#include \"Local.h\"\n");
    EXPECT_TRUE(violations().empty());
    writeFile(root / "engine/scene/Local.h", "#include \"../../src/common/utils/Utils.h\"\n");
    const auto found = violations();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].included, "src/common/utils/Utils.h");
}

TEST(Layering, TheListIsReadFromItsBlockOnly) {
    const auto allowed = layering::allowedNeighboursFrom(
        "text\n```\nnot/this.h\n```\n```allowed-neighbours\na/b.h\n\nc/d.h\n```\nafter.h\n");
    EXPECT_EQ(allowed, (std::set<std::string>{"a/b.h", "c/d.h"}));
    EXPECT_THROW(layering::allowedNeighboursFrom("no block here\n"), std::runtime_error);
}
