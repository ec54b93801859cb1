// The suit bonus window: the strengthen and gem suit levels of a worn list,
// the next level's requirement and increases, the go-to button for the
// hero's own list only, and a second data call on the open window.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/equip/view/EquipSuitWin.h"
#include "tests/equipgems/GemTest.h"

namespace gemtest {
namespace {

// Tests hand a worn list to setStrongSuitData() or setGemSuitData() on one open window and read
// the result back by widget name. The current side shows the last row of the suit table whose
// demand is met, the next side the row after it, and the counter how many pieces or gems already
// meet that next row. The expected numbers come from the shipped suit tables, so a change of those
// tables changes them too. Ownership of the list decides on the go-to button, which leads to the
// growth window.
class SuitWin : public GemTest {
protected:
    // Uses EXPECT because an ASSERT macro returns void and cannot stand in a function with a
    // result. The callers therefore check for null again before they use the window.
    std::shared_ptr<EquipSuitWin> open() {
        auto win = EquipSuitWin::show();
        EXPECT_NE(win, nullptr);
        return win;
    }
    static std::string text(const EquipSuitWin& win, const char* name) {
        auto t = win.seekWidgetByName<engine::Text>(name);
        return t ? t->getString() : "<none>";
    }
    // The attribute rows use the same widget names, so the search starts inside the row's own
    // panel: row 2 looks in "Panel_attr2" only.
    static std::string attr(const EquipSuitWin& win, int row, const char* name) {
        auto panel = win.seekWidgetByName("Panel_attr" + std::to_string(row));
        if (!panel) return "<none>";
        auto t = std::dynamic_pointer_cast<engine::Text>(panel->seekWidgetByName(name));
        return t ? t->getString() : "<none>";
    }
    // Ten pieces of slot types 1 to 10 at the strengthen levels.
    static EquipSuitWin::Worn strengthened(const std::vector<int>& levels) {
        EquipSuitWin::Worn out;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Index i gives series i + 1 and the template of slot type i + 1. Nine levels
            // therefore leave slot type 10 bare, which is how the incomplete suit is made.
            out.push_back(piece(static_cast<std::int64_t>(i) + 1, kSlotTemplates[i % 10], levels[i]));
        }
        return out;
    }
};

// Row n asks for ten pieces at 10 * n or above, so the weakest piece decides. With 35 to 39 the
// weakest is 35: rows 1 to 3 are met, row 4 is next, and no piece counts towards its 40. The life
// increase is the next row minus the current one.
TEST_F(SuitWin, StrengthenSuitLevelsAndTheNextRow) {
    struct Case {
        std::vector<int> levels;
        const char* cur;
        const char* next;
        const char* tips;
        const char* count;
        const char* hpNow;
        const char* hpAdd;
    };
    const Case cases[] = {
        // Ten pieces at 35 to 39: level 3; row 4 is next, nobody at 40 yet.
        {{35, 36, 37, 38, 39, 35, 36, 37, 38, 39},
         "全身强化+30",
         "全身强化+40",
         "已强化40级以上装备:",
         "0",
         "+7800",
         "5140"},
        // Nine pieces, however high: no suit; row 1 is next with nine at 10 or above.
        {{100, 100, 100, 100, 100, 100, 100, 100, 100}, "无", "全身强化+10", "已强化10级以上装备:", "9", "+0", "340"},
        // One piece below 10 stops at row 1, whatever the others reach.
        {{9, 90, 90, 90, 90, 90, 90, 90, 90, 90}, "无", "全身强化+10", "已强化10级以上装备:", "9", "+0", "340"},
        // Rows after the first unmet one are not looked at.
        {{20, 20, 20, 20, 20, 20, 20, 20, 20, 19},
         "全身强化+10",
         "全身强化+20",
         "已强化20级以上装备:",
         "9",
         "+340",
         "3260"},
        // At the top the next side repeats the last row with no increase.
        {{180, 180, 180, 180, 180, 180, 180, 180, 180, 180},
         "全身强化+180",
         "全身强化+180",
         "已强化180级以上装备:",
         "10",
         "+372500",
         "0"},
    };
    auto win = open();
    ASSERT_NE(win, nullptr);
    for (const auto& c : cases) {
        // The same window serves all cases, so each call has to overwrite what the case before it
        // left in the widgets.
        win->setStrongSuitData(strengthened(c.levels));
        EXPECT_EQ(text(*win, "text_cur"), c.cur) << c.cur << " " << c.count;
        EXPECT_EQ(text(*win, "text_next"), c.next) << c.cur;
        EXPECT_EQ(text(*win, "text_next_tips"), c.tips) << c.cur;
        EXPECT_EQ(text(*win, "text_cur_value"), c.count) << c.cur;
        EXPECT_EQ(text(*win, "text_taget_value"), "/10");
        EXPECT_EQ(attr(*win, 1, "text_attr_text"), "生命");
        EXPECT_EQ(attr(*win, 1, "text_attr_value"), c.hpNow) << c.cur;
        EXPECT_EQ(attr(*win, 1, "text_add_attr_value"), c.hpAdd) << c.cur;
    }
}

TEST_F(SuitWin, TheLevelThreeSideShowsRowFoursIncreasesAndCombatPower) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    win->setStrongSuitData(strengthened({35, 36, 37, 38, 39, 35, 36, 37, 38, 39}));
    const auto& rows = EquipConfig::getStrongSuitConf();
    // Guards the indexes below. Suit level n is at index n - 1, so level 3 is rows[2] and the next
    // one rows[3].
    ASSERT_EQ(rows.size(), 18u);
    const long long now = ItemModel::countFightValue(rows[2].attrs);
    const long long next = ItemModel::countFightValue(rows[3].attrs);
    EXPECT_EQ(text(*win, "text_fightvalue"), "+" + std::to_string(now));
    EXPECT_EQ(text(*win, "text_next_fightvalue"), "+" + std::to_string(next));
    EXPECT_EQ(text(*win, "text_add_fightvalue"), std::to_string(next - now));
    const char* names[] = {"生命", "攻击", "防御"};
    const char* values[] = {"+7800", "+850", "+70"};
    const char* nexts[] = {"+12940", "+1400", "+106"};
    // Next minus current: 12940 - 7800 = 5140, 1400 - 850 = 550, 106 - 70 = 36. The increases are
    // shown without a plus sign, unlike the totals.
    const char* adds[] = {"5140", "550", "36"};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(attr(*win, i, "text_attr_text"), names[i - 1]);
        EXPECT_EQ(attr(*win, i, "text_attr_value"), values[i - 1]);
        EXPECT_EQ(attr(*win, i, "text_next_atrr_value"), nexts[i - 1]);
        EXPECT_EQ(attr(*win, i, "text_add_attr_value"), adds[i - 1]);
    }
}

// The counter takes gems at or above the level the next row asks for. In the last case thirty gems
// reach level 1, so that row is met. The next row wants level 2, which the ten attack gems (level
// 5) and ten defence gems (level 2) reach but the ten life gems (level 1) do not, so it shows 20.
TEST_F(SuitWin, GemSuitCountsHolesOneToThreeOnlyAndHigherGemsCount) {
    struct Case {
        std::vector<std::uint16_t> holes;  // the same holes on each of ten pieces
        const char* cur;
        const char* count;
    };
    const Case cases[] = {
        {{0, 0, 0, kAttackGem + 4}, "无", "0"},                 // the prism hole never counts
        {{kAttackGem, 0, 0, kPrismGem}, "10个一级宝石", "10"},  // 10 of 20 for row 2
        {{kAttackGem + 4, kDefenseGem + 1, kLifeGem, kPrismGem + 4}, "30个一级宝石", "20"},  // 20 at level 2 or above
    };
    auto win = open();
    ASSERT_NE(win, nullptr);
    for (const auto& c : cases) {
        EquipSuitWin::Worn list;
        for (int i = 0; i < 10; ++i) {
            auto p = piece(i + 1, kSlotTemplates[i], 30);
            p->holes = c.holes;
            list.push_back(p);
        }
        win->setGemSuitData(list);
        EXPECT_EQ(text(*win, "text_cur"), c.cur) << c.cur;
        EXPECT_EQ(text(*win, "text_cur_value"), c.count) << c.cur;
    }
    // Checked after the loop, so these texts belong to the last case.
    EXPECT_EQ(text(*win, "text_next_tips"), "已镶嵌2级以上宝石:");
    EXPECT_EQ(text(*win, "text_taget_value"), "/30");
}

TEST_F(SuitWin, TheGoToButtonShowsOnlyForTheHerosOwnWornList) {
    player();
    model().setEquiInfo({piece(1, kWeapon, 10), piece(2, kClothes, 10)});
    auto win = open();
    ASSERT_NE(win, nullptr);
    auto go = win->seekWidgetByName<engine::Button>("Button_1");
    ASSERT_NE(go, nullptr);

    win->setStrongSuitData(model().getEquiInfo());
    EXPECT_TRUE(go->isVisible());
    // New records with the same series, templates and levels as the hero's. Equal content must not
    // be enough to count as the hero's own list.
    EquipSuitWin::Worn other = {piece(1, kWeapon, 10), piece(2, kClothes, 10)};
    win->setStrongSuitData(other);
    EXPECT_FALSE(go->isVisible()) << "another player's pieces, alike as they are";
    win->setGemSuitData(other);
    EXPECT_FALSE(go->isVisible());
    // Now both lists are empty. That must not make the foreign one pass as the hero's either.
    model().getEquiInfo().clear();
    win->setStrongSuitData(EquipSuitWin::Worn{});
    EXPECT_FALSE(go->isVisible()) << "an empty list of someone else";
}

TEST_F(SuitWin, GoingToTheGrowthWindowHidesTheSuitWindowOnlyWhenItOpened) {
    player();
    model().setEquiInfo({piece(1, kWeapon, 10)});
    auto win = open();
    ASSERT_NE(win, nullptr);
    win->setStrongSuitData(model().getEquiInfo());
    // The hero wears a piece, so the growth window opens, on tab 1 for the strengthen suit, and
    // the suit window goes away.
    win->onGotoClick();
    auto base = EquipBaseWin::find();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->selectedTabId(), 1);
    EXPECT_EQ(UIManager::instance().find_window(EquipSuitWin::kWindowName), nullptr);

    UIManager::instance().reset();
    model().getEquiInfo().clear();
    // The reset above took the first window off the manager, but this pointer still held it, so it
    // is replaced before further use.
    win = open();
    win->setGemSuitData(model().getEquiInfo());
    // With nothing worn the growth window does not open. The hero gets a notice, and the suit
    // window must stay or the click would leave an empty screen.
    win->onGotoClick();
    EXPECT_EQ(lastNotice(), "请先穿上装备");
    EXPECT_EQ(EquipBaseWin::find(), nullptr);
    EXPECT_NE(UIManager::instance().find_window(EquipSuitWin::kWindowName), nullptr) << "the suit window stays";
}

TEST_F(SuitWin, ASecondDataCallReplacesEveryText) {
    player();
    auto win = open();
    ASSERT_NE(win, nullptr);
    win->setStrongSuitData(strengthened({35, 36, 37, 38, 39, 35, 36, 37, 38, 39}));
    EXPECT_EQ(text(*win, "text_title"), "强化套装加成");
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("Button_1")->getTitleText(), "强化");

    EquipSuitWin::Worn gems;
    for (int i = 0; i < 10; ++i) {
        auto p = piece(i + 1, kSlotTemplates[i], 30);
        // One level 1 gem on each of ten pieces makes 10 gems: row 1 is met exactly, and row 2
        // wants 20 of the same level, hence 10 and "/20" below.
        p->holes = {kAttackGem, 0, 0, 0};
        gems.push_back(p);
    }
    // Switches the open window from one suit kind to the other, so the title, button and counter
    // texts must all change along with the numbers.
    win->setGemSuitData(gems);
    EXPECT_EQ(win->kind(), EquipSuitWin::kGemSuit);
    EXPECT_EQ(text(*win, "text_title"), "镶嵌套装加成");
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("Button_1")->getTitleText(), "镶嵌");
    EXPECT_EQ(text(*win, "text_cur"), "10个一级宝石");
    EXPECT_EQ(text(*win, "text_next"), "20个一级宝石");
    EXPECT_EQ(text(*win, "text_next_tips"), "已镶嵌1级以上宝石:");
    EXPECT_EQ(text(*win, "text_cur_value"), "10");
    EXPECT_EQ(text(*win, "text_taget_value"), "/20");
    // The gem suit rows 1 and 2 give 400 and 670 of type 3 first.
    EXPECT_EQ(attr(*win, 1, "text_attr_value"), "+400");
    EXPECT_EQ(attr(*win, 1, "text_next_atrr_value"), "+670");
}

}  // namespace
}  // namespace gemtest
