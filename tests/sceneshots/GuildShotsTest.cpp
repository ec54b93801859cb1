// The sect windows drawn by the desktop backend: a leader's information tab
// (the sect's fields, the four-column member table and all seven tools), the
// member tab sorted by contribution, and the founding window. Each text is
// checked and drawn (expectDrawn). The treasure and territory tabs, whose
// windows stand over the sect window, are driven by taps through the hit
// test and the Escape key: Escape on them closes the sect window with them,
// leaving the screen as it was before it opened, and the lit tab brings its
// window back. The screenshots go into sceneshots/ of the build folder.
// Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Helper.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/guild/view/GuildDoorWins.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/guild/view/GuildWin.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "outside/XianZongModel.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;
// Given both to the hero and to the member row with job 5, so the player stands in the member list
// as the sect's leader.
constexpr std::int32_t kHero = 31001;

// SetUp puts a hero and five members into the singleton models before a test opens a window
// through UIManager. The test then feeds or refreshes the window, runs frames so that the change
// reaches the screen, and compares widget strings and the screenshot with the seeded values. The
// models and UIManager outlive a test case, so TearDown has to undo whatever a test left in them.
class GuildShots : public testsupport::ShotWorldTest {
protected:
    GuildShots() : ShotWorldTest("sceneshots", "sect screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip inside the base SetUp returns from that function alone, so this one has to stop
        // by itself before it builds a hero without a window.
        if (IsSkipped()) return;
        // The model is a singleton: what an earlier case left in it goes before the new members
        // are set.
        GuildModel::instance().fini();
        hero_ = EntityManager::instance().create_player_avatar(0x5000000000000001LL);
        hero_->setID(kHero);
        auto& guild = GuildModel::instance();
        // The same 88 comes first in the GuildInfo that the information tab test hands to the
        // window.
        guild.setState(88);
        std::vector<MemberStruct> members;
        // Each row holds id, name, job, contribution and seconds offline. The rows run from job 5
        // down to job 1 while their contributions are out of order, so the member tab test can
        // tell a sorted list from the seeded one.
        const std::tuple<std::int32_t, const char*, int, std::int32_t, std::int32_t> rows[] = {
            {kHero, "云中鹤", 5, 1200, 0}, {2, "苏清寒", 4, 5600, 90000}, {3, "叶知秋", 3, 300, 3600},
            {4, "林婉儿", 2, 9900, 0},     {5, "顾长风", 1, 40, 120}};
        for (const auto& [id, name, job, contrib, offline] : rows) {
            MemberStruct m;
            m.memberId = id;
            m.memberName = name;
            m.job = job;
            m.atrributeValue = contrib;
            m.offlineTime = offline;
            // Levels follow the job: 65 for the hero with job 5, down to 61 for the member with
            // job 1.
            m.memberLv = 60 + job;
            m.title = job;
            m.vip = 2;
            members.push_back(m);
        }
        guild.setMemberListData(members);
    }
    void TearDown() override {
        // The scene state and the opening day are changed by playerAtTheKeyboard(), which not
        // every test calls. They are put back whenever the window is open, so a test need not
        // clean up after itself.
        if (window.isOpen()) {
            SceneState::instance().reset();
            FuliModel::instance().fini();
        }
        // The windows close before the sect model is emptied, so no sect window is left standing
        // over a model without its data.
        UIManager::instance().closeAllWindowEx();
        GuildModel::instance().fini();
        ShotWorldTest::TearDown();
    }
    // The territory war open (its opening day passed) and the desktop keys listened to.
    void playerAtTheKeyboard() {
        FuliModel::instance().setServerOpenDay(30);
        SceneState::instance().addKeybordEvent();
    }
    // Looks the sect window up by name on each call, so a test may drop its own pointer first. The
    // tap goes to a point on the screen and not straight to the widget, so a window lying over
    // that point can take it. An ASSERT here ends this helper but not the calling test, which goes
    // on to its next check.
    void tapOn(const char* name) {
        auto win = UIManager::instance().find_window(GuildWin::kWindowName);
        ASSERT_NE(win, nullptr) << name;
        auto widget = win->seekWidgetByName(name);
        ASSERT_NE(widget, nullptr) << name;
        engine::tapAt(engine::tapPoint(*widget));
        window.runFrames(2);
    }
    // Needs playerAtTheKeyboard() beforehand, since that call adds the key listener. The key is
    // released as well as pressed, so the second round of a loop starts with it up; the frames
    // after it let the closing take effect.
    void pressEscape() {
        window.backend.input().keyPressed(engine::KeyCode::Escape);
        window.backend.input().keyReleased(engine::KeyCode::Escape);
        window.runFrames(3);
    }
    static bool onScreen(const char* name) { return UIManager::instance().findVisibleView(name) != nullptr; }
    // Gives the colour as "r,g,b", such as "123,38,0" for a lit tab. A missing label gives "none",
    // which fails the comparison with a readable message instead of dereferencing null.
    static std::string labelColour(const GuildWin& win, int tab) {
        auto label = win.seekWidgetByName<Text>("txt_" + std::to_string(tab));
        if (!label) return "none";
        const auto c = label->getTextColor();
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    // Searches below the given root alone. Table rows repeat the same widget names, so a search
    // from the window could not tell which row it had found.
    static std::shared_ptr<Text> text(const Node* root, const char* name) { return seekWidgetByName<Text>(root, name); }
    std::shared_ptr<PlayerAvatar> hero_;
};

TEST_F(GuildShots, ALeadersInformationTab) {
    auto win = UIManager::instance().showWindowAs<GuildWin>(GuildWin::kWindowName);
    ASSERT_NE(win, nullptr);
    // The values reappear in the fields below with their formatting: level 3 reads "3级", and 5
    // members of 55 read "5/55".
    GuildViews::GuildInfo info{88, "青云宗", "云中鹤", 3, 120, 8000, 5, 55, "同心同德，共登仙途", 1};
    win->updateGuildInfoData(info);
    win->updateList();
    window.runFrames(3);
    const RgbaImage shot = window.shoot("guild_info_tab", 3);
    const std::pair<const char*, const char*> fields[] = {
        {"guildName", "青云宗"}, {"leaderName", "云中鹤"}, {"level", "3级"}, {"money", "8000"}, {"memberNum", "5/55"}};
    for (const auto& [name, expected] : fields) {
        auto shown = win->seekWidgetByName<Text>(name);
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(shown->getString(), expected);
        expectDrawn(shot, shown, name);
    }
    for (const char* tool : {"donateBtn", "managerJobBtn", "editNotice", "editGuildNameBtn", "mailBtn",
                             "switchCampBtn", "backBtn"}) {
        EXPECT_TRUE(win->seekWidgetByName(tool)->isVisible()) << tool << " for the leader";
    }
    const auto& table = win->table(1);
    ASSERT_NE(table->rowAt(0), nullptr);
    // Job 5 of the seeded leader is shown as the title "宗主", not as a number.
    auto first = text(table->rowAt(0), "job");
    EXPECT_EQ(first->getString(), "宗主");
    expectText(shot, first, "宗主");
    auto name = text(table->rowAt(1), "name");
    EXPECT_EQ(name->getString(), "苏清寒");
    expectText(shot, name, "苏清寒");
}

TEST_F(GuildShots, TheMemberTabByContribution) {
    auto win = UIManager::instance().showWindowAs<GuildWin>(GuildWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->openTab(2);
    auto header = win->seekWidgetByName("h2_contrib");
    ASSERT_NE(header, nullptr);
    // Sorts the model's own list in place, so updateMemberList() must follow for the table to show
    // the new order. With true as the last argument the largest contribution comes first.
    GuildModel::sortByAttribSortFlag(GuildModel::instance().getMemberListData(), nullptr, true);
    win->updateMemberList();
    window.runFrames(3);
    const RgbaImage shot = window.shoot("guild_member_tab", 3);
    const auto& table = win->table(2);
    const char* order[] = {"9900", "5600", "1200", "300", "40"};
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_NE(table->rowAt(i), nullptr) << i;
        auto contrib = text(table->rowAt(i), "contrib");
        EXPECT_EQ(contrib->getString(), order[i]);
        expectDrawn(shot, contrib, std::string("contribution ") + order[i]);
    }
    // After the sort, row 1 is the member with 5600, offline for 90000 seconds: 86400 make one day
    // and the remaining 3600 one hour. Row 0, with 9900, has 0 seconds offline and reads "在线".
    auto offline = text(table->rowAt(1), "online");
    EXPECT_EQ(offline->getString(), "1天1小时");
    expectText(shot, offline, "1天1小时");
    EXPECT_EQ(text(table->rowAt(0), "online")->getString(), "在线");
}

TEST_F(GuildShots, TheFoundingWindow) {
    auto win = UIManager::instance().showWindowAs<GuildCreateWin>(GuildCreateWin::kWindowName);
    ASSERT_NE(win, nullptr);
    window.runFrames(3);
    const RgbaImage shot = window.shoot("guild_create", 3);
    // Nothing is typed in this test, so the string is the declaration the window itself puts into
    // the field.
    auto decl = win->seekWidgetByName<TextField>("noticeInput");
    EXPECT_EQ(decl->getString(), "无仙宗，不兄弟");
    expectText(shot, decl, "无仙宗，不兄弟");
    // Both options hold a widget named "price", so each search starts from its own option.
    auto first = seekWidgetByName<Text>(win->seekWidgetByName("option_1").get(), "price");
    EXPECT_EQ(first->getString(), "200");
    expectText(shot, first, "200");
    auto second = seekWidgetByName<Text>(win->seekWidgetByName("option_2").get(), "price");
    EXPECT_EQ(second->getString(), "50");
    expectText(shot, second, "50");
    expectText(shot, win->seekWidgetByName<Text>("title"), "创建仙宗");
}

TEST_F(GuildShots, EscapeOnAHostedTabClosesTheSectWindowWithIt) {
    playerAtTheKeyboard();
    window.runFrames(2);
    // Taken with the keys already listened to and no sect window open, so the later comparison
    // shows what opening and closing leaves behind. Both rounds are measured against this one
    // picture.
    const RgbaImage before = window.shoot("guild_before", 2);
    const std::pair<const char*, const char*> hosted[] = {{"tag_5", winnames::lingdiWin},
                                                          {"tag_4", winnames::treasureWin}};
    for (const auto& [tab, hostedWin] : hosted) {
        SCOPED_TRACE(tab);
        auto win = UIManager::instance().showWindowAs<GuildWin>(GuildWin::kWindowName);
        ASSERT_NE(win, nullptr);
        win->updateList();
        window.runFrames(2);
        tapOn(tab);
        ASSERT_TRUE(onScreen(hostedWin)) << "the tab shows its window";
        ASSERT_TRUE(onScreen(GuildWin::kWindowName));
        // The digit in the tab's name picks its label: "tag_5"[4] is '5', which gives 5 and so
        // "txt_5".
        EXPECT_EQ(labelColour(*win, tab[4] - '0'), "123,38,0") << "the tab is lit";
        // Drops the test's own reference, so that it does not keep the window alive past its
        // closing.
        win.reset();
        pressEscape();
        EXPECT_FALSE(onScreen(hostedWin));
        EXPECT_FALSE(onScreen(GuildWin::kWindowName)) << "no blank sect window stays behind";
        const RgbaImage after = window.shoot("guild_after_escape", 2);
        // The agreement has to pass 0.99 rather than reach 1, which leaves room for small
        // differences between two shots but not for a window left standing.
        EXPECT_GT(testsupport::agreement(before, after, 8), 0.99) << "the screen is as before the sect window opened";
    }
}

TEST_F(GuildShots, TheLitHostedTabShowsItsWindowAgainAndOtherTabsKeepTheSectWindow) {
    playerAtTheKeyboard();
    auto win = UIManager::instance().showWindowAs<GuildWin>(GuildWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->updateList();
    tapOn("tag_5");
    ASSERT_TRUE(onScreen(winnames::lingdiWin));
    // Something else hid the territory window: the tab stays lit over an empty body...
    UIManager::instance().hideWindow(winnames::lingdiWin);
    // These frames give the sect window time to react to the loss of its hosted window; it must
    // neither close nor change its tab.
    window.runFrames(3);
    ASSERT_TRUE(onScreen(GuildWin::kWindowName));
    EXPECT_EQ(win->currentTab(), 5);
    // ...and tapping it shows the window again.
    tapOn("tag_5");
    // Tab 5 was already the current one, so a tap on the current tab must not be ignored when its
    // window is hidden.
    EXPECT_TRUE(onScreen(winnames::lingdiWin));
    {
        // The inner block ends the test's hold on the territory window before the change to tab 1
        // closes it.
        auto lingdi = UIManager::instance().find_window(winnames::lingdiWin);
        ASSERT_NE(lingdi, nullptr);
        const RgbaImage shot = window.shoot("guild_territory_again", 3);
        expectDrawn(shot, lingdi->seekWidgetByName<Text>("myLingdi"), "the territory window's own spot");
    }

    // The help and close buttons stand clear of the tabs.
    for (const char* button : {"closeBtn", "detailBtn"}) {
        // Checked while the territory window is showing, two buttons against five tabs. An overlap
        // would let one of them take taps meant for the other.
        const Rect own = testsupport::windowBox(*win->seekWidgetByName(button));
        for (int t = 1; t <= 5; ++t) {
            EXPECT_FALSE(own.intersectsRect(testsupport::windowBox(*win->seekWidgetByName("tag_" + std::to_string(t)))))
                << button << " over tab " << t;
        }
    }

    // Leaving the hosted tab closes its window and keeps the sect window on the new page.
    tapOn("tag_1");
    window.runFrames(3);
    EXPECT_FALSE(onScreen(winnames::lingdiWin));
    ASSERT_TRUE(onScreen(GuildWin::kWindowName));
    EXPECT_EQ(win->currentTab(), 1);
    EXPECT_TRUE(win->seekWidgetByName("Panel_1")->isVisible());
    EXPECT_EQ(labelColour(*win, 1), "123,38,0");
    // The close button, which the territory window leaves free, takes the
    // sect window and the window of its tab away together.
    tapOn("tag_5");
    ASSERT_TRUE(onScreen(winnames::lingdiWin));
    // tapOn() finds the window by name, so the pointer can go before the close button is tapped.
    win.reset();
    tapOn("closeBtn");
    window.runFrames(2);
    EXPECT_FALSE(onScreen(winnames::lingdiWin));
    EXPECT_FALSE(onScreen(GuildWin::kWindowName));
}

}  // namespace
