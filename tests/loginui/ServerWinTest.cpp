// The server selection window: groups, pages of ten newest first, page
// requests and their arrival, the cells with their marks, choosing a server
// and a server about to open.
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "gamecore/systems/login/view/ServerWin.h"
#include "tests/loginui/LoginUiTest.h"

namespace loginuitest {
namespace {

// Checks the server window against lists and pages served by the loopback service. Groups count
// from 1: group 1 holds the role servers, group 2 the recommended ones, and pages of ten follow
// from group 3, newest first. A test routes the list, logs in, opens the window and taps groups; a
// page not yet held is requested on the tap and shows once settle() returns. The window reads the
// servers from the role model, which outlives it, so closing and reopening it picks up what has
// been loaded since.
class ServerWinTest : public LoginUiTest {
protected:
    // A list of the servers 21 to 25 (the newest page), as the account login
    // delivers it, with 25 servers in all.
    void listTwentyFive(const std::string& roleServers = "", const std::string& recommended = "") {
        Json servers = Json::array();
        for (int i = 21; i <= 25; ++i) servers.push_back(server(i, 3));
        serveList(servers, 25, roleServers, recommended);
        // The login window is open before the list arrives, as in the game, so it is there to
        // receive the automatic choice.
        open<LoginWin>(LoginWin::kWindowName);
        loginAndList();
    }
    // Both ends are included. The reply is fixed and does not look at the range asked for, so a
    // test routes the page that its next tap will request.
    void servePage(int first, int last) {
        Json servers = Json::array();
        for (int i = first; i <= last; ++i) servers.push_back(server(i, 3));
        serveJson("/login/getServerList", Json{{"server_list", servers}});
    }
    static std::vector<int> indexes(const ServerWin& w) {
        std::vector<int> out;
        // An empty cell becomes 0, which cannot be mistaken for a server because the servers here
        // count from 1.
        for (const auto& e : w.shownCells()) out.push_back(e ? e->index : 0);
        return out;
    }
    std::shared_ptr<ServerWin> serverWin() { return open<ServerWin>(ServerWin::kWindowName); }
    // The group button of the left list (from 1).
    static engine::Button& group(const ServerWin& w, int g) {
        // The list counts its items from 0, so group 3, the newest page, is item 2. The group must
        // exist, and an item of another type makes the cast throw.
        auto list = w.seekWidgetByName<engine::ListView>("ListView_1");
        return dynamic_cast<engine::Button&>(*list->getItem(g - 1));
    }
};

TEST_F(ServerWinTest, WithoutAListOnlyTheTwoFixedGroupsShowAndBothAreEmpty) {
    auto w = serverWin();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->groupTitles(), (std::vector<std::string>{"已有角色", "推荐"}));
    EXPECT_EQ(w->highlightedGroup(), 1);
    EXPECT_TRUE(w->shownCells().empty());
    tap(group(*w, 2));
    EXPECT_EQ(w->rightIndex(), 2);
    EXPECT_EQ(w->highlightedGroup(), 2);
    EXPECT_TRUE(w->shownCells().empty());
}

TEST_F(ServerWinTest, TwentyFiveServersMakeThreePagesNewestFirstFetchedWhenShown) {
    listTwentyFive();
    auto w = serverWin();
    // Titles name full tens while the range stops at the last server: 25 servers need three pages,
    // and group 3 reads "30~21服" but covers only 21 to 25.
    EXPECT_EQ(w->groupTitles(), (std::vector<std::string>{"已有角色", "推荐", "30~21服", "20~11服", "10~1服"}));
    EXPECT_EQ(w->pageRange(3).first, 21);
    EXPECT_EQ(w->pageRange(3).last, 25);
    EXPECT_EQ(w->pageRange(5).first, 1);
    EXPECT_EQ(w->pageRange(5).last, 10);

    // The login reply has already delivered 21 to 25, yet the group still asks for its page,
    // because only a page request of its own makes it held.
    servePage(21, 25);
    tap(group(*w, 3));
    EXPECT_TRUE(w->shownCells().empty()) << "the page is asked for first";
    ASSERT_TRUE(settle());
    const auto pages = requestsTo("/login/getServerList");
    ASSERT_EQ(pages.size(), 1u);
    // The length is always the full ten, also for this page with five servers.
    EXPECT_NE(pages[0].query.find("beginIndex=21&length=10"), std::string::npos) << pages[0].query;
    EXPECT_EQ(indexes(*w), (std::vector<int>{25, 24, 23, 22, 21, 0})) << "two to a row, the last right cell empty";
    EXPECT_EQ(w->highlightedGroup(), 3);

    // Held now: showing the group again asks for nothing.
    tap(group(*w, 1));
    tap(group(*w, 3));
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsTo("/login/getServerList").size(), 1u);
    EXPECT_EQ(indexes(*w).size(), 6u);
}

TEST_F(ServerWinTest, AnOutsizedServerCountIsPagedUpToTheLimit) {
    // The total is set on the model directly; no login or list is needed for the groups to be
    // built.
    role().setTotalServerNum(2000000000);
    auto w = serverWin();
    // The limit of 9999 servers divided by ten and rounded up makes 1000 pages, with the two fixed
    // groups in front. The newest page is titled up to 10000 but its range ends at 9999.
    EXPECT_EQ(w->groupCount(), 2 + 1000);
    EXPECT_EQ(w->groupTitles()[2], "10000~9991服");
    EXPECT_EQ(w->pageRange(3).last, 9999);
    EXPECT_TRUE(log->contains("only the first 9999 are paged"));
}

TEST_F(ServerWinTest, AFailedPageStaysEmptyAndIsAskedForAgainOnTheNextClick) {
    listTwentyFive();
    auto w = serverWin();
    // The request itself succeeds with status 200 and only its body cannot be read, so this covers
    // a broken answer and not a lost connection.
    service.route("GET", "/login/getServerList", Reply{200, "not json"});
    tap(group(*w, 4));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(w->shownCells().empty());
    servePage(11, 20);
    // The group is already the one showing. The tap still sends a second request, because a failed
    // page is not recorded as held.
    tap(group(*w, 4));
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsTo("/login/getServerList").size(), 2u);
    EXPECT_EQ(indexes(*w), (std::vector<int>{20, 19, 18, 17, 16, 15, 14, 13, 12, 11}));
}

TEST_F(ServerWinTest, APageArrivingWhileAFixedGroupShowsLeavesTheRightListAlone) {
    // Servers 22, 23 and 24 are all among the delivered 21 to 25, so both fixed groups can fill
    // without a page request.
    listTwentyFive("22,24", "23");
    auto w = serverWin();
    EXPECT_EQ(indexes(*w), (std::vector<int>{22, 24})) << "the role servers";
    servePage(11, 20);
    // Asked of the model directly, without a tap, so that the answer arrives while another group
    // is showing. The key joins first index and length.
    role().reqServerDataByKey(11, 10, "11_10");
    ASSERT_TRUE(settle());
    EXPECT_EQ(indexes(*w), (std::vector<int>{22, 24})) << "group 1 has been showing since opening";
    tap(group(*w, 2));
    EXPECT_EQ(indexes(*w), (std::vector<int>{23, 0}));
    role().reqServerDataByKey(1, 10, "1_10");
    ASSERT_TRUE(settle());
    EXPECT_EQ(indexes(*w), (std::vector<int>{23, 0}));
}

TEST_F(ServerWinTest, ARoleServerWhosePageWasMissingShowsAfterTheWindowOpensAgain) {
    // Role server 5 lies outside the delivered 21 to 25. The model has no entry for it, so the
    // group leaves it out and does not show a blank cell.
    listTwentyFive("5");
    auto w = serverWin();
    EXPECT_TRUE(w->shownCells().empty()) << "server 5 is not loaded";
    servePage(1, 10);
    // Group 5 is the page 1 to 10, which brings server 5 into the model. The open window keeps its
    // earlier role list; only opening it again builds a new one.
    tap(group(*w, 5));
    ASSERT_TRUE(settle());
    tap(group(*w, 1));
    EXPECT_TRUE(w->shownCells().empty()) << "the list of role servers is kept from the opening";
    ui().hide_window(ServerWin::kWindowName);
    w = serverWin();
    EXPECT_EQ(indexes(*w), (std::vector<int>{5, 0}));
}

TEST_F(ServerWinTest, CellsShowTheirNameAndMarkAndAnUnknownStateShowsMarkOne) {
    Json servers =
        Json::array({server(1, 0), server(2, 1), server(3, 5, "%E4%B8%89%E6%9C%8D"), server(4, 99), server(5, 42)});
    // All five are role servers, so they appear in group 1, which shows on opening, and no page
    // has to be fetched.
    serveList(servers, 5, "1,2,3,4,5");
    open<LoginWin>(LoginWin::kWindowName);
    loginAndList();
    auto w = serverWin();
    ASSERT_EQ(indexes(*w), (std::vector<int>{1, 2, 3, 4, 5, 0}));
    // Pairs of id and mark, following the states above: 0 gives 3, 1 gives 1, 5 gives 2 and 99
    // gives 3. State 42 is unknown and falls back to 1.
    const std::vector<std::pair<std::string, int>> expected = {{"1", 3}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 1}};
    for (const auto& [id, mark] : expected) {
        SCOPED_TRACE(id);
        auto cell = w->seekWidgetByName<engine::Button>("server_" + id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNormalFile(), ServerWin::kCellNormal);
        EXPECT_EQ(cell->getPressedFile(), ServerWin::kCellPressed);
        // Searched below the cell and not below the window, because each cell has a mark of the
        // same name.
        auto state = engine::seekWidgetByName<engine::ImageView>(cell.get(), "state_mark");
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->getRenderFile(), "ui/login/serverState_" + std::to_string(mark) + ".png");
        EXPECT_EQ(engine::seekWidgetByName(cell.get(), "text_soon") != nullptr, id == "4") << "即将开启 for state 99";
    }
    auto title = engine::seekWidgetByName<engine::Text>(w->seekWidgetByName("server_3").get(), "text_name");
    EXPECT_EQ(title->getString(), "3服 三服");
}

TEST_F(ServerWinTest, ChoosingAServerShowsItOnTheLoginWindowAndCloses) {
    Json servers = Json::array({server(1, 4, "%E4%B8%80"), server(2, 3, "%E4%BA%8C")});
    // Server 2 is recommended and chosen automatically, so picking server 1 afterwards is visible
    // as a change.
    serveList(servers, 2, "1,2", "2");
    auto login = open<LoginWin>(LoginWin::kWindowName);
    loginAndList();
    ASSERT_EQ(login->server(), "2");
    auto w = serverWin();
    // A server under maintenance may be chosen here; start refuses it later.
    tap(*w->seekWidgetByName("server_1"));
    // One tap has to reach three places: the selected entry in the model, the login window with
    // label and mark, and the server window, which closes.
    EXPECT_EQ(role().getSelectedServerData()->serverID, "1");
    EXPECT_EQ(login->server(), "1");
    EXPECT_TRUE(login->isEnter());
    EXPECT_EQ(widget<engine::Text>(*login, "text_Server")->getString(), "1服 一");
    EXPECT_EQ(widget<engine::ImageView>(*login, "Server_state")->getRenderFile(), "ui/login/serverState_3.png");
    EXPECT_EQ(ui().find_window(ServerWin::kWindowName), nullptr);
}

TEST_F(ServerWinTest, AServerAboutToOpenOnlyShowsItsOpeningDate) {
    // The date carries a colour code in braces, to show that text from the server does not act as
    // markup in the popup.
    Json servers = Json::array({server(1, 3), server(2, 99, "", "8月1日10:00{c=ff0000}")});
    serveList(servers, 2, "1,2", "1");
    auto login = open<LoginWin>(LoginWin::kWindowName);
    loginAndList();
    ASSERT_EQ(login->server(), "1");
    Config::instance().server_status_url = service.url("/login/serverState");
    auto w = serverWin();
    tap(*w->seekWidgetByName("server_2"));
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    auto box = Popup::openPopups().front();
    EXPECT_EQ(box->title(), std::optional<std::string>("提示"));
    EXPECT_EQ(box->captions(), std::vector<std::string>{"确定"});
    // rfind with position 0 tests only for the beginning, so whatever follows the date is left
    // open.
    EXPECT_EQ(box->content().rfind("新服将于8月1日10:00", 0), 0u) << box->content();
    EXPECT_EQ(box->content().find("{c=ff0000}"), std::string::npos) << "the server's text stays text";
    EXPECT_EQ(login->server(), "1") << "not chosen";
    EXPECT_NE(ui().find_window(ServerWin::kWindowName), nullptr);

    // The check finds it open now: the window closes without choosing it.
    serveJson("/login/serverState", Json{{"status", 3}});
    box->clickOk();
    ASSERT_TRUE(settle());
    // The answer changes the state in the model from 99 to 3, while the login window stays on
    // server 1. The player has to open the list again to choose server 2.
    EXPECT_EQ(role().getAllServerList().at("2")->state, 3);
    EXPECT_EQ(ui().find_window(ServerWin::kWindowName), nullptr);
    EXPECT_EQ(login->server(), "1");
    Config::instance().server_status_url.reset();
}

}  // namespace
}  // namespace loginuitest
