// The fixture of the sect tests: a hero in the scene with its id, the sect
// model reset and its handlers registered, and the server's system-10
// messages written as the server writes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildConfig.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/state/StateTest.h"

namespace guildtest {

using testsupport::Body;
inline constexpr std::int32_t kHeroId = 20001;

class GuildInScene : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        hero()->setID(kHeroId);
        resetGuild();
        GuildCC::instance().InitGuildSystemCC();
        CenterNotice::clearAll();
        capture->clearSent();
    }
    void TearDown() override {
        UIManager::instance().closeAllWindowEx();
        resetGuild();
        StateTest::TearDown();
    }
    static void resetGuild() {
        GuildModel::instance().fini();
        for (int i = 1; i <= 3; ++i) GuildModel::instance().setSetting(i, false);
        GuildCC::instance().hadSwitchTimes.reset();
        MiscCC::instance().reset();
    }
    static GuildModel& model() { return GuildModel::instance(); }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }

    void send(int sub, const Body& b) {
        capture->peer.send(10, static_cast<std::uint8_t>(sub), b.bytes());
        settle();
    }
    // Sub ids of the system-10 requests sent since the last clearSent, in order.
    std::vector<int> sentSubs() {
        std::vector<int> out;
        for (const auto& f : capture->sent()) {
            if (f.sys == 10) out.push_back(f.sub);
        }
        return out;
    }

    // One member record as the server writes it.
    static void member(Body& b, std::int32_t id, int job, const std::string& name, std::int32_t contribution = 0,
                       std::int32_t offline = 0, int level = 50, int assist = 0) {
        b.str(name).i32(id).i32(contribution).i32(10).i32(offline).str("").i8(static_cast<std::int8_t>(job)).u8(1)
            .i32(4).u16(static_cast<std::uint16_t>(level)).i8(static_cast<std::int8_t>(assist));
    }
    // The member list (10, 2): every member online.
    void members(std::initializer_list<std::tuple<std::int32_t, int>> rows) {
        Body b;
        b.i32(static_cast<std::int32_t>(rows.size())).i32(0);
        for (auto [id, job] : rows) member(b, id, job, "宗人" + std::to_string(id));
        send(2, b);
    }
    // The own sect information (10, 1).
    void info(std::int32_t sectId, int level = 3, std::int32_t money = 8000, int camp = 1,
              const std::string& name = "青云宗") {
        send(1, Body().i32(sectId).str(name).str("宗主甲").i8(static_cast<std::int8_t>(level)).i32(120).i32(money)
                    .i16(5).i16(55).str("同心同德").i32(0).i8(2).i8(1).i32(0).i32(0).i8(static_cast<std::int8_t>(camp)));
    }
    // One application record.
    static void applicant(Body& b, std::int32_t id, int level, int vip, const std::string& name) {
        b.i32(id).i8(1).i32(level).u8(1).i32(30000).str(name).i32(2).u8(static_cast<std::uint8_t>(vip));
    }
};

}  // namespace guildtest
