// The server-opening rankings drawn by the desktop backend: "openServerWin"
// on its advancement-return page on open day 3, filled with the development
// server's top three and claim states (the claimable tiers first, the
// claimed one last with its stamp), and the equipment page with its tiers.
// Each text is checked by its string and by its ink against a fresh copy of
// its widget drawing the expected string. The screenshots go to sceneshots/
// under RPG_BUILD_DIR. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/openserver/view/EquipRankLayer.h"
#include "gamecore/systems/openserver/view/OpenServerWin.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevOpenServer.h"

namespace {

using namespace engine;
using testsupport::expectTextShows;
using Menu = OpenServerViews::MenuType;

// Frames built by the development server object are sent through the captured peer, and the frame
// loop is pumped until the opened page shows their content. Only then is the screenshot taken and
// compared. Server time, open day and activity records are set in SetUp, before a window opens.
// The models and the window manager are shared between tests, so TearDown hides the window first
// and then clears them.
class OpenServerShots : public testsupport::ShotWorldTest {
protected:
    OpenServerShots() : ShotWorldTest("sceneshots", "server-opening rank screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        OpenServerActivityModel::instance().fini();
        OpenServerActivityModel::instance().init_fuli_cc();
        // A fixed moment, 10:00 on day 500 counted in seconds (43236000), keeps the activity times
        // independent of the machine's clock.
        const double now = 86400.0 * 500 + 3600 * 10;
        GameModel::instance().setServerTime(now);
        FuliModel::instance().setServerOpenDay(3);
        // Every listed activity gets the same span, begun an hour ago and ending in two days and
        // ten minutes, so all of them are running at the server time set above.
        for (int id : {12, 11, 5, 2, 1, 3, 13, 35}) {
            YunyingRecord r;
            r.id = id;
            r.startTime = now - 3600;
            r.endTime = now + 2 * 86400 + 600;
            OpenServerActivityModel::instance().setActivityTime(r);
        }
    }
    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().hide_window(OpenServerViews::kWindowName);
            OpenServerActivityModel::instance().fini();
            FuliModel::instance().fini();
            UIManager::instance().reset();
        }
        ShotWorldTest::TearDown();
    }
    // Looks the window up afresh on each call and gives null both when none is found and when it
    // is of another type, so callers assert on the result first.
    std::shared_ptr<OpenServerWin> win() const {
        return std::dynamic_pointer_cast<OpenServerWin>(UIManager::instance().find_window(OpenServerViews::kWindowName));
    }
    // This only sends. The frame takes effect while the loop is pumped, so callers have to wait
    // for a visible result before they check anything.
    void deliver(const native::Frame& f) { capture->peer.send(f); }

    // GoogleTest builds a new fixture for each test, so each one starts with its own server
    // object.
    devserver::DevOpenServer server;
};

TEST_F(OpenServerShots, TheReturnPageShowsTheTopThreeAndTheTiersByState) {
    OpenServerActivityModel::instance().openOpenServerWin(Menu::upstepReturn);
    auto w = win();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->curIndex(), Menu::upstepReturn);
    deliver(server.display(5));
    deliver(server.stageStates(false));
    ASSERT_TRUE(testsupport::pumpUntil([] { return OpenServerActivityModel::instance().upstepReturnData().has_value(); }));
    // The first wait sees the data reach the model, the second sees the page show it. The model
    // alone would not prove that the top three are on screen.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w->places().place(1).panel->isVisible(); }));
    window.runFrames(3);
    const RgbaImage shot = window.shoot("open_server_return", 2);

    expectTextShows(window, shot, w->places().place(1).name, "剑舞青霜");
    expectTextShows(window, shot, w->places().place(1).value, "战力:420000");
    expectTextShows(window, shot, w->places().place(3).name, "逍遥子");
    // States 2, 1, 1, 0, 0: tiers 2 and 3 claimable first, then 4 and 5, tier 1 (claimed) last.
    const auto& items = w->awardItems();
    ASSERT_EQ(items.size(), 5u);
    const auto shown = w->shownItems();
    ASSERT_EQ(shown.size(), 5u);
    // awardItems() keeps tier order while shownItems() has display order, so the front one is
    // items[1], tier 2. Titles run two ahead of the tier number: tier 2 reads 4阶, tier 3 reads 5阶.
    EXPECT_EQ(shown.front(), items[1].panel);
    EXPECT_EQ(shown.back(), items[0].panel);
    expectTextShows(window, shot, items[1].title, "4阶");
    EXPECT_EQ(items[1].button->getTitleText(), "领取");
    expectText(shot, items[1].button, "领取");
    expectTextShows(window, shot, items[2].title, "5阶");
    EXPECT_EQ(items[3].title->getString(), "6阶");
    EXPECT_EQ(items[3].button->getTitleText(), "前往进阶");
    // The claimed tier swaps its button for the stamp, so both flags are checked.
    EXPECT_FALSE(items[0].button->isVisible());
    EXPECT_TRUE(items[0].got->isVisible());
    // The remaining time is compared with the label's own string: this checks that it is drawn,
    // without pinning the value.
    expectTextShows(window, shot, w->leftTimeText(), w->leftTimeText()->getString());
    EXPECT_EQ(OpenServerActivityModel::instance().row(Menu::upstepReturn)->text, "神兵返还");
    auto stage = w->seekWidgetByName<Text>("Text_cur_text");
    expectTextShows(window, shot, stage, "当前阶数:");
}

TEST_F(OpenServerShots, TheEquipmentPageShowsItsTiersAndScores) {
    OpenServerActivityModel::instance().openOpenServerWin(Menu::fightValueRank);
    auto w = win();
    ASSERT_NE(w, nullptr);
    // The window opens on another page and is switched by a menu click, so the cast below also
    // proves that the click changed the layer.
    w->onMenuClick(Menu::equipRank);
    auto* page = dynamic_cast<EquipRankLayer*>(w->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    deliver(server.display(16));
    deliver(server.equipRank());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return page->awardList()->getItems().size() == 5u; }));
    // Two frames were sent and they fill different parts, so the tier list and the first name are
    // each waited for.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return page->text("text_one_name")->getString() == "剑舞青霜"; }));
    window.runFrames(3);
    const RgbaImage shot = window.shoot("open_server_equipment", 2);
    expectTextShows(window, shot, page->text("text_one_name"), "剑舞青霜");
    expectTextShows(window, shot, page->text("text_one_guild"), "青云宗");
    expectTextShows(window, shot, page->text("text_my_totalfight"), "23400");
    auto title = [&](std::size_t i) {
        // The search starts from a single list item because every item has its own Text_title.
        // Indexes count from 0, so title(3) is the fourth tier, covering places 4 to 10.
        return engine::seekWidgetByName<Text>(page->awardList()->getItems()[i].get(), "Text_title");
    };
    expectTextShows(window, shot, title(0), "第1名");
    expectTextShows(window, shot, title(3), "第4-10名");
}

}  // namespace
