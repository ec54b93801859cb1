// The fixture of the cross-server hall tests: the arena fixture's scene with
// a hero of level 100, the handlers of the cross-server arena, the ring
// contest and the activity list registered, the hall's tabs built, its
// windows registered, and helpers that send the contest's replies.
#pragma once

#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/crossServerJJC/config/CrossContestConfig.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"
#include "gamecore/systems/crossServerJJC/view/crossServerJJCWin.h"
#include "gamecore/systems/crossServerJJC/view/duanweiDetailsWin.h"
#include "gamecore/systems/jingjichang/view/PkWin.h"
#include "gamecore/systems/main/model/HudNoticeStore.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "gamecore/systems/shenjiefenghuo/view/FbLeiTaiSaiInfoWin.h"
#include "gamecore/systems/shenjiefenghuo/view/KuaFuLeiTaiLayer.h"
#include "gamecore/systems/shenjiefenghuo/view/KuaFuLeiTaiRankWin.h"
#include "gamecore/systems/shenjiefenghuo/view/LTSHistoryRankWin.h"
#include "gamecore/systems/shenjiefenghuo/view/LTSRewardDisplayWin.h"
#include "gamecore/systems/shenjiefenghuo/view/LeiTaiSaiResultWin.h"
#include "gamecore/systems/shenjiefenghuo/view/ShenJieFengHuoWin.h"
#include "tests/arena/ArenaFixture.h"

namespace crosshalltest {

using testsupport::Body;

inline constexpr int kCity = 9;
// The tests pass these ids to enter() in pairs: 68 with 1027 puts the hero in the fight area, 47
// with 326 in the waiting area.
inline constexpr int kRingFightFb = 68;
inline constexpr int kRingFightScene = 1027;
inline constexpr int kRingWaitFb = 47;
inline constexpr int kRingWaitScene = 326;

// The models are singletons that outlive a test, so SetUp() and TearDown() both bring them to a
// known state. The send helpers settle before they return, so a test can assert straight after a
// reply.
class CrossHallTest : public arenatest::ArenaTest {
protected:
    // The base runs first because hero() is dereferenced here without a null check. The handlers
    // are registered before a test can send its first reply.
    void SetUp() override {
        ArenaTest::SetUp();
        CrossContestConfig::reload();
        crossServerJJCmodel::instance().initCrossServerJJCmodelProtocol();
        ShenJieFengHuoModel::instance().InitProtocol();
        activitymodel::instance().initactivityFubenProtocol();
        // Level 100 lies above the 97 that the ring tab shows. At level 50 the contest's reminder
        // does not start, so a lower level here would silence the reminder tests.
        hero()->setLevel(100);
        KuaFuLeiTaiModel::instance().clearRecords();
        auto& arena = crossServerJJCmodel::instance();
        arena.setPlayerData(std::nullopt);
        arena.setPageRankData({});
        arena.setMyRank(0);
        ShenJieFengHuoModel::instance().Init();
    }
    // The contest's own state goes before the base takes the scene down. The HUD store is reset
    // because a red dot left lit would be seen by the next test.
    void TearDown() override {
        KuaFuLeiTaiModel::instance().clearRecords();
        HudNoticeStore::instance().reset();
        ArenaTest::TearDown();
    }

    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    static std::shared_ptr<ShenJieFengHuoWin> hall() { return ShenJieFengHuoWin::find(); }
    // Null both while the hall is closed and while its arena page is not built yet. The pointer
    // owns nothing: the hall keeps the page, so it must not be used after the hall closes.
    static crossServerJJCWin* arenaTab() {
        auto h = hall();
        return h ? dynamic_cast<crossServerJJCWin*>(h->pageOf(ShenJieFengHuoIds::KuaFuJingJi)) : nullptr;
    }
    static KuaFuLeiTaiLayer* ringTab() {
        auto h = hall();
        return h ? dynamic_cast<KuaFuLeiTaiLayer*>(h->pageOf(ShenJieFengHuoIds::KuaFuLeiTai)) : nullptr;
    }
    static KuaFuLeiTaiModel& ring() { return KuaFuLeiTaiModel::instance(); }

    // Sends a reply of group 183 and lets the client handle it. Since settle() has effects of its
    // own, a test that must avoid them sends through the peer directly.
    void send(int sub, const Body& body) {
        capture->peer.send(183, static_cast<std::uint8_t>(sub), body.bytes());
        settle();
    }
    // (183, 105): scores, fights and reward states.
    void myData(int oldScore, unsigned nowScore, int fights, int wins, const std::vector<int>& states) {
        // The fixed part takes 18 bytes, and the states follow with one byte each. Their count is
        // a single byte, so more than 255 states would not be announced correctly.
        Body b;
        b.i32(oldScore).u32(nowScore).u16(static_cast<std::uint16_t>(fights)).u16(static_cast<std::uint16_t>(wins));
        b.i32(0).u8(0).u8(static_cast<std::uint8_t>(states.size()));
        for (int s : states) b.u8(static_cast<std::uint8_t>(s));
        send(105, b);
    }
    // (183, 106) with players named after their scores.
    void rankPage(int myRank, const std::vector<unsigned>& scores) {
        Body b;
        b.u16(static_cast<std::uint16_t>(myRank)).u8(1).u8(1).u8(static_cast<std::uint8_t>(scores.size()));
        // The id is raised before it is written, so the first player is 8001. Equal scores give
        // equal names but still different ids, and the last byte alternates 1, 0, 1 with the id.
        int id = 8000;
        for (unsigned s : scores) {
            b.i32(++id).str("高手" + std::to_string(s)).i32(50000).i32(80).i32(1001).i32(0).i32(0).i32(0).i32(3);
            b.u32(s).u8(id % 2);
        }
        send(106, b);
    }
    // The activity list (26, 36).
    void activities(const std::vector<activitymodel::ActivityRecord>& rows) {
        // This goes to the peer directly because send() is tied to group 183. The time is narrowed
        // to 32 bits on the way.
        Body b;
        b.i32(static_cast<std::int32_t>(rows.size()));
        for (const auto& r : rows) b.i32(r.id).i32(r.state).i32(static_cast<std::int32_t>(r.time));
        capture->peer.send(26, 36, b.bytes());
        settle();
    }

    // One bracket entry.
    static Body entry(unsigned id, const std::string& name, int level = 100, int cheers = 0, int up = 0) {
        // The order of the fields is the wire order. An empty name with level 0 stands for an
        // empty seat, and a non-zero last byte marks a player who advanced.
        Body b;
        b.u32(id).i32(1).i32(1).i32(90000).i32(level).str(name).i32(cheers).u8(static_cast<std::uint8_t>(up));
        return b;
    }
    // (183, 120): the round, then per stage the entries (heaven first).
    void bracket(int round, const std::vector<std::vector<Body>>& stages) {
        Body b;
        b.u8(static_cast<std::uint8_t>(round)).u8(1);
        // Five stages are written whatever the caller gives: a missing one becomes a count of 0,
        // and a sixth would be dropped. A single stage of 3 seats gives the counts 3, 0, 0, 0, 0.
        for (std::size_t s = 0; s < 5; ++s) {
            const auto* list = s < stages.size() ? &stages[s] : nullptr;
            b.u8(static_cast<std::uint8_t>(list ? list->size() : 0));
            if (list) {
                for (const auto& e : *list) b.raw(e.bytes());
            }
        }
        send(120, b);
    }
    // A stage of n seated players named by a prefix and position.
    static std::vector<Body> seats(int n, const std::string& prefix, int up = 0) {
        // The ids start at 1001 in each call, so seats from two calls share ids and are told apart
        // by their prefix. seats(3, "甲") gives 甲1 to 甲3.
        std::vector<Body> out;
        for (int i = 1; i <= n; ++i) out.push_back(entry(static_cast<unsigned>(1000 + i), prefix + std::to_string(i), 100, 0, up));
        return out;
    }
    // The fight result (183, 119).
    void fightResult(int round, int result, int list) {
        // The bytes follow the order of FightResult's braces: {1, 0, 2} is round 1, lost, on the
        // earth list.
        send(119, Body().u8(static_cast<std::uint8_t>(round)).u8(static_cast<std::uint8_t>(result)).u8(static_cast<std::uint8_t>(list)));
    }
    // The (183, 121) requests as (stage, position).
    std::vector<std::pair<int, int>> cheersSent() {
        std::vector<std::pair<int, int>> out;
        for (const auto& f : capture->sentOf(183, 121)) {
            // A request of another length is skipped, so it shows up as a missing pair. The bytes
            // are read as signed. Requests add up until the test calls clearSent().
            if (f.body.size() == 2) out.emplace_back(static_cast<std::int8_t>(f.body[0]), static_cast<std::int8_t>(f.body[1]));
        }
        return out;
    }
    // The (174, 213) requests' activity ids.
    std::vector<int> activityEntries() {
        std::vector<int> out;
        for (const auto& f : capture->sentOf(174, 213)) {
            // The id is put together from four bytes, lowest first: 17, 0, 0, 0 gives 17.
            if (f.body.size() >= 4) out.push_back(f.body[0] | (f.body[1] << 8) | (f.body[2] << 16) | (f.body[3] << 24));
        }
        return out;
    }
};

}  // namespace crosshalltest
