// The sect windows on their layouts, driven by taps: the tabs, the member
// rows (a second tap on the selected row opens the member actions, never on
// the hero's row), the tools by job, the online texts, the list's paging
// and selection, and the founding checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/guild/view/GuildDoorWins.h"
#include "gamecore/systems/guild/view/GuildWin.h"
#include "tests/guild/GuildFixture.h"
#include "tests/support/Tap.h"

namespace {

using namespace guildtest;
using testsupport::tap;

// Fixture for the window tests. The sect data goes in through the inherited fixture as messages,
// and the tests then drive the real widgets by name, so the widget names of the layouts are part
// of what is checked.
class GuildWindows : public GuildInScene {
protected:
    // Looks for the exact text anywhere in the list of notices, not only at its end, so a negative
    // check has to come before the step that shows that text.
    static bool shown(const std::string& text) {
        const auto& all = CenterNotice::shown();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    static bool isOpen(const char* name) { return UIManager::instance().find_window(name) != nullptr; }
    // Feeds the sect and its five members before the window is shown, then refreshes both lists by
    // hand. The hero's job is the only variable; the other four members hold jobs 4, 3, 2 and 1.
    std::shared_ptr<GuildWin> openGuildWin(int heroJob) {
        info(77);
        members({{kHeroId, heroJob}, {2, 4}, {3, 3}, {4, 2}, {5, 1}});
        auto win = UIManager::instance().showWindowAs<GuildWin>(GuildWin::kWindowName);
        win->updateList();
        win->updateMemberList();
        return win;
    }
};

TEST_F(GuildWindows, TheTabsSwitchPagesAndTheCurrentTabAgainDoesNothing) {
    auto win = openGuildWin(5);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->currentTab(), 1);
    tap(*win->seekWidgetByName("tag_2"));
    EXPECT_EQ(win->currentTab(), 2);
    EXPECT_TRUE(win->seekWidgetByName("Panel_2")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("Panel_1")->isVisible());
    // Tapping the current tab must leave the page as it is and not toggle it.
    tap(*win->seekWidgetByName("tag_2"));
    EXPECT_EQ(win->currentTab(), 2);
    tap(*win->seekWidgetByName("tag_5"));
    EXPECT_EQ(win->currentTab(), 2) << "the territory war is not open yet";
}

TEST_F(GuildWindows, ASecondTapOnTheSelectedRowOpensTheActionsButNotOnTheHerosRow) {
    auto win = openGuildWin(5);
    const auto& table = win->table(1);
    ASSERT_NE(table->rowAt(0), nullptr);
    // With job 5 the hero is in row 0. Two taps are needed to prove the exception, because on any
    // other row the first tap would only select and the second would open the panel.
    tap(*table->rowAt(0));
    tap(*table->rowAt(0));
    EXPECT_FALSE(isOpen("guildMemberBtnPanel")) << "the hero's own row";
    // Row 0 is still the selected one here, so this tap only moves the selection to row 1; the
    // next tap on the same row opens the panel.
    tap(*table->rowAt(1));
    EXPECT_FALSE(isOpen("guildMemberBtnPanel")) << "the first tap selects";
    tap(*table->rowAt(1));
    EXPECT_TRUE(isOpen("guildMemberBtnPanel"));
    // A rebuild keeps the selection: one tap opens it again.
    UIManager::instance().hide_window("guildMemberBtnPanel");
    // The row is asked for again through the table after the rebuild and no row pointer is kept
    // across it. One tap is enough because row 1 is still selected.
    win->updateList();
    tap(*table->rowAt(1));
    EXPECT_TRUE(isOpen("guildMemberBtnPanel"));
}

TEST_F(GuildWindows, TheToolsFollowTheJob) {
    struct Case {
        int job;
        std::vector<const char*> visible;
    };
    // Every tool the cases know. The loop goes over this list and not over the visible ones, so a
    // tool that should be hidden but shows fails as well.
    const std::vector<const char*> all = {"donateBtn", "managerJobBtn", "editNotice", "editGuildNameBtn",
                                          "mailBtn",   "switchCampBtn", "backBtn"};
    for (const Case& c : {Case{5, all},
                          Case{4, {"donateBtn", "managerJobBtn", "editNotice", "mailBtn", "switchCampBtn", "backBtn"}},
                          Case{3, {"donateBtn", "mailBtn", "backBtn"}}, Case{2, {"donateBtn", "backBtn"}},
                          Case{1, {"donateBtn", "backBtn"}}}) {
        SCOPED_TRACE(c.job);
        auto win = openGuildWin(c.job);
        for (const char* tool : all) {
            // The string_view makes find compare characters; two plain const char pointers would
            // be compared by address.
            const bool expected = std::find(c.visible.begin(), c.visible.end(), std::string_view(tool)) != c.visible.end();
            EXPECT_EQ(win->seekWidgetByName(tool)->isVisible(), expected) << tool;
        }
        // The apply list has its own rule, a threshold: shown for jobs 3, 4 and 5, hidden for 1
        // and 2.
        EXPECT_EQ(win->seekWidgetByName("applyListBtn")->isVisible(), c.job >= 3);
        // Hidden at the end of each case, so the next openGuildWin shows the window again for the
        // next job.
        UIManager::instance().hide_window(GuildWin::kWindowName);
    }
}

TEST_F(GuildWindows, RowsAreMadeOnDemandAndReused) {
    info(77);
    std::vector<std::tuple<std::int32_t, int>> many;
    Body b;
    // The first number must match the number of members the loop below appends.
    b.i32(60).i32(0);
    for (int i = 0; i < 60; ++i) member(b, 1000 + i, 1, "弟子" + std::to_string(i));
    send(2, b);
    auto win = UIManager::instance().showWindowAs<GuildWin>(GuildWin::kWindowName);
    win->updateList();
    const auto& table = win->table(1);
    const std::size_t made = table->madeRows();
    // Far below the 60 members, so making one row for each member would fail here.
    EXPECT_LT(made, 20u) << "only the rows in sight";
    table->scrollToRow(50);
    ASSERT_NE(table->rowAt(50), nullptr);
    // The expected name is read from the model at the same index, so the check does not depend on
    // the order in which the members were sent.
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(table->rowAt(50), "name")->getString(),
              model().getMemberListData()[50].memberName)
        << "a reused row is filled for its new index";
    // Compared with the count from before the scroll: a jump by 50 rows may add two at most.
    EXPECT_LE(table->madeRows(), made + 2) << "rows scrolled out are reused";
}

TEST_F(GuildWindows, OnlineTexts) {
    // The argument is in seconds. 59 * 60 = 3540 is still below an hour and gives no number; 90000
    // = 86400 + 3600 gives one day and one hour.
    EXPECT_EQ(GuildWin::onlineText(0), "在线");
    EXPECT_EQ(GuildWin::onlineText(59 * 60), "刚刚");
    EXPECT_EQ(GuildWin::onlineText(3600), "1小时");
    EXPECT_EQ(GuildWin::onlineText(90000), "1天1小时");
}

// Each tap on okBtn stops at the first check that fails: empty name, then refused name, then
// missing camp. The test mends one fault at a time to reach the next check.
TEST_F(GuildWindows, TheFoundingChecksInOrder) {
    auto win = UIManager::instance().showWindowAs<GuildCreateWin>(GuildCreateWin::kWindowName);
    ASSERT_NE(win, nullptr);
    capture->clearSent();
    tap(*win->seekWidgetByName("okBtn"));
    EXPECT_TRUE(shown("请输入仙宗名字"));
    EXPECT_FALSE(shown("请选择阵营")) << "only the first failure";
    // The name ends in a four-byte UTF-8 character written as escapes, which the name check
    // refuses. The camp is still missing at this point, so the name is judged first.
    win->seekWidgetByName<engine::TextField>("nameInput")->setString("剑\xF0\x9F\x98\x80");
    tap(*win->seekWidgetByName("okBtn"));
    EXPECT_TRUE(shown("名字重复或含有非法字符"));
    win->seekWidgetByName<engine::TextField>("nameInput")->setString("凌霄");
    tap(*win->seekWidgetByName("okBtn"));
    EXPECT_TRUE(shown("请选择阵营"));
    EXPECT_TRUE(capture->sentOf(10, 4).empty());
    tap(*win->seekWidgetByName("option_2"));
    tap(*win->seekWidgetByName("option_1"));
    tap(*win->seekWidgetByName("camp_2"));
    tap(*win->seekWidgetByName("okBtn"));
    settle();
    const auto sent = capture->sentOf(10, 4);
    // okBtn was tapped four times, yet one message is expected: the three refused taps sent
    // nothing.
    ASSERT_EQ(sent.size(), 1u);
    // Compared byte for byte, so a changed width or order of the fields fails too. The second
    // string was never entered in this test; it is what goes out when the player leaves that text
    // alone.
    EXPECT_EQ(sent[0].body, (Body().i16(0).i8(1).i8(2).str("凌霄").str("无仙宗，不兄弟").i8(2).bytes()));
}

TEST_F(GuildWindows, TheListKeepsItsSelectionAcrossPagesAndAppliesToIt) {
    auto win = UIManager::instance().showWindowAs<GuildListWin>(GuildListWin::kWindowName);
    ASSERT_NE(win, nullptr);
    // Sends one page of the list: page number, a total of 2 pages, the row count, then the rows. A
    // row is given as id, camp and full; a full sect has 40 of 40 members, another 5 of 40. The
    // fields are read back in sequence, so their order and widths must stay as they are.
    auto page = [&](int n, std::vector<std::tuple<std::int32_t, int, int>> rows) {
        Body b;
        b.i16(static_cast<std::int16_t>(n)).i16(2).i16(static_cast<std::int16_t>(rows.size()));
        for (auto [id, camp, full] : rows) {
            b.str("宗" + std::to_string(id)).i32(id).i8(3).i16(static_cast<std::int16_t>(full ? 40 : 5)).i16(40)
                .str("主").str("宣言" + std::to_string(id)).i8(0).u8(1).i32(0).i8(static_cast<std::int8_t>(camp));
        }
        send(3, b);
    };
    page(1, {{11, 0, 0}, {12, 7, 1}});
    ASSERT_EQ(win->list()->getItems().size(), 2u);
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(win->list()->getItems()[0].get(), "camp")->getString(), "无");
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(win->list()->getItems()[1].get(), "camp")->getString(), "魔");
    // The full sect is tapped first to see the button disabled; the tap on the other row then
    // moves the selection to id 11.
    tap(*win->list()->getItems()[1]);
    EXPECT_FALSE(win->seekWidgetByName("applyBtn")->isTouchEnabled()) << "a full sect";
    tap(*win->list()->getItems()[0]);
    EXPECT_EQ(win->selected(), 11);
    // Page 2 does not hold sect 11. Going there and back shows that the selection is kept by id
    // and not by row.
    page(2, {{21, 1, 0}});
    page(1, {{11, 0, 0}, {12, 7, 1}});
    EXPECT_EQ(win->selected(), 11);
    // Leaves page 1 once more, so the application goes out for sect 11 while its row is not in the
    // list.
    page(2, {{21, 1, 0}});
    capture->clearSent();
    tap(*win->seekWidgetByName("applyBtn"));
    settle();
    ASSERT_EQ(capture->sentOf(10, 9).size(), 1u);
    EXPECT_EQ(capture->sentOf(10, 9)[0].body, Body().i32(11).bytes());
    // A page past the total with no rows must clear the list, and the page text shows the numbers
    // as received, 3 of 2, without clamping.
    page(3, {});
    EXPECT_TRUE(win->list()->getItems().empty());
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("pageTxt")->getString(), "3/2");
}

}  // namespace

