// The wash window drawn by the desktop backend: a worn weapon with three
// wash attributes and a bag weapon with two. The names, the attribute rows,
// the empty row "空" and the money are compared, glyph for glyph, with the
// same texts drawn alone on the window's background. The screenshots go to
// sceneshots/ under RPG_BUILD_DIR. Skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/view/EquipWashWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;
using testsupport::windowBox;

constexpr int kWeapon = 100;

// Text ink on the window's dark background: any clearly lit pixel.
bool lit(int r, int g, int b) {
    return std::max({r, g, b}) > 110;
}

std::shared_ptr<UserItem> washedWeapon(std::int64_t series, int colorLv, const std::vector<UserItem::Smith>& attrs) {
    auto u = std::make_shared<UserItem>();
    u->series = series;
    u->itemId = kWeapon;
    u->colorLv = static_cast<std::uint8_t>(colorLv);
    u->count = 1;
    u->flag = 8;
    u->holes.assign(4, 0);
    u->smith_num = static_cast<std::uint8_t>(attrs.size());
    u->smiths = attrs;
    u->smiths.resize(6);
    return u;
}

UserItem::Smith smith(int type, int value, int color) {
    UserItem::Smith s;
    s.type = static_cast<std::uint8_t>(type);
    s.value = value;
    s.color = static_cast<std::uint8_t>(color);
    return s;
}

class EquipWashShots : public testsupport::ShotWorldTest {
protected:
    EquipWashShots() : ShotWorldTest("sceneshots", "wash window screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        ItemConfig::reload();
        EquipModel::instance().setEquiInfo({washedWeapon(1, 4, {smith(3, 120, 2), smith(5, 35, 4), smith(7, 18, 1)})});
        bag_ = washedWeapon(2, 3, {smith(3, 260, 5), smith(9, 44, 3)});
        const_cast<ItemModel::BagList&>(ItemModel::instance().getAllBagItem()).push_back(bag_);
    }
    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().reset();
            EquipModel::instance().getEquiInfo().clear();
            ItemModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }

    std::shared_ptr<UserItem> bag_;
};

TEST_F(EquipWashShots, TheWashWindowShowsBothPiecesRowsAndMoney) {
    auto win = UIManager::instance().showWindowAs<EquipWashWin>(EquipWashWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->setData(bag_);
    window.runFrames(3);

    const char* names[] = {"Text_leftName",   "Text_leftAttr1",  "Text_leftAttr2", "Text_leftAttr4",
                           "Text_rightAttr1", "Text_rightAttr2", "Text_money"};
    std::vector<std::shared_ptr<Text>> texts;
    for (const char* name : names) {
        auto shown = win->seekWidgetByName<Text>(name);
        ASSERT_NE(shown, nullptr) << name;
        ASSERT_FALSE(shown->getString().empty()) << name;
        texts.push_back(shown);
    }
    EXPECT_EQ(win->seekWidgetByName<Text>("Text_leftAttr4")->getString(), "空");
    window.runFrames(2);

    const RgbaImage shot = window.shoot("equip_wash_window", 3);
    for (const auto& shown : texts) {
        testsupport::expectTextIn(window, shot, shown, shown->getString(), lit,
                                  shown->getName() + " reads " + shown->getString());
    }
    // The pick marks: the empty row's on the left and row 1's on the right are drawn.
    expectDrawn(shot, *win->seekWidgetByName("Image_leftMark4"), "the chosen left row's mark");
    expectDrawn(shot, *win->seekWidgetByName("Image_rightMark1"), "the chosen right row's mark");
}

}  // namespace
