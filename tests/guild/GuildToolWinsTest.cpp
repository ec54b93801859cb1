// The member actions, the settings, the camp switch, the text editor and the
// application window on their layouts, driven by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/guild/view/GuildToolWins.h"
#include "tests/guild/GuildFixture.h"
#include "tests/support/Tap.h"

namespace {

using namespace guildtest;
using testsupport::tap;

// Drives the member panel and the settings, camp, text-editor and application windows as a player
// would: a case sets up the server's state, opens a window, taps its buttons and reads the notices
// and captured requests. Where the hero's job matters, the member list is sent first, because the
// job decides which panel and buttons appear. panelFor() goes through the model's own entry point
// and then fetches the window, so a case can call it again for another member.
class GuildTools : public GuildInScene {
protected:
    void SetUp() override {
        GuildInScene::SetUp();
    }
    static bool shown(const std::string& text) {
        const auto& all = CenterNotice::shown();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    static bool isOpen(const char* name) { return UIManager::instance().find_window(name) != nullptr; }
    static std::string title(const std::shared_ptr<engine::Widget>& b) {
        auto button = std::dynamic_pointer_cast<engine::Button>(b);
        return button ? button->getTitleText() : std::string();
    }
    static MemberStruct of(std::int32_t id) {
        for (const auto& m : model().getMemberListData()) {
            if (m.memberId == id) return m;
        }
        // An id that is not in the list gives a default member, so the member list has to be sent
        // before panelFor() is used.
        return {};
    }
    std::shared_ptr<GuildMemberBtnPanel> panelFor(std::int32_t id) {
        model().openBtnPanelByJob(of(id), {0, 0});
        return std::dynamic_pointer_cast<GuildMemberBtnPanel>(UIManager::instance().find_window(GuildMemberBtnPanel::kWindowName));
    }
};

TEST_F(GuildTools, TheLeadersPanelRetitlesForTheMember) {
    members({{kHeroId, 5}, {2, 4}, {3, 3}, {4, 1}});
    auto panel = panelFor(2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->type(), 3);
    // For a vice leader button 7 takes the post away and button 8 appoints an elder; for the elder
    // below, 7 appoints and 8 takes away.
    EXPECT_EQ(title(panel->button(7)), "罢免副宗主");
    EXPECT_EQ(title(panel->button(8)), "任命长老");
    panel = panelFor(3);
    EXPECT_EQ(title(panel->button(7)), "任命副宗主");
    EXPECT_EQ(title(panel->button(8)), "罢免长老");
    // Member 4 is now the one a hand-over is pending for, so button 6 offers to cancel it.
    model().setShanRangInfo(4, 3000);
    panel = panelFor(4);
    EXPECT_EQ(title(panel->button(6)), "取消禅让宗主");
    capture->clearSent();
    // The panel last showed member 4, so it is opened again for member 2 before the tap.
    tap(*panelFor(2)->button(7));
    ASSERT_TRUE(isOpen("skillResetTips"));
}

TEST_F(GuildTools, AViceLeaderGetsTheSecondGroupWithoutRetitles) {
    members({{kHeroId, 4}, {2, 5}, {3, 3}});
    auto panel = panelFor(3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->type(), 2);
    EXPECT_EQ(title(panel->button(4)), "踢出仙宗");
}

TEST_F(GuildTools, NoRemovalsLeftOnlyShowTheNotice) {
    members({{kHeroId, 5}, {2, 1}});
    // The byte is the number of removals already made: 15 is the limit GuildConfig gives, so none
    // is left.
    send(53, Body().i8(15));
    auto panel = panelFor(2);
    tap(*panel->button(4));
    EXPECT_TRUE(shown("今天踢人次数已达上限"));
    EXPECT_FALSE(isOpen("skillResetTips"));
    EXPECT_TRUE(isOpen(GuildMemberBtnPanel::kWindowName)) << "the panel stays";
}

TEST_F(GuildTools, TheSettingsSendAllThreeAndAcceptByThem) {
    members({{kHeroId, 4}});
    // The applicant arrives while the settings are off, so nothing is decided yet; saving the
    // settings has to go over the waiting list again.
    Body b;
    b.i32(1);
    applicant(b, 701, 70, 3, "甲");
    send(11, b);
    auto win = UIManager::instance().showWindowAs<GuildSettingWin>(GuildSettingWin::kWindowName);
    ASSERT_NE(win, nullptr);
    tap(*win->seekWidgetByName("set_1"));
    tap(*win->seekWidgetByName("set_2"));
    capture->clearSent();
    tap(*win->seekWidgetByName("okBtn"));
    settle();
    const auto settings = capture->sentOf(139, 1);
    ASSERT_EQ(settings.size(), 3u);
    // Each body is the setting's index from 0 and its state. The untouched third setting goes out
    // as well, as 0.
    EXPECT_EQ(settings[0].body, (std::vector<std::uint8_t>{0, 1}));
    EXPECT_EQ(settings[1].body, (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(settings[2].body, (std::vector<std::uint8_t>{2, 0}));
    EXPECT_EQ(capture->sentOf(10, 10).size(), 1u) << "accepted once";
    EXPECT_TRUE(shown("更改设置成功"));
    EXPECT_FALSE(isOpen(GuildSettingWin::kWindowName));
}

TEST_F(GuildTools, TheCampWindowFollowsMondayToSixInTheTablesNumbering) {
    // 2027-01-04 was a Monday.
    std::tm monday{};
    monday.tm_year = 127;
    monday.tm_mon = 0;
    monday.tm_mday = 4;
    monday.tm_isdst = -1;
    // mktime() reads local time; subtracting the base turns its epoch seconds into the game's own
    // count.
    const double midnight = static_cast<double>(std::mktime(&monday)) - static_cast<double>(MINI_DATE_TIME_BASE);
    struct Case {
        double at;
        bool allowed;
    };
    // Monday is open from 0:00 to 18:00:00 with the end included: 64800 seconds after midnight
    // pass and 64801 do not. The last case, Sunday at 1:00, would pass if the weekdays were
    // counted one off.
    for (const Case& c : {Case{midnight, true}, Case{midnight + 18 * 3600, true}, Case{midnight + 18 * 3600 + 1, false},
                          Case{midnight - 1, false}, Case{midnight + 86400, false}, Case{midnight - 86400 + 3600, false}}) {
        EXPECT_EQ(GuildSwitchCampWin::inSwitchTime(c.at), c.allowed) << c.at - midnight;
    }
}

TEST_F(GuildTools, AFirstCampChoiceOfAnOfficerIsAlwaysOpen) {
    members({{kHeroId, 4}});
    // Camp 0 means none chosen yet; the weekly hours then do not apply, so this holds on whatever
    // day the test runs.
    hero()->setGuildCamp(0);
    auto win = UIManager::instance().showWindowAs<GuildSwitchCampWin>(GuildSwitchCampWin::kWindowName);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->seekWidgetByName("okBtn")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("noticeTxt")->isVisible());
    tap(*win->seekWidgetByName("okBtn"));
    EXPECT_TRUE(shown("请选择阵营"));
}

TEST_F(GuildTools, ADonationStopsAtTheDonationsLeft) {
    // One donation is left, so the count is pinned to 1 from both sides: adding gives a notice,
    // and taking away does not reach 0 as it can in the shop.
    send(6, Body().u8(1));
    NoticeEditWin::openByType(4);
    auto win = std::dynamic_pointer_cast<NoticeEditWin>(UIManager::instance().find_window(NoticeEditWin::kWindowName));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->count(), 1);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("money_1")->getString(), "200");
    tap(*win->seekWidgetByName("addBtn"));
    EXPECT_TRUE(shown("已经达到捐献上限"));
    EXPECT_EQ(win->count(), 1);
    tap(*win->seekWidgetByName("minusBtn"));
    EXPECT_EQ(win->count(), 1);
    capture->clearSent();
    tap(*win->seekWidgetByName("okBtn"));
    settle();
    ASSERT_EQ(capture->sentOf(10, 17).size(), 1u);
    EXPECT_EQ(capture->sentOf(10, 17)[0].body, std::vector<std::uint8_t>{1});
}

TEST_F(GuildTools, TheTextModesRefuseEmptyAndEmojiInput) {
    NoticeEditWin::openByType(3);
    auto win = std::dynamic_pointer_cast<NoticeEditWin>(UIManager::instance().find_window(NoticeEditWin::kWindowName));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("consumeNum")->getString(), "1000");
    tap(*win->seekWidgetByName("okBtn"));
    EXPECT_TRUE(shown("请输入名字"));
    // The last four bytes are a single UTF-8 character, which is refused although an ordinary one
    // precedes it.
    win->seekWidgetByName<engine::TextField>("nameInput")->setString("剑\xF0\x9F\x98\x80");
    tap(*win->seekWidgetByName("okBtn"));
    EXPECT_TRUE(shown("内容含有非法词语"));
    // The window is already open, so this switches its mode, and win is still the window being
    // tapped.
    NoticeEditWin::openByType(1);
    EXPECT_FALSE(win->seekWidgetByName("consumeNum")->isVisible()) << "no cost row at cost 0";
    tap(*win->seekWidgetByName("okBtn"));
    EXPECT_TRUE(shown("请输入内容"));
}

TEST_F(GuildTools, TheApplicationWindowListsAndDecides) {
    members({{kHeroId, 3}});
    auto win = UIManager::instance().showWindowAs<GuildApplyWin>(GuildApplyWin::kWindowName);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->seekWidgetByName("settingBtn")->isVisible()) << "an elder";
    Body b;
    b.i32(2);
    applicant(b, 801, 40, 0, "甲");
    applicant(b, 802, 50, 1, "乙");
    // The window is open before the list arrives, so the message has to refill its table.
    send(11, b);
    ASSERT_NE(win->table()->rowAt(1), nullptr);
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(win->table()->rowAt(1), "name")->getString(), "乙");
    capture->clearSent();
    tap(*engine::seekWidgetByName(win->table()->rowAt(1), "refuseBtn"));
    settle();
    ASSERT_EQ(capture->sentOf(10, 10).size(), 1u);
    // Rows count from 0, so row 1 is applicant 802; the leading 0 is the refusal.
    EXPECT_EQ(capture->sentOf(10, 10)[0].body, (Body().i32(0).i32(802).bytes()));
}

}  // namespace
