// Items of different kinds that once borrowed one icon (the cleansing pill's)
// show pictures of their own: a flower in the flower window, a chocolate or a
// keepsake in the gift rows, a chest, a gem or a pill in the bag each look
// like what they are, and not like one another.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/ResourceFiles.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "tests/support/PictureLikeness.h"

namespace {

TEST(ItemIcons, ItemsOfDifferentKindsShowPicturesOfTheirOwn) {
    ASSERT_TRUE(std::filesystem::is_directory("res/icon/item")) << "the tests run from the project root";
    engine::ResourceFiles::setSearchPaths({"res"});
    ItemConfig::reload();
    // One item of each kind: the pill, a sect chest, a gem, a rose, a bouquet,
    // a chocolate, a keepsake knot.
    const std::map<std::string, int> kinds{{"pill", 42001},    {"chest", 42039},     {"gem", 42063},
                                           {"rose", 42149},    {"bouquet", 42148},  {"chocolate", 42150},
                                           {"keepsake", 42161}};
    std::map<std::string, std::vector<double>> pictures;
    for (const auto& [kind, item] : kinds) {
        const std::string icon = ItemConfig::getItemIcon(item);
        ASSERT_FALSE(icon.empty()) << kind << " " << item << " has an icon";
        std::string error;
        const auto picture = testsupport::pictureOf("res/" + icon, error);
        ASSERT_TRUE(picture) << icon << ": " << error;
        pictures[kind] = *picture;
    }
    // A bouquet is a bunch of roses.
    testsupport::expectNoTwoAlike(
        pictures, [](const std::string& kind) { return kind; },
        [](const std::string& a, const std::string& b) {
            return (a == "rose" && b == "bouquet") || (a == "bouquet" && b == "rose");
        });
}

}  // namespace
