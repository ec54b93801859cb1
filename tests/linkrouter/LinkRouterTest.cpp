// The link router: its id and gate tables, the gate with its notice, the
// routes' results (a route that opens nothing answers false, so that callers
// close their windows only when something went), the requests some routes
// send (seen by the loopback game-server peer) and the chat link element.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/StandInWin.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/common/ui/WindowPages.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"
#include "outside/MountModel.h"
#include "tests/linkrouter/LinkRouterFixture.h"
#include "tests/support/MallShown.h"
#include "tests/support/StandInNotes.h"

namespace {

using linktest::LinkTest;
using testsupport::Body;
using S = SystemIDS;
using L = HyperLinkIds;
using Strings = std::vector<std::string>;

// Both lists are compared with the whole of notices(), so a match proves the wording and also that
// exactly one notice has been shown since the last clear.
const Strings kSysClosed = {"系统未开启"};
const Strings kActClosed = {"活动未开启"};

// Checks the link table against itself and against the gate table. Neither needs a hero or a
// server, so this is a plain TEST without the fixture.
TEST(LinkTables, IdsNamesAndGates) {
    const auto& all = L::all();
    std::vector<int> want;
    // The expected ids are 1 to 114 without the three free numbers 84, 85 and 101, which leaves
    // 111.
    for (int id = 1; id <= 114; ++id) {
        if (id != 84 && id != 85 && id != 101) want.push_back(id);
    }
    std::vector<int> ids;
    std::set<std::string_view> names;
    for (const auto& e : all) {
        // The ids are collected in table order and compared as a vector, so a row out of ascending
        // order fails just as a missing or doubled one does.
        ids.push_back(e.id);
        names.insert(e.name);
        EXPECT_EQ(L::byName(e.name), e.id) << e.name;
    }
    EXPECT_EQ(ids, want);
    // The set drops duplicates, so two ids sharing a name would leave fewer than 111 entries here
    // even if the id list is right.
    EXPECT_EQ(names.size(), 111u) << "every name once";
    EXPECT_EQ(L::byName("Feben_fabao"), 18);
    EXPECT_EQ(L::byName("Activty"), 42);
    EXPECT_EQ(L::byName("isfabaoshendian"), 58);
    // Lookup by name is exact. The table's own spelling "Activty" gives 42, while the usual
    // spelling finds no entry, so correcting a name in the table would break callers that pass the
    // old one.
    EXPECT_EQ(L::byName("Activity"), std::nullopt);

    // -1 and nullopt are different answers: -1 comes from a gate row that names no system, nullopt
    // means that the id has no gate row. The nullopt list below mixes ids in use, such as 36, with
    // free and out-of-range ones.
    for (const int id : {8, 9, 10, 22, 28, 33, 34, 35, 75}) EXPECT_EQ(HyperLink::getSystemIdByLink(id), -1) << id;
    for (const int id : {36, 41, 45, 46, 51, 57, 62, 84, 85, 101, 114, 115, 0, -3}) {
        EXPECT_EQ(HyperLink::getSystemIdByLink(id), std::nullopt) << id;
    }
    EXPECT_EQ(HyperLink::getSystemIdByLink(11), S::siGem);
    EXPECT_EQ(HyperLink::getSystemIdByLink(13), S::siRouine);
    EXPECT_EQ(HyperLink::getSystemIdByLink(111), S::siGopSpell);
    // The reverse lookup gives the links of a system in ascending order, and several links may
    // share one system.
    EXPECT_EQ(HyperLink::getLinksBySystemId(S::siGuildSys), (std::vector<int>{14, 27, 59}));
    EXPECT_EQ(HyperLink::getLinksBySystemId(S::siJingcai), (std::vector<int>{73, 79, 80, 81}));
    // Asking for -1 returns the rows without a system, the same nine ids as in the loop above.
    EXPECT_EQ(HyperLink::getLinksBySystemId(-1), (std::vector<int>{8, 9, 10, 22, 28, 33, 34, 35, 75}));
    EXPECT_TRUE(HyperLink::getLinksBySystemId(S::siLongku).empty()) << "62 has no row";
}

// The parser judges form alone: the text must start with "<link=", then come digits with no sign,
// blank or letter among them. The closing bracket may be missing, and text after it is ignored.
TEST(ChatLink, OnlyAPlainDecimalNumberAfterTheLeadIsALink) {
    struct Case {
        const char* text;
        std::optional<int> id;
    };
    // Nine digits are accepted and ten refused. 1234567890 would still fit a 32-bit int, so the
    // limit is on the number of digits and not on overflow. 0 parses although no link has that id;
    // turning it down is left to gotoLink.
    for (const Case c : {Case{"<link=30>", 30}, Case{"<link=30", 30}, Case{"<link=007>", 7},
                         Case{"<link=999999999>", 999999999}, Case{"<link=0>", 0}, Case{"<link=>", std::nullopt},
                         Case{"<link=", std::nullopt}, Case{"<link=+30>", std::nullopt},
                         Case{"<link=-1>", std::nullopt}, Case{"<link= 30>", std::nullopt},
                         Case{"<link=30 >", std::nullopt}, Case{"<link=30a>", std::nullopt},
                         Case{"<link=0x1e>", std::nullopt}, Case{"<link=3.0>", std::nullopt},
                         Case{"<link=1234567890>", std::nullopt}, Case{"<link=30>,arg=5", 30},
                         Case{"link=30", std::nullopt}, Case{" <link=30>", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(HyperLink::parseChatLink(c.text), c.id) << c.text;
    }
}

TEST_F(LinkTest, NoIdOrAChatTextThatNamesNoLinkOpensNothing) {
    hero();
    EXPECT_FALSE(HyperLink::gotoLink(std::nullopt));
    EXPECT_FALSE(HyperLink::gotoChatLink("<link=abc>"));
    EXPECT_TRUE(notices().empty());
    // Link 36 has no gate row, so it opens although the hero has been sent neither a level nor
    // open bits.
    EXPECT_TRUE(HyperLink::gotoChatLink("<link=36>")) << "the bag";
    EXPECT_TRUE(isOpen("bagWin"));
}

// The gate of this link follows the state byte of message (33, 9). No message yet and a state of 0
// are refused alike, each with a notice.
TEST_F(LinkTest, TheTreasureLinkWaitsForTheServersOpenState) {
    hero();
    EXPECT_FALSE(HyperLink::isOpen(L::FaBao)) << "before (33, 9)";
    EXPECT_FALSE(HyperLink::gotoLink(L::FaBao));
    EXPECT_EQ(notices(), kSysClosed);

    deliver(33, 9, Body().u8(0));
    EXPECT_EQ(FabaoModel::instance().getOpenState(), 0);
    EXPECT_FALSE(HyperLink::gotoLink(L::FaBao));
    // The notices are not cleared between the two attempts, so the list holds one entry for each
    // refusal. The later count of two shows that the successful opening adds none.
    EXPECT_EQ(notices(), (Strings{"系统未开启", "系统未开启"}));
    EXPECT_FALSE(isOpen("fabaoWin"));

    deliver(33, 9, Body().u8(1));
    EXPECT_TRUE(HyperLink::gotoLink(L::FaBao));
    EXPECT_TRUE(isOpen("fabaoWin"));
    EXPECT_EQ(notices().size(), 2u);
}

TEST_F(LinkTest, AClosedFeatureSaysSoAndOpensNothing) {
    hero();
    // An empty list still sends both open words, as zero. Together with level 1 this closes each
    // gate in the loop, whether it goes by bit or by level.
    openBits({});
    sendLevel(1);
    for (const int id : {L::Mount, L::Head, L::Store, L::jingjie, L::market, L::Fuben_exp, L::shenmo, L::GodSpell}) {
        // Cleared for each id so that exactly one notice is expected. As isOpen runs before
        // gotoLink, this also shows that asking isOpen raises no notice itself.
        CenterNotice::clearAll();
        EXPECT_FALSE(HyperLink::isOpen(id)) << id;
        EXPECT_FALSE(HyperLink::gotoLink(id)) << id;
        EXPECT_EQ(notices(), kSysClosed) << id;
    }
    for (const char* w : {"headTitleWin", "mallWin", "jingjieWin", "market_allwin", "fubenWin", "XiuLianWin"}) {
        EXPECT_FALSE(isOpen(w)) << w;
    }
    EXPECT_TRUE(sentSubs(26).empty()) << "no request behind a closed gate";
}

TEST_F(LinkTest, ARouteThatOpensNothingAnswersFalse) {
    hero();
    openBits({S::siCharge});
    // Rows whose action is nothing, ids without a route, free ids and ids
    // beyond the table: no notice, nothing opened, false.
    for (const int id : {L::Wash, L::XZ_war, L::FirstCost, L::ZhiShengDan, L::huanxing, 84, 85, 101, 115, 1000, 0, -7}) {
        // isOpen is true for an id that no gate holds back, even one outside the table such as
        // 1000 or -7. It does not say that the link leads anywhere; only the result of gotoLink
        // does.
        EXPECT_TRUE(HyperLink::isOpen(id)) << id;
        EXPECT_FALSE(HyperLink::gotoLink(id)) << id;
    }
    EXPECT_TRUE(notices().empty());
    // The "else nothing" branches while their activity does not run or their
    // feature is closed.
    sendLevel(1);
    // These routes refuse without a word, unlike the activity links that show a notice when their
    // activity is not running.
    for (const int id : {L::FestivalYanHua, L::Tianchi, L::ShenXu}) EXPECT_FALSE(HyperLink::gotoLink(id)) << id;
    EXPECT_TRUE(notices().empty());
    EXPECT_FALSE(isOpen("TianChiWin"));
    EXPECT_FALSE(isOpen("AncientWin"));
    // Running and open, they go.
    sendLevel(200);
    // Tianchi needs activity 76 to be running as well as the level sent above.
    yunyingtimemodel::instance().setRunning(76, true);
    EXPECT_TRUE(HyperLink::gotoLink(L::Tianchi));
    EXPECT_TRUE(isOpen("TianChiWin"));
    EXPECT_TRUE(HyperLink::gotoLink(L::ShenXu)) << "needs no activity";
    EXPECT_TRUE(isOpen("AncientWin"));
}

// Two checks lie behind each of these links. Level 200 passes the feature gate, and the route then
// checks its activity, so isOpen can be true while gotoLink refuses.
TEST_F(LinkTest, ActivityLinksOpenOnlyWhileTheirActivityRuns) {
    // The lottery machine and the treasure pavilion open as themselves.
    useShippedLayouts("res/ui/machine_lottery");
    useShippedLayouts("res/ui/jubaoge");
    hero();
    sendLevel(200);
    struct Case {
        int link;
        int activity;
        const char* window;
        // The refusal is kept per case because the wording differs between routes, down to the
        // closing exclamation mark.
        Strings refusal;
    };
    for (const Case& c : {Case{L::JiguanBaoku, 71, "LimitmachineWin", kActClosed},
                         Case{L::JuBaoGe, 70, "juBaoGe", kActClosed},
                         Case{L::biaobaiqiang, 101, "biaoBaiMainWin", kActClosed},
                         Case{L::GodDevilTreasure, 105, "GodDevilTreasureWin", kActClosed},
                         Case{L::KillSnowBossWin, SnowmanActivityModel::id, "SnowmanActivityWin", {"活动未开启！"}},
                         Case{L::XYDZP, 49, "xingyundazhuanpan_win", kActClosed},
                         Case{L::longkubaozang, 33, "longkubaozangWin", {"活动未开启或者未达到活动等级"}}}) {
        CenterNotice::clearAll();
        EXPECT_TRUE(HyperLink::isOpen(c.link)) << c.link << ": the level opens its feature";
        EXPECT_FALSE(HyperLink::gotoLink(c.link)) << c.link;
        EXPECT_EQ(notices(), c.refusal) << c.link;
        EXPECT_FALSE(isOpen(c.window)) << c.link;
        // Only the activity changes between the two attempts, so it alone accounts for the window
        // opening on the second.
        yunyingtimemodel::instance().setRunning(c.activity, true);
        EXPECT_TRUE(HyperLink::gotoLink(c.link)) << c.link;
        EXPECT_TRUE(isOpen(c.window)) << c.link;
        EXPECT_EQ(notices(), c.refusal) << c.link << ": no further notice";
    }
}

// The route wants the activity running and the hall opened through setOpenServer. Whichever is
// lacking, the player reads the same notice, hence two equal entries after two attempts.
TEST_F(LinkTest, EventHallLinksNeedTheActivityAndTheOpenHall) {
    hero();
    sendLevel(200);
    EXPECT_FALSE(HyperLink::gotoLink(L::LuckyCompass));
    yunyingtimemodel::instance().setRunning(83, true);
    EXPECT_FALSE(HyperLink::gotoLink(L::LuckyCompass)) << "the hall is closed";
    EXPECT_EQ(notices(), (Strings{"活动未开启", "活动未开启"}));
    wonderfulActivityModel::instance().setOpenServer(true);
    testsupport::StandInNotes notes;
    EXPECT_TRUE(HyperLink::gotoLink(L::LuckyCompass));
    yunyingtimemodel::instance().setRunning(56, true);
    EXPECT_TRUE(HyperLink::gotoLink(L::Caiju));
    // A total of two calls with one for page 17 and one for page 7 means that each link asked for
    // its own page once, and for no other.
    EXPECT_EQ(notes.calls("wonderfulActivityModel::openYunYingWin"), 2u);
    EXPECT_EQ(notes.count("wonderfulActivityModel::openYunYingWin 17"), 1u) << "the compass page";
    EXPECT_EQ(notes.count("wonderfulActivityModel::openYunYingWin 7"), 1u) << "the treasure page";
}

// The result of this route does not tell whether its window opened: it opens one, sends (26, 109)
// and still answers false. A caller that closes its own window on true will keep it open here.
TEST_F(LinkTest, TheSixPathsLinkAnswersFalseAlthoughItsWindowOpened) {
    hero();
    sendLevel(200);
    // Drops the frames sent so far, so that the list checked below holds just what the link itself
    // sent.
    forget();
    EXPECT_FALSE(HyperLink::gotoLink(L::Boss_world));
    EXPECT_TRUE(isOpen("liudaolunhuiWin"));
    EXPECT_EQ(sentSubs(26), (std::vector<int>{109}));
    EXPECT_TRUE(notices().empty());
}

TEST_F(LinkTest, TheGodDemonBodyRequestGoesOutBeforeTheLevelCheck) {
    EXPECT_FALSE(HyperLink::gotoLink(L::shenmo)) << "no hero";
    // Clears whatever the attempt without a hero left behind, because the last check of this test
    // compares the whole notice list.
    CenterNotice::clearAll();
    hero();
    // 115 is the lowest level that passes. The same link is refused at 114 further down, which
    // fixes the boundary from both sides.
    sendLevel(115);
    forget();
    EXPECT_TRUE(HyperLink::gotoLink(L::shenmo));
    EXPECT_EQ(sentSubs(26), (std::vector<int>{161}));
    EXPECT_TRUE(isOpen("XiuLianWin"));
    EXPECT_EQ(UIManager::instance().getMenuRegName(), "XiuLianWin");
    // A level below the feature's closes the gate first: nothing is sent.
    UIManager::instance().closeWindow("XiuLianWin");
    sendLevel(114);
    forget();
    EXPECT_FALSE(HyperLink::gotoLink(L::shenmo));
    EXPECT_TRUE(sentSubs(26).empty());
    EXPECT_EQ(notices(), kSysClosed);
}

TEST_F(LinkTest, RequestRoutesSendTheirRequests) {
    hero();
    openBits({S::siFightSys, S::siJinjie, S::siFYYS});
    forget();
    EXPECT_TRUE(HyperLink::gotoLink(L::Jingjichang));
    EXPECT_TRUE(HyperLink::gotoLink(L::jingjie));
    EXPECT_TRUE(isOpen("jingjieWin"));
    EXPECT_TRUE(HyperLink::gotoLink(L::YaoSou));
    EXPECT_TRUE(isOpen("duliActivity"));
    // sentSubs(26) filters by system: of the three links, one sends a frame of system 26, with sub
    // 107. Frames of other systems would not show in this list.
    EXPECT_EQ(sentSubs(26), (std::vector<int>{107}));
}

TEST_F(LinkTest, TheMallOpensOnThePageAndItemAsked) {
    useShippedLayouts("res/ui/mall");
    // 2001 sells in the second row of top tab 1 and in the first exchange row.
    const testsupport::MallTable table({{1, {43001}}, {1, {43002, 2001}}, {4, {2001}}, {4, {39001, 39002}}});
    hero();
    sendLevel(200);
    using testsupport::MallShown;
    EXPECT_TRUE(HyperLink::gotoLink(L::Store));
    EXPECT_EQ(testsupport::mallShown(), (MallShown{1, 1, 43001})) << "the first row, its first goods";
    EXPECT_TRUE(HyperLink::gotoLink(L::Store, 2001));
    // Item 2001 stands under tab 1 and under tab 4. The Store link finds it in tab 1, whose rows
    // are {43001} and {43002, 2001}, so the second row is shown with 2001 selected.
    EXPECT_EQ(testsupport::mallShown(), (MallShown{1, 2, 2001}));
    EXPECT_TRUE(HyperLink::gotoLink(L::zhangongStore, 2001)) << "the argument is not the merit page's";
    // The rows of tab 4 are {2001} and {39001, 39002}. This link goes to the second row and takes
    // its first goods, 39001, although 2001 is on sale in the first row.
    EXPECT_EQ(testsupport::mallShown(), (MallShown{4, 2, 39001}));
    EXPECT_TRUE(isOpen("mallWin"));
}

TEST_F(LinkTest, CalleeRowsPassTheirModelsAnswerOn) {
    useShippedLayouts("res/ui/guild");  // the sect treasure and weapon windows open as themselves
    hero();
    openBits({S::siMount, S::siGuildSys, S::isQiangHua});
    sendLevel(200);
    // A closed advancement line does not open: false, and the player reads 系统未开启 each time.
    EXPECT_FALSE(HyperLink::gotoLink(L::Mount));
    // The route is compared with a direct call to the model, so the model runs twice on this line.
    // With the Mount link before it that makes three refusals, and therefore three notices below.
    EXPECT_TRUE(HyperLink::gotoLink(L::MountSkillBook) == MountModel::instance().getOpenWinByTag(1, true));
    EXPECT_EQ(notices(), (Strings{"系统未开启", "系统未开启", "系统未开启"}));
    CenterNotice::clearAll();
    // The strengthen page wants worn equipment.
    EXPECT_FALSE(HyperLink::gotoLink(L::Strong));
    EXPECT_EQ(notices(), (Strings{"请先穿上装备"}));
    // The daily quest without a daily record.
    CenterNotice::clearAll();
    // The fixture's reset clears the centre notices but not the toasts, so the count is taken
    // beforehand and compared instead of expecting an empty list.
    const std::size_t toasts = Toast::shown().size();
    EXPECT_FALSE(HyperLink::gotoLink(L::DailyTask));
    EXPECT_EQ(notices(), (Strings{"日常任务已经完成"})) << "a notice in the middle of the screen";
    EXPECT_EQ(Toast::shown().size(), toasts) << "not the bottom bar";
    CenterNotice::clearAll();
    // Sect treasure: true with the model's own notice; sect weapon: false.
    EXPECT_TRUE(HyperLink::gotoLink(L::Treasure));
    EXPECT_FALSE(HyperLink::gotoLink(L::guildWeapon));
    // One notice for each of the two links, in the order they were called, although the first
    // answered true and the second false.
    EXPECT_EQ(notices(), (Strings{"仙宗系统未开启", "请先加入仙宗"}));
    // With this state both windows open, yet the two results stay as they were before: true for
    // Treasure and false for guildWeapon. Neither result tells whether the window is there.
    GuildModel::instance().setState(7);
    EXPECT_TRUE(HyperLink::gotoLink(L::Treasure));
    EXPECT_FALSE(HyperLink::gotoLink(L::guildWeapon)) << "false although it opened";
    EXPECT_TRUE(isOpen("guildZhenbaoWin"));
    EXPECT_TRUE(isOpen("guildWeaponWin"));
    // Window rows: the dungeon windows open and say so.
    EXPECT_TRUE(HyperLink::gotoLink(L::Fuben_exp));
    EXPECT_TRUE(HyperLink::gotoLink(L::Fuben_jinjie));
    EXPECT_TRUE(isOpen("fubenWin"));
    EXPECT_TRUE(isOpen("jinjieFubenWin"));
}

// The link depends on the server's open day. An unknown day and day 2 are refused with a notice
// each, day 3 opens, so the final count stays at two.
TEST_F(LinkTest, ServerDayLinks) {
    hero();
    EXPECT_FALSE(HyperLink::gotoLink(L::XiuluoShilian)) << "day not known yet";
    EXPECT_EQ(notices(), kSysClosed);
    FuliModel::instance().setServerOpenDay(2);
    EXPECT_FALSE(HyperLink::gotoLink(L::XiuluoShilian));
    FuliModel::instance().setServerOpenDay(3);
    EXPECT_TRUE(HyperLink::gotoLink(L::XiuluoShilian));
    EXPECT_EQ(notices().size(), 2u);
}

// Windows with pages, as their features register them.
class PagedWin : public GUIWindow, public MenuClickPages, public ChangeModePages, public ShowLayerPages, public TargetPage {
public:
    using GUIWindow::GUIWindow;
    void menuClick(int index) override { pages.push_back(index); }
    void changeMode(int mode) override { pages.push_back(mode); }
    void showLayer(int layer) override { pages.push_back(layer); }
    // This page call carries no number, so -1 is recorded to set it apart from the page numbers of
    // the other three.
    void changeToTargetWin() override { pages.push_back(-1); }
    // Static because the UI manager creates the windows by name and the test holds no instance.
    // The list is therefore shared by all PagedWin windows and outlives them, so it must be
    // cleared before each check.
    static inline std::vector<int> pages;
};

TEST_F(LinkTest, PagedRoutesSelectTheirPageWhenTheWindowHasIt) {
    for (const char* name : {"MarryRoleWin", "BringUpWin", "kfBossHallWin", "GodEquipHallWin", "AncientWin",
                             "activityHallWin"}) {
        UIManager::instance().registerWindow<PagedWin>(name, StandInWin::kLayoutPath);
    }
    PagedWin::pages.clear();
    hero();
    openBits({S::siMarry, S::siZhouYin, S::siFumo});
    sendLevel(230);
    struct Case {
        int link;
        const char* window;
        int page;
    };
    for (const Case c : {Case{L::XianLvJiezhi, "MarryRoleWin", 4}, Case{L::ZhouYin, "BringUpWin", 3},
                         Case{L::CampVocation, "kfBossHallWin", 4}, Case{L::fumo, "GodEquipHallWin", 2},
                         Case{L::huancai, "GodEquipHallWin", 3}, Case{L::ronghun, "GodEquipHallWin", 1},
                         Case{L::xuanjing, "GodEquipHallWin", 4}, Case{L::ShenXu, "AncientWin", 2},
                         Case{L::Targetwin, "activityHallWin", -1}}) {
        // Four of the links share GodEquipHallWin, which is already open from the second of them
        // on. Clearing here shows that an open window is still told its page, and exactly once.
        PagedWin::pages.clear();
        EXPECT_TRUE(HyperLink::gotoLink(c.link)) << c.link;
        EXPECT_TRUE(isOpen(c.window)) << c.link;
        EXPECT_EQ(PagedWin::pages, (std::vector<int>{c.page})) << c.link;
    }
    // Closed by its own check: "系统未开启", no page.
    openBits({});
    PagedWin::pages.clear();
    // GodEquipHallWin is still open from the loop, so isOpen would prove nothing here. The empty
    // page list is what shows that the refused link left the window alone.
    EXPECT_FALSE(HyperLink::gotoLink(L::fumo));
    EXPECT_FALSE(HyperLink::gotoLink(L::XianLvJiezhi)) << "its gate";
    // Nothing has cleared the notices since the test began, so two entries also mean that none of
    // the nine successful links showed one.
    EXPECT_EQ(notices(), (Strings{"系统未开启", "系统未开启"}));
    EXPECT_TRUE(PagedWin::pages.empty());
}

TEST_F(LinkTest, APagedRouteWhoseWindowDoesNotOpen) {
    // The layout path does not exist, so the window is registered but cannot be built.
    UIManager::instance().registerWindow<StandInWin>("BringUpWin", "common/noSuchLayout");
    hero();
    openBits({S::siBringUp, S::siZhouYin});
    EXPECT_FALSE(HyperLink::gotoLink(L::ZhouYin)) << "its result is the window";
    // A plain row answers true without looking at whether its window came up, whereas the paged
    // route above answers by the window it has to turn to a page.
    EXPECT_TRUE(HyperLink::gotoLink(L::BringUp)) << "a plain row keeps its true";
}

// A missing hero and too low a level both answer false, but only the second shows a notice. Level
// 123 is refused and 124 opens, with no open bits sent at all.
TEST_F(LinkTest, ALevelCheckWithoutAHeroAnswersFalseSilently) {
    EXPECT_FALSE(HyperLink::gotoLink(L::CampVocation));
    EXPECT_TRUE(notices().empty());
    hero();
    sendLevel(123);
    EXPECT_FALSE(HyperLink::gotoLink(L::CampVocation));
    EXPECT_EQ(notices(), kSysClosed);
    sendLevel(124);
    EXPECT_TRUE(HyperLink::gotoLink(L::CampVocation));
    EXPECT_TRUE(isOpen("kfBossHallWin"));
}

}  // namespace
