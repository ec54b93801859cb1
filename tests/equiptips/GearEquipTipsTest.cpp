// The gear tooltips "upstepEquipTips", "ChildEquipTips" and "ZhouYinEquipTips"
// over their shipped layout: the required grade as each member writes it and
// its red colour, the two attribute lines with their arrows, the marks, the
// stacking from the top, and the buttons that always close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/ReadableColour.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/tips/view/ChildEquipTips.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/UpstepEquipTips.h"
#include "gamecore/systems/tips/view/ZhouYinEquipTips.h"
#include "tests/equiptips/EquipTipsFixture.h"

namespace {

using equiptipstest::kWeapon;

// The warning red as the dark plate shows it: pure red shaded to read there.
engine::Color4B warningRed(const engine::Text& text) {
    // Takes the text itself because the contrast needed, and with it the shade, depends on the
    // font size. A fixed colour would fail once the layout changes a size.
    return engine::Color4B(readable::colourOn(engine::Color3B(255, 0, 0), engine::Color3B(38, 30, 26),
                                              readable::leastFor(text.getFontSize())));
}

// Shares the fixture with the other tips and resets the two models its windows draw on, so that a
// grade set by one test does not reach the next.
class GearTips : public equiptipstest::EquipTipsTest {
protected:
    void TearDown() override {
        BringUpModel::instance().fini();
        ZhouYinModel::instance().fini();
        EquipTipsTest::TearDown();
    }
    // Opens a window by the name its own class gives, so one helper serves the three members.
    template <class W>
    std::shared_ptr<W> show() {
        return UIManager::instance().showWindowAs<W>(W::kWindowName);
    }
};

// All three windows are open together and asked through their common base. The first rounds up in
// steps of five: 11 gives 3, 10 gives 2. The second counts four periods to an age, so age 2,
// period 3 is 4 + 3 = 7. The third writes the number unchanged.
TEST_F(GearTips, EachMemberWritesTheRequiredGradeItsOwnWay) {
    auto zhouyin = show<ZhouYinEquipTips>();
    auto child = show<ChildEquipTips>();
    auto upstep = show<UpstepEquipTips>();
    ASSERT_TRUE(zhouyin && child && upstep);
    struct Case {
        GearEquipTips* win;
        int required;
        std::string text;
    };
    const std::vector<Case> cases = {
        {zhouyin.get(), 11, "3阶"}, {zhouyin.get(), 10, "2阶"}, {zhouyin.get(), 1, "1阶"},
        {child.get(), 37, "7级"},   // age 2, period 3 of the blessing table
        {child.get(), 900, "1级"},  // no blessing stage of that grade: age 1, period 1
        {upstep.get(), 7, "7阶"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.win->gradeText(c.required), c.text) << c.win->windowName();
}

// The colour compares the full grades, not the steps shown. 209 also rounds up to step 42, so
// comparing steps would already count it as reached. An unknown grade is treated as not reached.
TEST_F(GearTips, GradeTurnsRedWhileTheOwnerGradeIsUnknownOrLower) {
    // The weapon template requires 210 in its first condition: ⌈210 / 5⌉ = 42.
    struct Case {
        std::optional<int> grade;
        bool red;
    };
    for (const auto& c : std::vector<Case>{{std::nullopt, true}, {209, true}, {210, false}, {300, false}}) {
        ZhouYinModel::instance().setCurZhouYinGrade(c.grade);
        auto win = show<ZhouYinEquipTips>();
        ASSERT_TRUE(win);
        win->setDataByItemId(kWeapon);
        EXPECT_EQ(str(win->text("text_dengjie")), "42阶");
        const auto grade = win->text("text_dengjie");
        // Both directions are tested with one comparison: the colour must equal the warning red
        // exactly when the case says so. The -1 serves the failure message alone.
        EXPECT_EQ(grade->getTextColor() == warningRed(*grade), c.red) << c.grade.value_or(-1);
        UIManager::instance().hide_window(ZhouYinEquipTips::kWindowName);
    }
}

TEST_F(GearTips, TwoAttributeLinesWithArrowsAgainstTheWornPiece) {
    auto win = show<UpstepEquipTips>();
    ASSERT_TRUE(win);
    // Attack differs by 8100 - 8120 = -20, shown as 20 with the down arrow. Type 3 is not on the
    // weapon and must not produce a line.
    win->setWearEquipAttrs({{5, 8120}, {3, 99}});
    win->setData(piece(kWeapon), 1, std::nullopt, TipsStatus::BagWin);
    EXPECT_EQ(str(win->text("text_attr1")), "攻击               +8100");
    EXPECT_TRUE(win->text("text_attr2")->isVisible());
    EXPECT_TRUE(win->arrow(1)->isVisible());
    EXPECT_EQ(win->arrow(1)->getRenderFile(), EquipTips::kDownArrow);
    EXPECT_EQ(str(win->arrowNumber(1)), "20");
    EXPECT_FALSE(win->arrow(2)->isVisible()) << "the worn piece has no armour break";
    // 天罡剑's 8100 of type 5 and 225 of type 13, at 1.05 and 5 a point.
    EXPECT_EQ(str(win->text("text_fight_value")), "9630");
    EXPECT_FALSE(win->text("text_addvalue")->isVisible());
    EXPECT_FALSE(win->putOnTapShown());
}

TEST_F(GearTips, BindMarkOnlyForABoundRecordAndTheWornMarkOnRequest) {
    for (const auto& [flag, bound] : std::vector<std::pair<int, bool>>{{9, true}, {8, false}, {1, true}}) {
        auto win = show<ChildEquipTips>();
        ASSERT_TRUE(win);
        auto item = piece(kWeapon);
        item->flag = static_cast<std::uint8_t>(flag);
        win->setData(item, 1, std::nullopt, TipsStatus::BagWin);
        EXPECT_EQ(win->bindMarkShown(), bound) << flag;
        UIManager::instance().hide_window(ChildEquipTips::kWindowName);
    }
    auto byId = show<ChildEquipTips>();
    ASSERT_TRUE(byId);
    // Opened by template id there is no record and so no flag to read, which leaves the bind mark
    // off.
    byId->setDataByItemId(kWeapon);
    EXPECT_FALSE(byId->bindMarkShown());
    // The worn mark is switched on by the caller here; the tip does not look the piece up in the
    // equipment list.
    byId->showPutOnTap();
    EXPECT_TRUE(byId->putOnTapShown());
}

// Panels are placed by their upper edge, measured from the bottom of the window: the top panel at
// the full height h, the next one lower by the top panel's height s. The window is centred in a
// height of 640, so an h of 400 would put it at 120.
TEST_F(GearTips, PanelsStackFromTheTopAndTheWindowIsCentred) {
    auto win = show<UpstepEquipTips>();
    ASSERT_TRUE(win);
    win->setDataByItemId(kWeapon);
    const float h = win->totalHeight();
    EXPECT_FLOAT_EQ(win->seekWidgetByName("Panel_1")->getContentSize().height, h);
    EXPECT_FLOAT_EQ(win->view->getPosition().y, (640 - h) / 2);
    EXPECT_FLOAT_EQ(win->seekWidgetByName("Panel_top")->getPosition().y, h);
    const float s = win->seekWidgetByName("Panel_top")->getContentSize().height;
    EXPECT_FLOAT_EQ(win->seekWidgetByName("Panel_baseattr")->getPosition().y, h - s);
    EXPECT_GT(win->seekWidgetByName("Panel_baseattr")->getPosition().y,
              win->seekWidgetByName("Panel_sale")->getPosition().y);
}

// The first button asks for all that these windows leave out: it returns true to stay open, wants
// a red dot and brings a name. None of the three may have an effect, while the action itself must
// still run once with the record.
TEST_F(GearTips, EveryClickClosesEvenWhenTheActionAsksToStay) {
    auto win = show<ZhouYinEquipTips>();
    ASSERT_TRUE(win);
    win->setData(piece(kWeapon, 31), 1, std::nullopt, TipsStatus::BagWin);
    std::vector<std::int64_t> clicked;
    win->addBtn("穿上", [&](const TipsClickArgs& a) { clicked.push_back(a.record->series); return true; }, true,
                "ignored");
    win->addBtn("出售", [](const TipsClickArgs&) { return false; }, false, "");
    ASSERT_EQ(win->buttons().size(), 2u);
    EXPECT_FLOAT_EQ(win->buttons()[1]->getPosition().y, -55);
    EXPECT_FALSE(win->buttons()[0]->getChildByName("Image_1")->isVisible()) << "no red dot in these windows";
    EXPECT_NE(win->buttons()[0]->getName(), "ignored");
    tap(*win->buttons()[0]);
    EXPECT_EQ(clicked, std::vector<std::int64_t>{31});
    EXPECT_FALSE(isOpen(ZhouYinEquipTips::kWindowName));
}

}  // namespace
