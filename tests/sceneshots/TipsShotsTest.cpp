// The material tooltip drawn by the desktop backend: "materialTips" of an
// owned stack with its name, count, description and its column of three
// buttons, read back from the screenshot (tipsshots/ under the build
// folder). The texts are checked against the same texts drawn alone. Skips
// without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/helpers/ReadableColour.h"
#include "common/ResourcePaths.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/tips/config/SpecialTipConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/MaterialTips.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "tests/native/TempDir.h"
#include "tests/sceneshots/TableShots.h"
#include "tests/support/BagItems.h"
#include "tests/support/Display.h"
#include "tests/support/ShotWindow.h"

namespace {

using namespace engine;
using testsupport::windowBox;

constexpr int kStone = 101;

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

bool dark(int r, int g, int b) {
    return r < 90 && g < 80 && b < 60;
}
// What a name of the quality is drawn in on the tip's parchment: the
// quality's hue, shaded until it reads there.
Color3B nameShade(int quality, const Text& name) {
    return readable::colourOn(ItemConfig::getColor(quality).value_or(Color3B::WHITE), tipstext::kLightBody,
                              readable::leastFor(name.getFontSize()));
}

class TipsShots : public sceneshots::TableShots {
protected:
    TipsShots() : TableShots("tipsshots", "tooltip screenshots") {}
    void SetUp() override {
        TableShots::SetUp();
        if (IsSkipped()) return;
        TipsModel::instance().fini();
    }
    void TearDown() override {
        if (window.isOpen()) {
            TipsModel::instance().fini();
            ItemModel::instance().fini();
        }
        TableShots::TearDown();
    }
    void writeTables(const std::filesystem::path& root) override {
        writeFile(root / "res/data/config/item/StdItems0.json", R"({
          "101": {"name": "灵石", "color": 2, "icon": 101, "type": 100, "level": 1, "link": -1, "dealPrice": 100,
                  "desc": "可用于合成", "getPath": "{c=ffff00}商城购买"},
          "102": {"name": "铜钱袋", "color": 0, "icon": 101, "type": 100, "level": 1, "link": -1, "dealPrice": 1, "desc": "袋"},
          "103": {"name": "青木", "color": 1, "icon": 101, "type": 100, "level": 1, "link": -1, "dealPrice": 1, "desc": "木"},
          "104": {"name": "紫晶", "color": 3, "icon": 101, "type": 100, "level": 1, "link": -1, "dealPrice": 1, "desc": "晶"},
          "105": {"name": "金砂", "color": 4, "icon": 101, "type": 100, "level": 1, "link": -1, "dealPrice": 1, "desc": "砂"}
        })");
    }
    void reloadTables() override {
        ItemConfig::reload();
        SpecialTipConfig::reload();
    }
    static std::shared_ptr<UserItem> stack(std::int64_t series, int itemId = kStone) {
        auto s = std::make_shared<UserItem>();
        s->itemId = itemId;
        s->series = series;
        s->count = 1;
        s->flag = 0;
        return s;
    }
};

TEST_F(TipsShots, TheMaterialTooltipShowsItsTextsAndThreeButtons) {
    auto first = stack(1);
    testsupport::bagPage({first, stack(2)});
    TipsModel::instance().openTips(first, TipsStatus::BagWin);
    auto tips = std::dynamic_pointer_cast<MaterialTips>(UIManager::instance().find_window(MaterialTips::kWindowName));
    ASSERT_TRUE(tips);
    ASSERT_EQ(tips->buttons().size(), 3u);
    auto name = tips->seekWidgetByName<Text>("text_name");
    auto count = tips->seekWidgetByName<Text>("text_count");
    ASSERT_TRUE(name && count);
    EXPECT_EQ(name->getString(), "灵石");
    EXPECT_EQ(count->getString(), "2个");
    window.runFrames(30);

    const RgbaImage img = window.shoot("materialTips", 3);
    ASSERT_EQ(img.width, 1136);
    testsupport::expectTextShows(window, img, name, "灵石");
    testsupport::expectInkColour(window, img, *name, nameShade(2, *name), "the name in the readable blue of its quality");
    testsupport::expectTextIn(window, img, count, "2个", dark, "the count");

    // The buttons stand in a column from 8 upwards, each with its title in
    // the dark ink that reads on their gold face.
    const Color3B ink{0x3a, 0x2a, 0x14};
    const std::vector<std::string> titles = {"出售", "使用", "一键使用"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const auto& button = tips->buttons()[i];
        EXPECT_EQ(button->getTitleText(), titles[i]);
        testsupport::expectCaptionShows(window, img, *button, titles[i], ink);
    }
    EXPECT_LT(windowBox(*tips->buttons()[0]).getMinY(), windowBox(*tips->buttons()[1]).getMinY());
}

// A name of every quality reads on the light body: white, green, purple and
// gold (as blue above) are drawn in their hue shaded dark enough.
TEST_F(TipsShots, ANameOfEveryQualityReadsOnTheLightBody) {
    const struct {
        int itemId;
        int quality;
        const char* name;
    } cases[] = {{102, 0, "铜钱袋"}, {103, 1, "青木"}, {104, 3, "紫晶"}, {105, 4, "金砂"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = stack(10 + c.itemId, c.itemId);
        testsupport::bagPage({record});
        TipsModel::instance().openTips(record, TipsStatus::BagWin);
        auto tips = std::dynamic_pointer_cast<MaterialTips>(UIManager::instance().find_window(MaterialTips::kWindowName));
        ASSERT_TRUE(tips);
        auto name = tips->seekWidgetByName<Text>("text_name");
        ASSERT_TRUE(name);
        window.runFrames(30);
        const RgbaImage img = window.shoot(std::string("materialTips-q") + std::to_string(c.quality), 3);
        testsupport::expectTextShows(window, img, name, c.name);
        testsupport::expectInkColour(window, img, *name, nameShade(c.quality, *name), "the name in its quality's shade");
        UIManager::instance().closeWindow(MaterialTips::kWindowName);
        window.runFrames(5);
    }
}

}  // namespace
