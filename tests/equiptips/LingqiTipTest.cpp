// The guardian-gear tooltip "LingqiTip" over its shipped layout and the two
// guardian templates of our item page: the skipped types, percent forms, the
// raw comparison, the expiry section and the buttons that stack upwards and
// always close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "common/utils/Utils.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/LingqiTip.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "tests/equiptips/EquipTipsFixture.h"

namespace {

// 2500: attack 3000, type 32, crit rate (10) 0.05, type 41, type 15 at 125
// ten-thousandths, then life 500, defence 100, crit 50 and dodge 20 (nine
// listed, seven after the skipped two: one more than the rows); 2501: crit
// rate 0.12 and attack 2000.
constexpr int kGuardian = 2500;
// Has its crit rate first, so the compared fraction stands in row 1.
constexpr int kGuardian2 = 2501;

// Sets the server time back to 0 afterwards, because the expiry test moves it in a model shared by
// all tests.
class LingqiTipWin : public equiptipstest::EquipTipsTest {
protected:
    void TearDown() override {
        GameModel::instance().setServerTime(0);
        EquipTipsTest::TearDown();
    }
    // Opens the tip for an owned record or, with a null record and an id, for a bare template. As
    // in the other tips the worn list goes in before setData.
    std::shared_ptr<LingqiTip> open(std::shared_ptr<UserItem> item, std::optional<int> id = std::nullopt,
                                    const std::vector<TipsComparable::Attr>& worn = {}) {
        auto win = UIManager::instance().showWindowAs<LingqiTip>(LingqiTip::kWindowName);
        if (!win) return nullptr;
        if (!worn.empty()) win->setWearEquipAttrs(worn);
        win->setData(std::move(item), 1, id, TipsStatus::BagWin);
        return win;
    }
};

TEST_F(LingqiTipWin, SkipsTheHiddenTypesAndWritesPercentForms) {
    auto win = open(nullptr, kGuardian);
    ASSERT_TRUE(win);
    struct Row {
        int row;
        std::string value;
    };
    // Rows close up over the skipped types, so crit rate moves to row 2 and type 15 to row 3. The
    // two percent forms start from different units: 0.05 is a fraction and gives 5%, while 125
    // ten-thousandths give 1.25%. Six rows are filled and dodge, the seventh attribute, is
    // dropped.
    const std::vector<Row> rows = {{1, "+3000"}, {2, "+5%"}, {3, "+1.25%"}, {4, "+500"}, {5, "+100"}, {6, "+50"}};
    for (const auto& r : rows) {
        EXPECT_TRUE(win->rowShown(r.row)) << r.row;
        // The texts carry the same names in each row, so the row number has to select the row
        // before the name is looked up.
        EXPECT_EQ(str(win->rowText(r.row, "text_attr1_value")), r.value) << r.row;
        EXPECT_FALSE(shown(win->rowText(r.row, "text_attr_add1")));
    }
    EXPECT_EQ(str(win->rowText(1, "text_attr1")), "攻击");
    EXPECT_EQ(str(win->rowText(6, "text_attr1")), tipstext::attrName(9)) << "the seventh attribute has no row";
    EXPECT_EQ(str(win->text("text_level")), "1级");
    EXPECT_EQ(str(win->text("text_position")), "灵器:");
    // 守护灵玉's attributes by the valuation table (types 32 and 41 count nothing).
    EXPECT_EQ(str(win->text("text_fight_value")), "3980");
    EXPECT_FALSE(win->seekWidgetByName("timePanel")->isVisible()) << "opened by id: no expiry";
    EXPECT_EQ(win->sectionText("descPanel"), "道具说明守护之力随时间消散") << "the table's markup is read, not shown";
}

// The value is written as +12% but the difference stays in the raw unit, 0.02 and not 2%. In
// binary floating point 0.12 - 0.1 is not exactly 0.02; writing it with fourteen digits removes
// the error, which would otherwise appear in the text.
TEST_F(LingqiTipWin, ComparesRawValuesAtFourteenDigits) {
    struct Case {
        double worn;
        bool shows;
        std::string number;
        std::string arrow;
    };
    const std::vector<Case> cases = {
        {0.1, true, "0.02", EquipTips::kUpArrow},
        {0.2, true, "0.08", EquipTips::kDownArrow},
        {0.12, false, "", ""},
    };
    for (const auto& c : cases) {
        auto win = open(nullptr, kGuardian2, {{10, c.worn}});
        ASSERT_TRUE(win);
        EXPECT_EQ(str(win->rowText(1, "text_attr1_value")), "+12%");
        auto com = win->rowText(1, "text_attr_com1");
        EXPECT_EQ(shown(com), c.shows) << c.worn;
        if (c.shows) {
            EXPECT_EQ(str(com), c.number);
            EXPECT_EQ(com->getChildByName<engine::ImageView>("Image_1")->getRenderFile(), c.arrow);
        }
        EXPECT_FALSE(shown(win->rowText(2, "text_attr_com1"))) << "the worn piece lacks attack";
        UIManager::instance().hide_window(LingqiTip::kWindowName);
    }
}

TEST_F(LingqiTipWin, ExpirySectionForAnOwnedPieceWithADeadline) {
    // Set before the tip is opened, since the deadline is judged against this clock.
    GameModel::instance().setServerTime(5000);
    struct Case {
        std::uint32_t deadline;
        bool shown;
        std::string text;
    };
    // Zero means no deadline and hides the section. A deadline equal to the current time already
    // counts as expired, and a later one is written as a date. That date comes from the same
    // helper in the expected text, so the test does not depend on the local format.
    const std::vector<Case> cases = {
        {0, false, ""},
        {4000, true, "到期时间已过期"},
        {5000, true, "到期时间已过期"},
        {90000, true, "到期时间" + Utils::format_time_to_date(90000)},
    };
    for (const auto& c : cases) {
        auto item = piece(kGuardian);
        item->deadline = c.deadline;
        auto win = open(item);
        ASSERT_TRUE(win);
        EXPECT_EQ(win->seekWidgetByName("timePanel")->isVisible(), c.shown) << c.deadline;
        EXPECT_EQ(win->sectionText("timePanel"), c.text) << c.deadline;
        UIManager::instance().hide_window(LingqiTip::kWindowName);
    }
}

// Unlike the equipment tip, this one places each further button 55 higher.
TEST_F(LingqiTipWin, ButtonsStackUpwardAndEveryClickCloses) {
    auto win = open(piece(kGuardian, 12));
    ASSERT_TRUE(win);
    std::vector<std::int64_t> clicked;
    // All three actions ask to stay, want a red dot and bring the same name. Tapping the third
    // shows that a button further up still receives the record and closes the window.
    for (const char* label : {"装备", "出售", "续费"}) {
        win->addBtn(label, [&](const TipsClickArgs& a) { clicked.push_back(a.record->series); return true; }, true,
                    "btnZhuangBei");
    }
    std::vector<float> ys;
    for (const auto& b : win->buttons()) ys.push_back(b->getPosition().y);
    EXPECT_EQ(ys, (std::vector<float>{0, 55, 110}));
    EXPECT_NE(win->buttons()[0]->getName(), "btnZhuangBei") << "these buttons carry no names";
    tap(*win->buttons()[2]);
    EXPECT_EQ(clicked, std::vector<std::int64_t>{12});
    EXPECT_FALSE(isOpen(LingqiTip::kWindowName)) << "closes also when the action asks to stay";
}

}  // namespace
