// The unidentified-equipment tooltip "undefineTipsWin" over its shipped
// layout: the placeholder wash rows and the shortened body, the comparison,
// identify with its level check and insert position, sell, the hidden
// buttons, the legend rows of a record and the recommended values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "tests/support/WireBody.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/UndefineTipsWin.h"
#include "tests/equiptips/EquipTipsFixture.h"
#include "tests/support/StandInWindows.h"
#include "tests/support/WireBody.h"

namespace {

using equiptipstest::kWeapon;

// Opens the tooltip on one item record and reads back the section texts, body height, buttons,
// sent frames and open windows. open() shows the window, hands it the worn attributes and then the
// item, which unidentified() makes. The window manager, models and notices are shared singletons,
// so a test that opens the window more than once closes it or resets them in between. The
// recommended values need no window.
class UndefineTips : public equiptipstest::EquipTipsTest {
protected:
    std::shared_ptr<UndefineTipsWin> open(std::shared_ptr<UserItem> item, int slotIndex = 5,
                                          TipsStatus status = TipsStatus::BagWin,
                                          const std::vector<TipsComparable::Attr>& worn = {}) {
        auto win = UIManager::instance().showWindowAs<UndefineTipsWin>(UndefineTipsWin::kWindowName);
        if (!win) return nullptr;
        // The worn attributes go in before setData, because the comparison is read right after
        // open() with no further call to draw it.
        if (!worn.empty()) win->setWearEquipAttrs(worn);
        win->setData(std::move(item), slotIndex, std::nullopt, status);
        return win;
    }
    static std::shared_ptr<UserItem> unidentified(int count = 1) {
        // 600 is the series, which the identify request must later carry as its 64-bit body.
        auto item = piece(kWeapon, 600);
        item->flag = 0;
        item->count = static_cast<std::uint16_t>(count);
        return item;
    }
};

TEST_F(UndefineTips, OwnedPieceShowsPlaceholdersAndAShorterBody) {
    // The worn value 8112 is 12 above the piece's own first attribute, so that row shows the bare
    // difference with the down arrow.
    auto win = open(unidentified(), 5, TipsStatus::BagWin, {{5, 8112}});
    ASSERT_TRUE(win);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(str(win->sectionText("Panel_addattrs", "wash_type" + std::to_string(i))), "[未知属性]");
        EXPECT_EQ(str(win->sectionText("Panel_addattrs", "wash_value" + std::to_string(i))), "??????");
    }
    for (int i = 4; i <= 6; ++i) EXPECT_FALSE(shown(win->sectionText("Panel_addattrs", "wash_type" + std::to_string(i))));
    EXPECT_FALSE(shown(win->sectionText("Panel_baseattr", "text_attr3"))) << "the weapon has two base attributes";
    auto com = win->sectionText("Panel_baseattr", "text_attr_com1");
    EXPECT_EQ(str(com), "12");
    EXPECT_EQ(com->getChildByName<engine::ImageView>("Image_1")->getRenderFile(), EquipTips::kDownArrow);
    EXPECT_FALSE(shown(win->sectionText("Panel_baseattr", "text_attr_add1")));
    EXPECT_FALSE(win->legendShown());

    auto scroll = win->seekWidgetByName<engine::ScrollView>("ScrollView_1");
    // The full layout is 81 + 10 + 30 + 162 + 330 = 613. One base row and three wash rows are
    // hidden, which takes off 4 * 27 = 108, and the 330 goes too, leaving 175. The body is never
    // lower than the scroll view, hence the maximum.
    const float layoutHeight = 3 * 27 + 10 + 30 + 6 * 27 + 330;
    const float expected = std::max(layoutHeight - 27 * 4 - 330, scroll->getContentSize().height);
    EXPECT_FLOAT_EQ(win->contentHeight(), expected);
    EXPECT_EQ(str(win->text("text_sale")), "1600");
    EXPECT_EQ(win->fightValue(), 9630) << "天罡剑's attributes by the valuation table";
}

TEST_F(UndefineTips, IdentifyChecksTheHeroLevelAndFixesTheInsertPosition) {
    struct Case {
        int heroLevel;
        int count;
        int slotIndex;
        std::optional<int> position;
    };
    // Level 210 just passes and 209 just fails. A single piece gives up its slot, so the insert
    // position is that slot, 5. A stack keeps its slot occupied, so the position is the next one:
    // three pieces in slot 5 give 6, two in slot 0 give 1.
    const std::vector<Case> cases = {
        {210, 3, 5, 6},
        {210, 1, 5, 5},
        {250, 2, 0, 1},
        {209, 1, 5, std::nullopt},
    };
    for (const auto& c : cases) {
        // These singletons outlive an iteration: the position 1 left by the third case would
        // otherwise still be there when the refused fourth expects none.
        EquipModel::instance().fini();
        ItemModel::instance().setInsertPos(std::nullopt);
        CenterNotice::clearAll();
        sendLevel(c.heroLevel);
        auto win = open(unidentified(c.count), c.slotIndex);
        ASSERT_TRUE(win);
        forget();
        win->onTestClick();
        std::vector<testsupport::SentFrame> identify;
        for (auto& f : capture->sent()) {
            if (f.sys == 7 && f.sub == 7) identify.push_back(f);
        }
        if (c.position) {
            ASSERT_EQ(identify.size(), 1u) << c.heroLevel;
            EXPECT_EQ(identify[0].body, testsupport::Body().i64(600).bytes());
            EXPECT_EQ(ItemModel::instance().insertPos(), c.position);
            EXPECT_FALSE(isOpen(UndefineTipsWin::kWindowName));
        } else {
            EXPECT_TRUE(identify.empty());
            EXPECT_EQ(ItemModel::instance().insertPos(), std::nullopt);
            EXPECT_EQ(notices(), std::vector<std::string>{"没达到鉴定等级"});
            EXPECT_TRUE(isOpen(UndefineTipsWin::kWindowName)) << "the window stays";
            // A refused identify leaves the window open, so the test closes it itself.
            UIManager::instance().hide_window(UndefineTipsWin::kWindowName);
        }
    }
}

TEST_F(UndefineTips, ButtonsOfTheContextAreNeverShownAndNoButtonHidesItsOwn) {
    auto win = open(unidentified());
    ASSERT_TRUE(win);
    auto panel = win->seekWidgetByName("btns_panel");
    // Counted after opening, so the window's own buttons are included and one added by the context
    // would raise the number.
    const auto before = panel->getChildren().size();
    win->addBtn("装备", [](const TipsClickArgs&) { return false; }, false, "btnZhuangBei");
    EXPECT_EQ(panel->getChildren().size(), before);
    EXPECT_TRUE(panel->isVisible());
    UIManager::instance().hide_window(UndefineTipsWin::kWindowName);

    auto link = open(unidentified(), 1, TipsStatus::NoButton);
    ASSERT_TRUE(link);
    EXPECT_FALSE(link->seekWidgetByName("btns_panel")->isVisible());
}

TEST_F(UndefineTips, SellOpensTheSaleWindowAndCloses) {
    testsupport::registerStandIn(winnames::equipSale);
    auto win = open(unidentified());
    ASSERT_TRUE(win);
    tap(*win, "sellBtn");
    EXPECT_TRUE(isOpen(winnames::equipSale));
    EXPECT_FALSE(isOpen(UndefineTipsWin::kWindowName));
}

TEST_F(UndefineTips, RecordLegendShowsItsStarsButCountsEveryAttribute) {
    auto item = unidentified();
    // One star out of three attributes: only the first legend row is shown, yet three marks are
    // drawn, 3 - 1 = 2 of them grey, and the fight value below adds all three attributes to the
    // base.
    item->legendStarNum = 1;
    item->legendAttrsNum = 3;
    item->legendAttr = {{5, Value(100), Value(100), 0}, {3, Value(1000), Value(1000), 0}, {7, Value(50), Value(50), 0}};
    auto win = open(item);
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->legendShown());
    EXPECT_EQ(str(win->sectionText("Panel_legend", "jinglian_value1")), "+100");
    EXPECT_FALSE(shown(win->sectionText("Panel_legend", "jinglian_value2")));
    EXPECT_EQ(win->legendMarks(), 3);
    EXPECT_EQ(win->greyLegendMarks(), 2);
    const auto& base = ItemConfig::getItemById(kWeapon)->staitcAttrs;
    const long long expected = ItemModel::countFightValue(base) + ItemModel::countFightValue(AttributeList{{5, 100}}) +
                               ItemModel::countFightValue(AttributeList{{3, 1000}}) +
                               ItemModel::countFightValue(AttributeList{{7, 50}});
    EXPECT_EQ(win->fightValue(), expected);
}

TEST_F(UndefineTips, RecommendedValuesAtTheirMaximum) {
    struct Case {
        int type;
        double maximum;
        std::string text;
    };
    // The type picks the format: 800 / 100 gives 8%, 0.05 * 100 gives 5%, and 812.7 loses its
    // fraction. A maximum of 0 still keeps the percent sign of its type.
    const std::vector<Case> cases = {
        {15, 800, "8%"},    // ten-thousandths
        {10, 0.05, "5%"},   // a fraction
        {5, 812.7, "812"},  // a plain amount, floored
        {25, 0, "0%"},
    };
    for (const auto& c : cases) EXPECT_EQ(UndefineTipsWin::recommendedValue(c.type, c.maximum), c.text) << c.type;
}

}  // namespace
