// Fixture of the operational event containers: the control fixture (the
// client's socket on a loopback game-server peer, every handler
// registered), the shipped container layouts and page art, the HUD open,
// the three container windows registered, the time service and the
// containers back at the program's start, and the helpers that put
// records on the schedule, give the hero a level and set the server clock
// to a time of day.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/dailyactivity/view/DailyActivityWin.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/view/FestivalActivityWin.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"
#include "gamecore/systems/hefuAcivity/view/HefuActivityWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/StandInCalls.h"
#include "outside/YunYingModel.h"
#include "outside/yunyingtimemodel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/ServerTime.h"

namespace eventtest {

inline constexpr double kDay = 86400.0;

// A page that records what its container calls, in order.
class RecordingPage : public EventPage {
public:
    explicit RecordingPage(const EventPageArgs& args, std::vector<std::string>& log) : args(args), log_(log) {
        view = engine::Node::create();
        label = engine::Text::create("");
        view->addChild(label);
        ++made;
    }
    void update(int curIndex) override { log_.push_back("update " + std::to_string(curIndex)); }
    void onHide() override { log_.push_back("onHide"); }
    void onNewDay(std::optional<int> day) override { log_.push_back("onNewDay " + std::to_string(day.value_or(-1))); }
    void destroy() override { log_.push_back("destroy"); }

    EventPageArgs args;
    std::shared_ptr<engine::Text> label;
    static inline int made = 0;

private:
    std::vector<std::string>& log_;
};

class EventContainerTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/festivalActivity", "res/ui/hefuActivity", "res/ui/dailyactivity",
                                   "res/ui/csd/festivalActivity", "res/async_ui/festivalActivity"}) {
            useShippedLayouts(folder);
        }
        openMainHud();
        clearState();
        clockAt(12, 0, 0);  // the game clock runs from the first sync on
        RecordingPage::made = 0;
    }
    void TearDown() override {
        for (const char* page : kRecordedClasses) EventPageRegistry::remove(page);
        clearState();
        UIManager::instance().reset();
        ControlTest::TearDown();
    }
    static void clearState() {
        yunyingtimemodel::instance().reset();
        FestivalActivityModel::instance().reset();
        HeFuActivityModel::instance().reset();
        DailyActivityModel::instance().reset();
        YunYingModel::instance().fini();
        CenterNotice::clearAll();
        StandInCalls::clear();
    }

    static constexpr const char* kRecordedClasses[] = {"FestivalSignLayer", "FestivalLuckyLayer",
                                                       "FestivalRedEnvelopeLayer", "LingdiZhengBa", "FightRankLayer",
                                                       "HappyRechargeLayer", "UpstepReturnLayer"};
    // The classes above record their calls into `calls`.
    void recordPages() {
        for (const char* page : kRecordedClasses) {
            EventPageRegistry::add(page, [this](const EventPageArgs& args) {
                auto made = std::make_unique<RecordingPage>(args, calls);
                pages.push_back(made.get());
                return made;
            });
        }
    }

    static double now() { return GameModel::instance().getServerTimeStamp(); }
    // The server clock at that time of day (the device's zone, as the client reads it).
    static void clockAt(int hour, int min, int sec) {
        GameModel::instance().setServerTime(testsupport::serverTimeOf(2026, 1, 27, hour, min, sec));
    }
    // A record of setting `id` for container `index`, from `from` to `to` seconds around now.
    static void record(int id, int index, double from = -60, double to = 3 * kDay, int conf = 1) {
        YunyingRecord r;
        r.id = id;
        r.index = index;
        r.conf = conf;
        r.startTime = now() + from;
        r.endTime = now() + to;
        yunyingtimemodel::instance().setRecord(r);
    }
    void heroLevel(int level) {
        if (!registry().get_player_avatar()) registry().create_player_avatar(4242);
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "level") - 1);
        deliver(0, 7, testsupport::Body().u8(1).u8(row).i32(level));
        testsupport::pumpUntil([&] { return false; }, std::chrono::milliseconds(50));
    }
    static std::size_t toasts(const std::string& text) {
        std::size_t n = 0;
        for (const auto& t : CenterNotice::shown()) n += t == text;
        return n;
    }
    static MainPanel& hud() { return *MainPanel::find(); }
    static bool onThirdRow(int key) { return hud().findThirdRowBtn(key); }
    static bool onSecondRow(int key) { return hud().findSecondRowBtn(key); }
    template <typename W>
    static W* win(const char* name) {
        return dynamic_cast<W*>(UIManager::instance().find_window(name).get());
    }
    static std::vector<int> menuIds(const EventContainerWin& w) {
        std::vector<int> ids;
        for (const auto& r : w.getMenuList()) ids.push_back(r.id);
        return ids;
    }

    std::vector<std::string> calls;
    std::vector<RecordingPage*> pages;
};

}  // namespace eventtest
