// The marriage fixture: in the game scene with a hero, the marriage and
// friend handlers registered, the loopback peer sending their messages, the
// game clock driven in quarter seconds and the wall clock set by the test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/utils/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marry/view/MarryLayers.h"
#include "gamecore/systems/marry/view/MarryRoleWin.h"
#include "gamecore/systems/marry/view/MarryWins.h"
#include "native/system/SystemHelpers.h"
#include "outside/TeamModel.h"
#include "tests/state/StateTest.h"

namespace marrytest {

using testsupport::Body;

// The banner the dispatcher logs for a failed message.
inline std::string banner(int sys, int sub) {
    // Tests look for this text in the captured log, so its wording, spacing and decimal numbers
    // have to match what the dispatcher writes.
    return "PacketDispatcher Error Begin--sid=" + std::to_string(sys) + ", pid=" + std::to_string(sub);
}

// The model, the team table, the wall clock source and the toasts are shared by the whole process
// and outlive a test, so SetUp and TearDown both reset them. A fixture derived from this one has
// to call Marry::SetUp before its own steps.
class Marry : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        MarryConfig::reload();
        model().fini();
        // These setters follow fini so that each test starts without partner, bond or teammate,
        // whatever fini itself leaves standing.
        model().setPartnerFlag(0);
        model().setFriendLy(0);
        model().setTeamerId(0);
        model().initMarryProtocol();
        FriendModel::instance().initFriendProtocol();
        TeamModel::instance().setTeamMemberDataTable(std::nullopt);
        // The lambda reads the member wall through this, so TearDown has to drop it before the
        // fixture object is destroyed.
        WallClock::setSource([this] { return wall; });
        CenterNotice::clearAll();
        // Comes last, so that frames sent while the scene was set up do not count in a test's
        // checks.
        capture->clearSent();
    }
    void TearDown() override {
        // The whole list is hidden whichever windows the test opened. A leftover would be returned
        // by find() in a later test and could make it pass or fail wrongly.
        for (const char* name : {MarryRoleWin::kWindowName, MarryTipWin::kWindowName, MarrySelectPartnerWin::kWindowName,
                                 MarryJieZhiHxWin::kWindowName, MarrySelectHunYanWin::kWindowName,
                                 HunYanFbWin::kWindowName, ShiLianFuBen::kWindowName, "MarryRecordWin"}) {
            UIManager::instance().hide_window(name);
        }
        model().fini();
        TeamModel::instance().setTeamMemberDataTable(std::nullopt);
        WallClock::setSource({});
        CenterNotice::clearAll();
        StateTest::TearDown();
    }
    static MarryModel& model() { return MarryModel::instance(); }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    // The peer plays the server. Because settle() runs before the return, a test can read the
    // model or the windows on the very next line.
    void send(int sys, int sub, const Body& b = {}) {
        capture->peer.send(static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), b.bytes());
        settle();
    }
    // Runs the frame scheduler for about `seconds` seconds.
    void pass(float seconds) { step(static_cast<int>(seconds / 0.25f + 0.5f), 0.25f); }
    // Gives the (sys, sub) pairs sent since the last clearSent, in sending order, for tests that
    // check the order of requests.
    std::vector<std::pair<int, int>> sentPairs() {
        settle();
        std::vector<std::pair<int, int>> out;
        for (const auto& f : capture->sent()) out.emplace_back(f.sys, f.sub);
        return out;
    }
    std::vector<testsupport::SentFrame> sentOf(int sys, int sub) {
        settle();
        return capture->sentOf(static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub));
    }
    static std::vector<std::string> toasts() { return CenterNotice::shown(); }

    // The partner reply (148, 2) with one status byte per banquet grade.
    static Body partner(int flag, std::int32_t id, const std::string& name, std::int32_t friendLy,
                        const std::vector<int>& statuses = {0, 0, 0, 0}, std::int32_t ringId = 1) {
        Body b;
        // The order and widths must follow the handler's reads. The bond value is the last field
        // before the status bytes; the numbers between it and the name are fixed fill that the
        // tests do not check.
        b.u8(static_cast<std::uint8_t>(flag)).i32(ringId).i32(id).str(name).i32(50).i32(1).i16(1).i32(150000)
            .str("青云宗").i32(3001).i32(0).i32(0).i32(friendLy);
        for (int s : statuses) b.u8(static_cast<std::uint8_t>(s));
        return b;
    }
    // The ring reply (148, 10): three transformations.
    static Body ring(int married, int level, std::array<int, 3> exps, int hx = 0, std::vector<int> list = {0, 0, 0}) {
        Body b;
        b.i32(married).i32(level).i32(exps[0]).i32(exps[1]).i32(exps[2]).i32(hx);
        // One i32 goes out per entry, so passing a shorter list is how a test builds a reply that
        // ends too early.
        for (int v : list) b.i32(v);
        return b;
    }
    // Settles after showing the window, so the requests its first page makes are already recorded
    // when the caller looks at them or clears them.
    std::shared_ptr<MarryRoleWin> openRole() {
        auto win = UIManager::instance().showWindowAs<MarryRoleWin>(MarryRoleWin::kWindowName);
        settle();
        return win;
    }
    template <typename T = engine::Widget>
    static std::shared_ptr<T> in(MarryPage* page, const std::string& name) {
        return page ? page->seek<T>(name) : nullptr;
    }
    // A missing widget becomes a text that matches no expected label, so the check fails with a
    // readable message instead of a null access.
    static std::string textOf(const std::shared_ptr<engine::Text>& t) { return t ? t->getString() : "<none>"; }

    // Wall time in seconds, moved solely by the tests. pass() does not change it, and changing it
    // runs no frame timer.
    double wall = 1000000.0;
};

}  // namespace marrytest
