// The tiers of docs/layering.md: the tree keeps them, and the check does
// catch each kind of fault (shown on a small tree of its own). The include
// rewriter that follows the table of moved headers is run on a tree of its
// own too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "IncludeRules.h"

namespace fs = std::filesystem;

namespace {

// A path that cannot be opened gives an empty string rather than an error, so a caller that needs
// the file to exist has to find that out from what it parses.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates the folders on the way and replaces a file that is already there; later tests rely on
// this to give a header from SetUp new contents. The temporary stream closes at the end of its
// statement, so the text is on disk before a check reads the tree.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Joins the descriptions, one to a line, so that a failed count shows what was found instead of
// two bare numbers.
std::string describeAll(const std::vector<layering::Violation>& found) {
    std::string text;
    for (const auto& v : found) text += layering::describe(v) + "\n";
    return text;
}

// Builds a path from the kind, the process id and the names of the running test, for example
// "layering-4711-Fixture-AFileInNoTierIsReported", so that test processes running side by side do
// not share a tree. It has to be called while a test runs, since GoogleTest has no current test
// info otherwise. Leftovers under that name are removed, but the folder itself is not created: the
// first writeFile does that.
fs::path freshFolder(const char* kind) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root = fs::temp_directory_path() / (std::string(kind) + "-" + std::to_string(::getpid()) + "-" +
                                                       info->test_suite_name() + "-" + info->name());
    fs::remove_all(root);
    return root;
}

constexpr const char* kBlock =
    "Some prose first.\n"
    "```tiers\n"
    "core: common+common/helpers config gamecore/net\n"
    "outside: outside\n"
    "world: gamecore/entity gamecore/scene gamecore/action\n"
    "features: gamecore/systems/*\n"
    "assembly: application gamecore/systems/model_fini\n"
    "```\n";

// A small tree with one header per folder of the block above; each test adds
// the lines it needs.
class Fixture : public ::testing::Test {
protected:
    // Every folder the block names gets at least one header here, so the tree starts without
    // violations or stale folders, and whatever a test then finds comes from the lines it wrote
    // itself.
    void SetUp() override {
        root = freshFolder("layering");
        for (const char* header :
             {"src/common/Log.h", "src/common/helpers/Timer.h", "src/common/helpers/HelperDetail.h",
              "src/config/Config.h", "src/gamecore/net/NetManager.h", "src/outside/TeamModel.h",
              "src/gamecore/entity/Actor.h", "src/gamecore/scene/SceneManager.h",
              "src/gamecore/action/ActionManager.h", "src/gamecore/systems/bag/view/BagSlot.h",
              "src/gamecore/systems/task/model/TaskModel.h", "src/gamecore/systems/model_fini/ModelFini.h",
              "src/application/Application.h", "engine/scene/Node.h", "native/net/NetPacket.h",
              "tests/support/Peer.h"}) {
            writeFile(root / header, "#pragma once\n");
        }
        // Parsed anew for each test from the same text the parser test uses, so a fault in
        // tiersFrom shows up in the fixture's tests as well.
        tiers = layering::tiersFrom(kBlock);
    }
    // GoogleTest calls this after a failed ASSERT too, so the small tree does not stay behind in
    // the temporary folder.
    void TearDown() override { fs::remove_all(root); }

    // Walks the tree as it stands at the moment of the call, so a test can write a file, check,
    // remove the file and check again.
    std::vector<layering::Violation> violations() { return layering::check(root, tiers); }

    // Both are set in SetUp. The root is the parent of src, engine, native, tests and app, not src
    // itself, and reported paths are relative to it.
    fs::path root;
    std::vector<layering::Tier> tiers;
};

}  // namespace

// Reads the tiers from the project's own document and holds the real sources against them.
// Failures are added one by one without stopping, so a single run lists every stale folder and
// every violation.
TEST(Layering, TheTreeKeepsTheTiers) {
    const fs::path root = fs::current_path();
    // Everything below is found from the working directory. Stopping here gives a clear message
    // when the test is started elsewhere, instead of a parse error about a document that was not
    // found.
    ASSERT_TRUE(fs::is_directory(root / "src")) << "the tests run from the project root";
    const auto tiers = layering::tiersFrom(readFile(root / "docs/layering.md"));
    // A folder in the table that no longer holds sources fails the test too, so a rename or a
    // removal in the tree has to be followed in the document.
    for (const auto& folder : layering::staleFolders(root, tiers)) {
        ADD_FAILURE() << "docs/layering.md names a folder without sources: " << folder;
    }
    for (const auto& v : layering::check(root, tiers)) ADD_FAILURE() << layering::describe(v);
}

// The feature folders call each other by class, and many of them form one
// cycle of includes (every folder below src/gamecore/systems counted on its
// own). The size of the largest such cycle may not grow; a change that makes
// it smaller lowers this figure to the new size, so that the cycle cannot
// grow back unnoticed.
constexpr std::size_t kLargestFeatureCycle = 180;

// Compares the size of the largest circle of feature folders with the recorded figure. A larger
// circle fails and lists its folders; a smaller one passes and prints the figure to record.
TEST(Layering, TheLargestCycleOfFeatureFoldersDoesNotGrow) {
    const auto cycle = layering::largestFeatureCycle(fs::current_path());
    // Gathered before the comparison because the failure message ends with the whole list, which
    // is where the new member has to be looked for.
    std::string folders;
    for (const auto& folder : cycle) folders += " " + folder;
    EXPECT_LE(cycle.size(), kLargestFeatureCycle)
        << "the largest cycle of feature folders under src/gamecore/systems grew from " << kLargestFeatureCycle
        << " to " << cycle.size() << " folders: an include between two features closes a circle that was open."
        << " Reach the other feature through an event or a port (docs/layering.md), or include it from a file"
        << " of a tier above. When a change makes the cycle smaller, lower kLargestFeatureCycle in "
        << "tests/layering/LayeringTest.cpp to the new size. The cycle:" << folders;
    // A smaller cycle is no failure, so this is only a printed line. With 175 folders against a
    // recorded 180 the test passes, and until the constant is lowered five folders could join
    // again without a failure.
    if (cycle.size() < kLargestFeatureCycle) {
        std::cout << "The largest cycle of feature folders is down to " << cycle.size() << " folders (recorded "
                  << kLargestFeatureCycle << "): lower kLargestFeatureCycle in tests/layering/LayeringTest.cpp to "
                  << cycle.size() << ".\n";
    }
}

// Collects includes that are all allowed, so the expected result is an empty list. It guards
// against a check that grows too strict, as the next test guards against one that grows too lax.
TEST_F(Fixture, IncludesDownwardAndInsideAUnitPass) {
    // Log.cpp and Timer.cpp include across common and common/helpers in both directions, which
    // passes because the plus in the block makes the two folders one unit.
    writeFile(root / "src/common/Log.cpp", "#include \"common/helpers/Timer.h\"\n#include <vector>\n");
    // HelperDetail.h is included from its own folder, which its private name permits, and a file
    // under src may include engine.
    writeFile(root / "src/common/helpers/Timer.cpp",
              "#include \"common/Log.h\"\n#include \"common/helpers/HelperDetail.h\"\n"
              "#include \"engine/scene/Node.h\"\n");
    // A step down by one tier, from outside to core.
    writeFile(root / "src/outside/TeamModel.cpp", "#include \"config/Config.h\"\n");
    // The first include stays inside the world tier but crosses units, which is allowed as long as
    // no circle arises; the second goes down to outside.
    writeFile(root / "src/gamecore/entity/Actor.cpp",
              "#include \"gamecore/scene/SceneManager.h\"\n#include \"outside/TeamModel.h\"\n");
    // Features call each other by class, round a circle too.
    writeFile(root / "src/gamecore/systems/bag/view/BagSlot.cpp",
              "#include \"gamecore/systems/task/model/TaskModel.h\"\n#include \"gamecore/entity/Actor.h\"\n");
    // Closes a circle between bag/view and task/model. In core or world this would be reported as
    // a cycle of units; the features tier is exempt, and its circles are measured by
    // largestFeatureCycle instead.
    writeFile(root / "src/gamecore/systems/task/model/TaskModel.cpp",
              "#include \"gamecore/systems/bag/view/BagSlot.h\"\n");
    // The model reset is listed on its own, in the assembly: it includes features.
    writeFile(root / "src/gamecore/systems/model_fini/ModelFini.cpp",
              "#include \"gamecore/systems/task/model/TaskModel.h\"\n#include \"application/Application.h\"\n");
    // bag/model/deeper lies three levels below gamecore/systems, so this shows that the pattern
    // covers nested folders and not just direct children.
    writeFile(root / "src/gamecore/systems/bag/model/deeper/Row.h", "#include \"config/Config.h\"\n");
    // app/ belongs to no tier and still is not reported: it may include src, engine and tests
    // alike.
    writeFile(root / "app/main.cpp",
              "#include \"application/Application.h\"\n#include \"engine/scene/Node.h\"\n"
              "#include \"tests/support/Peer.h\"\n");
    const auto found = violations();
    EXPECT_TRUE(found.empty()) << describeAll(found);
}

// Each case is one wrong line in one file; the check names that file, the
// line and what the line breaks.
TEST_F(Fixture, EachBrokenRuleIsReportedWithItsFileAndLine) {
    // The include is given as the source line writes it, and the included path as the check
    // reports it, relative to the root. So "common/helpers/Timer.h" comes back with src/ in front,
    // while "engine/scene/Node.h" comes back unchanged.
    struct Case {
        const char* file;
        const char* include;
        const char* included;
        const char* rule;
    };
    // The first six cases are upward includes between tiers, the next two keep engine and native
    // to themselves, and the last two cover the folders outside the product and the private
    // headers. Where tiers are involved, the rule text names both.
    const Case cases[] = {
        {"src/common/Other.cpp", "gamecore/entity/Actor.h", "src/gamecore/entity/Actor.h",
         "an upward include: core includes world"},
        {"src/config/Config.cpp", "outside/TeamModel.h", "src/outside/TeamModel.h",
         "an upward include: core includes outside"},
        {"src/gamecore/net/NetManager.cpp", "application/Application.h", "src/application/Application.h",
         "an upward include: core includes assembly"},
        {"src/outside/TeamModel.cpp", "gamecore/scene/SceneManager.h", "src/gamecore/scene/SceneManager.h",
         "an upward include: outside includes world"},
        {"src/gamecore/action/ActionManager.cpp", "gamecore/systems/task/model/TaskModel.h",
         "src/gamecore/systems/task/model/TaskModel.h", "an upward include: world includes features"},
        {"src/gamecore/systems/bag/view/BagSlot.cpp", "gamecore/systems/model_fini/ModelFini.h",
         "src/gamecore/systems/model_fini/ModelFini.h", "an upward include: features includes assembly"},
        {"engine/scene/Node.cpp", "common/helpers/Timer.h", "src/common/helpers/Timer.h",
         "engine/ includes only engine/"},
        {"native/net/NetPacket.cpp", "engine/scene/Node.h", "engine/scene/Node.h", "native/ includes only native/"},
        {"src/gamecore/net/NetManager.cpp", "tests/support/Peer.h", "tests/support/Peer.h",
         "nothing under src/, engine/ or native/ includes app/, tests/ or tools/"},
        {"src/gamecore/entity/Actor.cpp", "common/helpers/HelperDetail.h", "src/common/helpers/HelperDetail.h",
         "a *Detail.h header is private to its folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Two lines stand before the include, a system header and an empty one, so the expected
        // line is 3. A check that skipped empty lines or counted from zero would show here.
        writeFile(root / c.file, std::string("#include <string>\n\n#include \"") + c.include + "\"\n");
        const auto found = violations();
        // This has to stop the test on a mismatch, because the lines below index the first
        // element.
        ASSERT_EQ(found.size(), 1u) << describeAll(found);
        EXPECT_EQ(found[0].file, c.file);
        EXPECT_EQ(found[0].line, 3);
        EXPECT_EQ(found[0].included, c.included);
        EXPECT_EQ(found[0].rule, c.rule);
        // Each case needs a tree with a single wrong line. Without the removal the second case
        // would find two violations, its own and the one from src/common/Other.cpp.
        fs::remove(root / c.file);
    }
}

// A file whose folder matches no tier is reported once, for the file itself and without an
// include.
TEST_F(Fixture, AFileInNoTierIsReported) {
    // The folder is unknown to the block, and the file also includes a feature. Only the missing
    // tier is reported: without a tier for the file there is no upward or downward to judge.
    writeFile(root / "src/gamecore/newarea/Thing.h", "#pragma once\n#include \"gamecore/systems/bag/view/BagSlot.h\"\n");
    // gamecore/systems itself is not below its own pattern.
    writeFile(root / "src/gamecore/systems/Loose.h", "#pragma once\n");
    const auto found = violations();
    // Two files and two violations, so the include in Thing.h added none. The order is by path,
    // newarea before systems.
    ASSERT_EQ(found.size(), 2u) << describeAll(found);
    EXPECT_EQ(layering::describe(found[0]), "src/gamecore/newarea/Thing.h (the file's folder is in no tier)");
    EXPECT_EQ(found[1].file, "src/gamecore/systems/Loose.h");
}

// Three units of the world tier include each other in a ring. Each include is fine by itself,
// since it stays inside one tier, and only the ring as a whole is reported.
TEST_F(Fixture, ACycleOfUnitsIsReportedWithTheUnitsInOrder) {
    writeFile(root / "src/gamecore/entity/Actor.cpp", "#include \"gamecore/scene/SceneManager.h\"\n");
    writeFile(root / "src/gamecore/scene/SceneManager.cpp", "\n#include \"gamecore/action/ActionManager.h\"\n");
    writeFile(root / "src/gamecore/action/ActionManager.cpp", "#include \"gamecore/entity/Actor.h\"\n");
    const auto found = violations();
    ASSERT_EQ(found.size(), 1u) << describeAll(found);
    // The files are written in the order entity, scene, action, yet the message starts at
    // gamecore/action, the first name in the alphabet. The place in brackets after each arrow is
    // the include that leads from the unit on its left to the next one.
    EXPECT_EQ(layering::describe(found[0]),
              "a cycle of units in world: gamecore/action -> (src/gamecore/action/ActionManager.cpp:1) "
              "gamecore/entity -> (src/gamecore/entity/Actor.cpp:1) "
              "gamecore/scene -> (src/gamecore/scene/SceneManager.cpp:2) gamecore/action");
}

// The shortest ring, two units of the core tier, next to a mutual include that must not count as a
// ring.
TEST_F(Fixture, ATwoUnitCycleIsReportedAndAJoinedUnitIsNone) {
    writeFile(root / "src/config/Config.cpp", "#include \"gamecore/net/NetManager.h\"\n");
    writeFile(root / "src/gamecore/net/NetManager.cpp", "#include \"config/Config.h\"\n");
    // common and common/helpers are one unit: their includes are no cycle.
    writeFile(root / "src/common/Log.cpp", "#include \"common/helpers/Timer.h\"\n");
    // With Log.cpp this makes the two folders include each other. Were they separate units, a
    // second cycle would be found and the count of one below would fail.
    writeFile(root / "src/common/helpers/Timer.cpp", "#include \"common/Log.h\"\n");
    const auto found = violations();
    ASSERT_EQ(found.size(), 1u) << describeAll(found);
    // A cycle belongs to several files, so the file field stays empty and the places stand in the
    // rule text.
    EXPECT_EQ(found[0].file, "");
    EXPECT_EQ(found[0].rule,
              "a cycle of units in core: config -> (src/config/Config.cpp:1) gamecore/net -> "
              "(src/gamecore/net/NetManager.cpp:1) config");
}

// Grows one graph of feature folders step by step and looks at the largest group in which every
// folder reaches every other: none at first, then three, four and seven folders.
TEST_F(Fixture, TheLargestFeatureCycleIsTheLargestGroupOfFeatureFolders) {
    EXPECT_TRUE(layering::largestFeatureCycle(root).empty()) << "no feature includes another";
    // bag/view -> task/model -> mall -> bag/view is a circle; shop only
    // includes into it, and guild and rank form a smaller circle of their own.
    writeFile(root / "src/gamecore/systems/bag/view/BagSlot.cpp",
              "#include \"gamecore/systems/bag/view/BagSlot.h\"\n#include \"gamecore/systems/task/model/TaskModel.h\"\n");
    // The second step of the circle, from task/model to mall.
    writeFile(root / "src/gamecore/systems/task/model/TaskModel.cpp",
              "#include \"gamecore/systems/mall/MallModel.h\"\n");
    // Closes the circle through a relative path. It has to be resolved from the including file's
    // folder, so that "../bag/view" seen from mall means the node bag/view; otherwise the group of
    // three would not exist.
    writeFile(root / "src/gamecore/systems/mall/MallModel.h", "#pragma once\n#include \"../bag/view/BagSlot.h\"\n");
    // shop reaches the circle, but nothing in the circle reaches shop, so it is left out of the
    // group for now.
    writeFile(root / "src/gamecore/systems/shop/Shop.cpp", "#include \"gamecore/systems/bag/view/BagSlot.h\"\n");
    // guild and rank form a group of two, which loses against the group of three and is absent
    // from the result.
    writeFile(root / "src/gamecore/systems/guild/Guild.h", "#pragma once\n#include \"gamecore/systems/rank/Rank.h\"\n");
    writeFile(root / "src/gamecore/systems/rank/Rank.h", "#pragma once\n#include \"gamecore/systems/guild/Guild.h\"\n");
    // The names are relative to src/gamecore/systems and sorted, whatever order the files were
    // written in.
    EXPECT_EQ(layering::largestFeatureCycle(root), (std::vector<std::string>{"bag/view", "mall", "task/model"}));
    // Includes of the lower tiers do not count.
    writeFile(root / "src/gamecore/systems/shop/Shop.h", "#pragma once\n#include \"common/Log.h\"\n");
    // Replaces the header from SetUp. Now task/model leads to shop and shop to bag/view, which
    // leads back to task/model, so shop joins and the group has four folders.
    writeFile(root / "src/gamecore/systems/task/model/TaskModel.h", "#pragma once\n#include \"gamecore/systems/shop/Shop.h\"\n");
    EXPECT_EQ(layering::largestFeatureCycle(root),
              (std::vector<std::string>{"bag/view", "mall", "shop", "task/model"}))
        << "task's header closes a circle through shop";
    // Two folders of one feature are two nodes.
    writeFile(root / "src/gamecore/systems/rank/model/RankModel.h", "#pragma once\n#include \"gamecore/systems/rank/Rank.h\"\n");
    // Together with RankModel.h this makes rank and rank/model include each other, though both
    // belong to the same feature.
    writeFile(root / "src/gamecore/systems/rank/Rank.cpp", "#include \"gamecore/systems/rank/model/RankModel.h\"\n");
    writeFile(root / "src/gamecore/systems/guild/Guild.cpp", "#include \"gamecore/systems/rank/model/RankModel.h\"\n");
    // A one-way link from the small group into the large one. Alone it would leave the two groups
    // apart.
    writeFile(root / "src/gamecore/systems/rank/model/RankModel.cpp", "#include \"gamecore/systems/mall/MallModel.h\"\n");
    // The way back: mall to guild, guild to rank, rank to rank/model, and from there to mall
    // again. The group of four and the three folders guild, rank and rank/model merge into one of
    // seven.
    writeFile(root / "src/gamecore/systems/mall/Mall.cpp", "#include \"gamecore/systems/guild/Guild.h\"\n");
    EXPECT_EQ(layering::largestFeatureCycle(root),
              (std::vector<std::string>{"bag/view", "guild", "mall", "rank", "rank/model", "shop", "task/model"}));
}

TEST_F(Fixture, AFolderWithoutSourcesIsStale) {
    // The starting point matters: SetUp filled every folder, so the names found below are due to
    // the two removals.
    EXPECT_TRUE(layering::staleFolders(root, tiers).empty());
    fs::remove(root / "src/config/Config.h");
    // Takes away the matches of the pattern and model_fini with them, so both entries become stale
    // although they stand in different tiers.
    fs::remove_all(root / "src/gamecore/systems");
    // The result repeats the entries as the block writes them, the pattern with its star included,
    // and in the block's order.
    EXPECT_EQ(layering::staleFolders(root, tiers),
              (std::vector<std::string>{"config", "gamecore/systems/*", "gamecore/systems/model_fini"}));
}

// Checks the parsed structure directly: the tiers in order, the units of a tier, and the folders
// of a unit.
TEST(Layering, TheTiersAreReadFromTheirBlock) {
    const auto tiers = layering::tiersFrom(kBlock);
    ASSERT_EQ(tiers.size(), 5u);
    EXPECT_EQ(tiers[0].name, "core");
    // Three units from four folders, because common and common/helpers are joined; the unit keeps
    // the joined spelling as its name.
    ASSERT_EQ(tiers[0].units.size(), 3u);
    EXPECT_EQ(tiers[0].units[0].name, "common+common/helpers");
    EXPECT_EQ(tiers[0].units[0].folders, (std::vector<std::string>{"common", "common/helpers"}));
    // The pattern stays as text. tiersFrom is given only the block and no tree, so matching
    // folders is left to the functions that take a root.
    EXPECT_EQ(tiers[3].units[0].folders, (std::vector<std::string>{"gamecore/systems/*"}));
    EXPECT_EQ(tiers[4].name, "assembly");
}

// Each text has one fault, and the message of the exception is compared in full, since it is what
// a person editing the document gets to see.
TEST(Layering, AFaultyBlockIsRefusedWithItsFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The parser expects the tier names in a fixed order, which is why a missing "outside" is
    // reported at "world", the name found in its place. In "c+a" the folder a is already taken by
    // core, even though it is only part of a unit here. "a+" splits into "a" and an empty name,
    // and the empty name is refused.
    const Case cases[] = {
        {"no block here\n```\ncore: common\n```\n", "no tiers block"},
        {"```tiers\ncore: a\noutside: b\n```\n", "the tiers block ends before \"world\""},
        {"```tiers\ncore: a\nworld: b\n```\n", "tier \"world\" where \"outside\" belongs"},
        {"```tiers\ncore: a\noutside: b\nworld: c+a\nfeatures: d\nassembly: e\n```\n", "folder listed twice: a"},
        {"```tiers\ncore a\n```\n", "a tiers line without a colon: core a"},
        {"```tiers\ncore: a+\n```\n", "not a folder: \"\" in a+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The result is of no interest: reaching the next line at all means that the faulty
            // text was accepted.
            layering::tiersFrom(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.fault);
        }
    }
}

// The rewriter of moved headers, run as the lead runs it on other branches'
// code: on a whole tree, twice.
TEST(Layering, TheRewriterFollowsTheMovesOnceAndKeepsIncludesInOrder) {
    // Set up without the fixture, because the script needs a table of moves and a few sources but
    // no tiers.
    const fs::path root = freshFolder("rewrite");
    // Alpha.h moves twice, so one run has to follow the chain from old to mid to new. Zeta.h moves
    // to a name that sorts before its neighbours, which forces a new order.
    writeFile(root / "docs/layering.md",
              "```moved-headers\n"
              "old/Alpha.h mid/Alpha.h\n"
              "mid/Alpha.h new/Alpha.h\n"
              "old/Zeta.h aaa/Zeta.h\n"
              "```\n");
    // The block after the empty line is in order before the run. Replacing the paths in place
    // would give common, new, aaa; the script has to sort it again to aaa, common, new. The lone
    // "a.h" is a block of its own and stays first.
    const std::string sorted =
        "#include \"a.h\"\n"
        "\n"
        "#include \"common/Log.h\"\n"
        "#include \"old/Alpha.h\"\n"
        "#include \"old/Zeta.h\"\n"
        "#include <vector>\n"
        "// #include \"old/Alpha.h\" in a comment stays\n";
    // zzz before old is out of order from the start, so the script may change the path but not the
    // order.
    const std::string unsorted = "#include \"zzz/Last.h\"\n#include \"old/Zeta.h\"\n";
    writeFile(root / "src/x/Sorted.cpp", sorted);
    writeFile(root / "src/x/Unsorted.h", unsorted);
    writeFile(root / "src/x/Notes.txt", "#include \"old/Alpha.h\"\n");

    // The script is taken from the project while the data lies in the temporary tree, so this test
    // also has to run from the project root.
    const std::string script = (fs::current_path() / "tools/layering/rewrite_includes.py").string();
    const std::string command = "python3 " + script + " --table " + (root / "docs/layering.md").string() + " " +
                                (root / "src").string() + " > " + (root / "out.txt").string();
    // The output goes to a file beside src, not into it, so it is not among the files handed to
    // the script. Without a clean exit the comparisons below would say nothing.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFile(root / "src/x/Sorted.cpp"),
              "#include \"a.h\"\n"
              "\n"
              "#include \"aaa/Zeta.h\"\n"
              "#include \"common/Log.h\"\n"
              "#include \"new/Alpha.h\"\n"
              "#include <vector>\n"
              "// #include \"old/Alpha.h\" in a comment stays\n");
    EXPECT_EQ(readFile(root / "src/x/Unsorted.h"), "#include \"zzz/Last.h\"\n#include \"aaa/Zeta.h\"\n")
        << "a block out of order before stays in its order";
    EXPECT_EQ(readFile(root / "src/x/Notes.txt"), "#include \"old/Alpha.h\"\n") << "only C++ sources";

    // The same tree again, this time with --check, which ends with 0 and prints nothing when no
    // include is left to rewrite.
    const std::string again = "python3 " + script + " --check --table " + (root / "docs/layering.md").string() +
                              " " + (root / "src").string() + " > " + (root / "out2.txt").string();
    EXPECT_EQ(std::system(again.c_str()), 0) << "a second run finds nothing to change";
    EXPECT_EQ(readFile(root / "out2.txt"), "");
    fs::remove_all(root);
}

// The real table: every moved header is at its new place and no longer at
// its old one, and no file of the tree still names an old path.
TEST(Layering, TheTableOfMovedHeadersMatchesTheTree) {
    const fs::path root = fs::current_path();
    // Without --table the script uses its default table. Its output goes to a file named by the
    // process id, so parallel runs do not write over each other.
    const std::string command = "python3 tools/layering/rewrite_includes.py --check src tests tools bench app > " +
                                (fs::temp_directory_path() / ("rewrite-check-" + std::to_string(::getpid()))).string();
    EXPECT_EQ(std::system(command.c_str()), 0) << "a file of the tree still includes a moved header by its old path";
    std::istringstream in(readFile(root / "docs/layering.md"));
    // True between the opening fence of the moved-headers block and its closing fence; lines
    // outside are passed over, so other blocks of the document do not matter.
    bool inside = false;
    std::map<std::string, std::string> moves;
    for (std::string line; std::getline(in, line);) {
        if (line == "```moved-headers") {
            inside = true;
            continue;
        }
        // The first fence after the opening one ends the reading. The test for inside comes first
        // because the document has fences of other blocks before this one.
        if (inside && line.rfind("```", 0) == 0) break;
        if (!inside || line.empty()) continue;
        std::istringstream row(line);
        std::string old, now;
        row >> old >> now;
        // A row is an old path and a new one separated by white space. If an old path is listed
        // twice, the later row counts.
        moves[old] = now;
    }
    // An empty map would let the loop below pass without checking anything, so it counts as a
    // failure.
    ASSERT_FALSE(moves.empty()) << "docs/layering.md has no moved-headers block";
    for (const auto& [old, first] : moves) {
        // Follows a header that moved more than once to its last place: with rows old to mid and
        // mid to new, the path checked for old is new. The walk ends at a path that no row lists
        // as old, so the rows must not lead back to their start.
        std::string now = first;
        while (moves.count(now)) now = moves.at(now);
        // Paths in the table are relative to src. An old path must be gone even if it is a middle
        // step of a chain.
        EXPECT_FALSE(fs::exists(root / "src" / old)) << old << " is still at its old place";
        EXPECT_TRUE(fs::exists(root / "src" / now)) << now << " is missing";
    }
}
