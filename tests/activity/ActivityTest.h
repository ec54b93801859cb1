// The activity hall model's fixture: in the game scene with a hero of level
// 90 (every timed activity's feature open but the three highest), the
// activity model registered, the loopback peer sending its messages, and the
// server clock set to a chosen weekday and time of day.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/Utils.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/main/model/HudNoticeStore.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "outside/StandInCalls.h"
#include "tests/state/StateTest.h"

namespace activitytest {

using testsupport::Body;

// The models and stores used here are singletons that outlive a test, so SetUp and TearDown both
// reset them; otherwise one test's activities or red dots would show up in the next.
class Activity : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        HudNoticeStore::instance().reset();
        playInTheScene();
        // Empties the model before the protocol is initialised again, so each test starts from the
        // same state whatever ran earlier.
        model().fini();
        model().SetHasTargetRedPoint(false);
        model().initactivityFubenProtocol();
        hero()->setLevel(90);
        FuliModel::instance().setServerOpenDay(10);
        // Comes after the scene entry and model setup, so a test that checks sent messages sees
        // only its own.
        capture->clearSent();
        StandInCalls::clear();
    }
    void TearDown() override {
        model().fini();
        model().SetHasTargetRedPoint(false);
        FuliModel::instance().fini();
        HudNoticeStore::instance().reset();
        StateTest::TearDown();
    }
    static activitymodel& model() { return activitymodel::instance(); }
    std::shared_ptr<PlayerAvatar> hero() const { return EntityManager::instance().get_player_avatar(); }
    // Both numbers are narrowed to one byte, so they must lie in 0 to 255. The message goes in
    // through the peer, and settle() runs before the caller goes on to its checks.
    void send(int sys, int sub, const Body& b) {
        capture->peer.send(static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), b.bytes());
        settle();
    }
    struct Entry {
        int id, state;
        std::int32_t time;
    };
    // Writes the count first, then id, state and time per entry, all as 32-bit values; an empty
    // vector sends just a count of 0.
    void stateList(const std::vector<Entry>& entries, int sub = 36) {
        Body b;
        b.i32(static_cast<std::int32_t>(entries.size()));
        for (const auto& e : entries) b.i32(e.id).i32(e.state).i32(e.time);
        send(26, sub, b);
    }
    // Sets the server clock to the first moment after the base whose date
    // record has that weekday (0 Sunday), hour and minute.
    static void clockAt(int weekday, int hour, int minute, int second = 0) {
        // Tries each minute of eight days, more than a full week, so any valid weekday and time is
        // met whatever weekday the base falls on.
        for (std::int64_t t = 0; t < 8 * 86400; t += 60) {
            const auto d = Utils::format_time_to_info(static_cast<double>(t));
            // The record counts Sunday as 1, so 1 becomes (1 + 6) % 7 = 0 and Saturday's 7 becomes
            // 6.
            if ((d.wday + 6) % 7 == weekday && d.hour == hour && d.min == minute) {
                GameModel::instance().setServerTime(static_cast<double>(t + second));
                return;
            }
        }
        // FAIL leaves only this function: the calling test runs on with the clock unchanged.
        FAIL() << "no such moment";
    }
    static std::int32_t now() { return static_cast<std::int32_t>(GameModel::instance().getServerTimeStamp()); }
    template <typename T = engine::Widget>
    std::shared_ptr<T> hud(const std::string& name) const {
        auto panel = MainPanel::find();
        return panel ? panel->seekWidgetByName<T>(name) : nullptr;
    }
    std::string hudTime() const {
        auto t = hud<engine::Text>("Text_activity_time");
        // The "?" tells a missing panel or widget apart from a label with empty text.
        return t ? t->getString() : "?";
    }
    std::string hudName() const {
        auto t = hud<engine::Text>("Text_activity_name");
        return t ? t->getString() : "?";
    }
    bool hudShown() const {
        auto p = hud("Panel_activity");
        return p && p->isVisible();
    }
    bool noted(const std::string& call) const {
        for (const auto& c : StandInCalls::recent()) {
            if (c == call) return true;
        }
        return false;
    }
    // A notice that was never set reads the same as one set to false.
    bool hallDot() const { return HudNoticeStore::instance().state(winnames::activityHallWin).value_or(false); }
    // Rounds to the nearest quarter-second step: 1.0 gives int(4.5) = 4 steps, while 0.1 gives
    // int(0.9) = 0, so no time passes.
    void pass(float seconds) { step(static_cast<int>(seconds / 0.25f + 0.5f), 0.25f); }
};

}  // namespace activitytest
