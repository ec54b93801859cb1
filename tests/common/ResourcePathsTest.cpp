/*
 * Checks how resource names join a root directory and which are refused, putting the process-wide
 * root back afterwards.
 */
#include <gtest/gtest.h>

#include "common/ResourcePaths.h"

namespace {

TEST(ResourcePaths, ResolvesBelowTheRootAndRefusesPathsThatLeaveIt) {
    const auto saved = ResourcePaths::root();
    ResourcePaths::setRoot("pack");
    EXPECT_EQ(ResourcePaths::resolve("res/lang/cn/task.json"), std::filesystem::path("pack/res/lang/cn/task.json"));
    // Dot segments are refused even where the path stays below the root, as in res/./a.json.
    for (const char* bad : {"", "/etc/passwd", "../secret", "res/../../x", "res/..", "res/./a.json", "res\\a.json"}) {
        EXPECT_FALSE(ResourcePaths::resolve(bad).has_value()) << bad;
    }
    ResourcePaths::setRoot("");
    EXPECT_EQ(ResourcePaths::root(), std::filesystem::path("."));
    ResourcePaths::setRoot(saved);
}

}  // namespace
