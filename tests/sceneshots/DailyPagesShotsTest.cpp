// The daily container's eight operational tabs drawn by the desktop backend:
// each tab tapped where it is drawn, its page filled by the development
// world's answers, then its amount or draw count compared with a fresh
// drawing of its string and its first award's icon found by what it draws.
// The screenshots go into sceneshots/ of the build folder. Skips without a
// display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/dailyactivity/model/DailyPagesModel.h"
#include "gamecore/systems/dailyactivity/view/DailyActivityWin.h"
#include "gamecore/systems/dailyactivity/view/DailyDrawPages.h"
#include "gamecore/systems/dailyactivity/view/DailyPages.h"
#include "gamecore/systems/dailyactivity/view/DailyTierPages.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRechargeModel.h"
#include "outside/YunYingModel.h"
#include "outside/yunyingtimemodel.h"
#include "tests/sceneshots/AwardIcons.h"
#include "tests/support/Pump.h"
#include "tests/support/ServerTime.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevDailyPages.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevNationalDay.h"

namespace {

// One test walks through all eight tabs with data that comes from two development worlds, one for
// the daily pages and one for the national-day recharge. Opening the container or tapping a tab
// makes the client send requests; relay() collects them from capture, lets the worlds answer and
// repeats while answers lead to new requests. SetUp has to register pages and protocols and set
// the activity records before the window opens, because the tabs depend on them. The models are
// singletons, so clear() runs before and after the test.
class DailyPagesShots : public testsupport::ShotWorldTest {
protected:
    DailyPagesShots() : ShotWorldTest("sceneshots", "daily container screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip in the base SetUp does not leave this function, so it is asked for here before
        // any model is changed.
        if (IsSkipped()) return;
        clear();
        dailypages::registerAll();
        GuoQingRechargeModel::instance().InitProtocol();
        DailyPagesModel::registerProtocol();
        const double start = testsupport::serverTimeOf(2026, 1, 27);
        // The clock stands one hour into activities that run for three days (259200 seconds), so
        // all eight records are open while the test runs.
        GameModel::instance().setServerTime(start + 3600);
        for (int id : {16, 17, 20, 28, 22, 39, 32, 54}) {
            YunyingRecord r;
            r.id = id;
            r.index = 1;
            r.conf = 1;
            r.startTime = start;
            r.endTime = start + 3 * 86400.0;
            yunyingtimemodel::instance().setRecord(r);
        }
        // The requests only land in capture at this point; relay() is what gets them answered.
        DailyPagesModel::instance().requestAll();
        relay();
    }
    void TearDown() override {
        // TearDown also runs for a skipped test, where there is no window and nothing was set up.
        if (window.isOpen()) {
            UIManager::instance().hide_window(DailyActivityModel::kWindowName);
            clear();
        }
        ShotWorldTest::TearDown();
    }
    static void clear() {
        yunyingtimemodel::instance().reset();
        DailyActivityModel::instance().reset();
        DailyPagesModel::instance().fini();
        GuoQingRechargeModel::instance().fini();
        YunYingModel::instance().fini();
    }

    // The client's requests answered by the development world until it asks nothing more.
    void relay() {
        // The limit of six rounds ends the exchange even if the client asks again after each
        // answer.
        for (int round = 0; round < 6; ++round) {
            // The list is copied and the original cleared before any answer goes out, so requests
            // set off by this round's answers are kept for the next one.
            const auto asked = capture->sent();
            capture->clearSent();
            std::size_t answered = 0;
            for (const auto& f : asked) {
                const native::Frame request{0, static_cast<std::uint8_t>(f.sys), static_cast<std::uint8_t>(f.sub),
                                            f.body};
                std::vector<native::Frame> frames;
                // Both worlds see each request. frames stays empty when neither knows it, and the
                // national-day answer takes the place of the first if both reply.
                if (auto a = world.handle(request, 1, items)) frames = std::move(a->frames);
                if (auto a = national.handle(request, 0, "hero")) frames = std::move(a->frames);
                for (const auto& frame : frames) {
                    if (frame.systemId == 8) continue;  // the bag's own messages
                    capture->peer.send(frame);
                    ++answered;
                }
            }
            // Requests that nobody answers, or that bring only bag messages, count as nothing and
            // end the exchange too.
            if (answered == 0) return;
            window.runFrames(3);
            // The condition is never true, so the pump runs for its full 60 ms and gives the
            // client time to take the answers in and send follow-up requests.
            testsupport::pumpUntil([] { return false; }, std::chrono::milliseconds(60));
        }
    }

    DailyActivityWin* open() {
        DailyActivityModel::instance().openDailyActivityWin();
        relay();
        window.runFrames(2);
        // The result is null if the window is missing or of another type. The pointer does not own
        // the window, so it is good only while the container stays open.
        return dynamic_cast<DailyActivityWin*>(UIManager::instance().find_window(DailyActivityModel::kWindowName).get());
    }
    EventPage* tab(DailyActivityWin& w, std::size_t place) {
        // The tab is tapped at its point on the screen instead of being selected by a call. If the
        // tap misses, getCurrentLayer() still gives the previous page, and the label check fails.
        engine::tapAt(engine::tapPoint(*w.tabs().items().at(place)));
        relay();
        window.runFrames(2);
        return w.getCurrentLayer();
    }
    static std::shared_ptr<engine::Text> textOf(const EventPage& page, const char* name) {
        return engineUIHelper::findWidgetByName<engine::Text>(page.view.get(), name);
    }

    devserver::DevDailyPages world;
    devserver::DevNationalDay national;
    devserver::DevItems items;
};

TEST_F(DailyPagesShots, EachTabShowsItsAmountAndItsAwards) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    // One tab for each record from SetUp; the cases below address them by place, counted from 0.
    ASSERT_EQ(w->tabs().items().size(), 8u);

    struct Case {
        std::size_t place;
        const char* shot;
        const char* label;
        const char* value;
        int icon;  // the item whose icon the first slot shows
    };
    // Text_money is on four of the pages with four different values (680, 1280, 520 and 328), so a
    // page left over from the tap before cannot pass for the next one.
    const Case cases[] = {
        {0, "daily_happy_recharge", "Text_money", "680", 101},
        {1, "daily_turntable", "Text_left", "3", 101},
        {2, "daily_yiyuan", "Text_rule", "每次聚宝消耗10元宝", 102},
        {3, "daily_xiangou", "Text_leftcap", "今日剩余：", 101},
        {4, "daily_hundred_return", "Text_money", "1280", 103},
        {5, "daily_consumeback", "Text_money", "520", 102},
        {6, "daily_rapid_award", "Text_money", "328", 101},
        {7, "daily_lianchong", "Text_day", "2/5", 102},
    };
    for (const auto& c : cases) {
        // The shot's name is added to each failure in this turn, including those raised inside the
        // helpers.
        SCOPED_TRACE(c.shot);
        EventPage* page = tab(*w, c.place);
        ASSERT_NE(page, nullptr);
        const engine::RgbaImage shot = window.shoot(c.shot, 10);
        testsupport::expectTextShows(window, shot, textOf(*page, c.label), c.value);

        // The first award slot the page shows: a tier row's, a sector's or a goods row's.
        BagSlot* slot = nullptr;
        // Each kind of page keeps its slots in its own way, so the type decides where to look. A
        // page of none of these types leaves slot null and fails at the assertion after the chain.
        if (auto* tiers = dynamic_cast<DailyTierPage*>(page)) {
            auto list = engineUIHelper::findWidgetByName<engine::ListView>(page->view.get(), "ListView_award");
            ASSERT_NE(list, nullptr);
            for (const auto& r : tiers->rows()) {
                // The row is found by its view being the list's first item, not by its place in
                // rows(), whose order need not be the order shown.
                if (r.view == list->getItems().front()) slot = r.slots.front().get();
            }
        } else if (auto* draws = dynamic_cast<DailyDrawPage*>(page)) {
            slot = draws->slots().front().get();
        } else if (auto* shop = dynamic_cast<MeiRiXianGouLayer*>(page)) {
            slot = shop->rows().front().slot.get();
        } else if (auto* seven = dynamic_cast<LianChongLayer*>(page)) {
            // This page has a row type of its own, so the search for the topmost row is repeated
            // for it.
            auto list = engineUIHelper::findWidgetByName<engine::ListView>(page->view.get(), "ListView_award");
            ASSERT_NE(list, nullptr);
            for (const auto& r : seven->rows()) {
                if (r.view == list->getItems().front()) slot = r.slots.front().get();
            }
        }
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(slot->getAwardData());
        // The id proves which item the slot was given; the check after it proves that this item's
        // icon is really drawn.
        EXPECT_EQ(slot->getAwardData()->id, c.icon);
        sceneshots::expectIconShows(window, *slot->view, "", "the first award");
    }
}

}  // namespace
