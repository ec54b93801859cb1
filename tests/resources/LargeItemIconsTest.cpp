// The large icons the transformation hall shows for the selected equipment
// position (icon/bigitem/<icon>.png) are the pictures of the pieces' own item
// icons (icon/item/<icon>.png), which the position slots beside it show: a
// piece whose item icon is redrawn (a new quality, a new picture) must not keep
// its old large picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/render/ResourceFiles.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/shenbian/config/ShenBianConfig.h"

namespace {

TEST(LargeItemIcons, EachTransformationPieceShowsItsItemIconLarge) {
    ASSERT_TRUE(std::filesystem::is_directory("res/icon/bigitem")) << "the tests run from the project root";
    engine::ResourceFiles::setSearchPaths({"res"});
    ShenBianConfig::reload();
    std::set<int> pieces;
    for (const auto& row : ShenBianConfig::getHuanZhuangConf()) {
        for (const auto& position : row.posconf) pieces.insert(position.equipId);
    }
    ASSERT_GE(pieces.size(), 6u) << "the transformation equipment table names its pieces";
    for (int piece : pieces) {
        SCOPED_TRACE("piece " + std::to_string(piece));
        const std::string small = ItemConfig::getItemIcon(piece), large = ItemConfig::getBagItemIcon(piece);
        ASSERT_EQ(small.rfind("icon/item/", 0), 0u) << small;
        ASSERT_EQ(large, "icon/bigitem/" + small.substr(std::string("icon/item/").size()))
            << "the piece has no large icon of its own";
        engine::RgbaImage a, b;
        std::string error;
        ASSERT_TRUE(engine::decodeImageFile("res/" + small, a, error)) << error;
        ASSERT_TRUE(engine::decodeImageFile("res/" + large, b, error)) << error;
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_TRUE(a.pixels == b.pixels) << large << " is not the picture of " << small << " (res/ui/hunrenlingdun/make_art.py copies it)";
    }
    engine::ResourceFiles::setSearchPaths({});
}

}  // namespace
