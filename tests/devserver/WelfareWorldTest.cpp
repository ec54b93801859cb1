// The development world's welfare answers, read by the client's own models
// through the dispatcher: the entry's sign state, level bits and offline
// result, a sign, a month box, online, level and login-day claims granted
// and refused, the offline switch, the boss-gift lists and a floor's claim;
// a gift code is answered by nothing and never logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/model/shouLingLiBaoModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevWelfare.h"

namespace {

using testsupport::Body;

class WelfareWorld : public ::testing::Test {
protected:
    void SetUp() override {
        loadAllProtocols();
        PacketDispatcher::reset();
        FuliModel::instance().fini();
        shouLingLiBaoModel::instance().fini();
        FuliModel::instance().init_fuli_cc();
        shouLingLiBaoModel::instance().initShouLingLiBaoProtocol();
    }
    void TearDown() override {
        FuliModel::instance().fini();
        shouLingLiBaoModel::instance().fini();
        PacketDispatcher::reset();
    }
    static void apply(const std::vector<native::Frame>& frames) {
        for (const auto& f : frames) {
            auto p = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
            PacketDispatcher::do_game_logic(f.systemId, f.subId, p);
        }
    }
    std::vector<native::Frame> ask(int sys, int sub, const Body& body = Body(), int level = 1) {
        auto answer = world.handle(native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub),
                                                 body.bytes()},
                                   now, level);
        EXPECT_TRUE(answer) << sys << ", " << sub;
        if (!answer) return {};
        log = answer->log;
        return answer->frames;
    }
    static FuliModel& model() { return FuliModel::instance(); }
    devserver::DevWelfare world;
    std::int64_t now = 1000;
    std::string log;
};

TEST_F(WelfareWorld, TheEntrySendsTheSignStateTheLevelBitsAndTheOfflineResult) {
    apply(world.entryFrames(now, 12, 9000, 38));
    ASSERT_TRUE(model().getSignData());
    EXPECT_EQ(model().getSignData()->signDayCount, 4);
    EXPECT_EQ(model().getServerOpenDay(), std::optional<int>(12));
    EXPECT_EQ(model().getLevelAwardFlag(), std::optional<std::int32_t>(0));
    ASSERT_TRUE(model().getOfflineInfo().itemInfo);
    EXPECT_EQ(model().getOfflineInfo().itemInfo->size(), 5u);
    EXPECT_EQ(model().getOfflineInfo().time, std::optional<int>(9000));
}

// The offline result follows the time away: none without hang-up (a new
// role, a quick return, the switch off), the time spent capped by the time
// left, items only for whole hours, and the hero's level unchanged.
TEST_F(WelfareWorld, TheOfflineResultFollowsTheTimeAway) {
    struct Case {
        const char* what;
        std::optional<std::int64_t> away;
        bool switchedOff;
        std::optional<int> spent;  // none: no (26, 120)
        std::size_t itemRows;
        int left;  // the hang-up time left afterwards
    };
    constexpr int kLeft = 5 * 3600 + 20 * 60;
    const Case cases[] = {
        {"a role never in the world", std::nullopt, false, std::nullopt, 0, kLeft},
        {"back after 30 s", 30, false, std::nullopt, 0, kLeft},
        {"back after 10 min", 600, false, 600, 0, kLeft - 600},
        {"back after 3 h", 3 * 3600, false, 3 * 3600, 5, kLeft - 3 * 3600},
        {"back after 9 h: the time left is spent", 9 * 3600, false, kLeft, 5, 0},
        {"back after 3 h with the switch off", 3 * 3600, true, std::nullopt, 0, kLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devserver::DevWelfare fresh;
        if (c.switchedOff) fresh.handle(native::Frame{1, 26, 118, Body().u8(0).bytes()}, now, 1);
        const auto frames = fresh.entryFrames(now, 3, c.away, 17);
        const auto result = std::find_if(frames.begin(), frames.end(),
                                         [](const native::Frame& f) { return f.systemId == 26 && f.subId == 120; });
        ASSERT_EQ(result != frames.end(), c.spent.has_value());
        if (c.spent) {
            auto p = native::NetPacket::incoming(0, 26, 120, result->body);
            EXPECT_EQ(p.readInt(), *c.spent * devserver::DevWelfare::kExpPerSecond);
            EXPECT_EQ(p.readInt(), 17) << "level before";
            EXPECT_EQ(p.readInt(), 17) << "level after";
            EXPECT_EQ(p.readInt(), *c.spent);
            EXPECT_EQ(p.readInt(), static_cast<int>(c.itemRows));
        }
        const auto time = fresh.handle(native::Frame{1, 26, 119, {}}, now, 17);
        ASSERT_TRUE(time && time->frames.size() == 1);
        auto p = native::NetPacket::incoming(0, 26, 119, time->frames[0].body);
        EXPECT_EQ(p.readInt(), c.left);
    }
}

TEST_F(WelfareWorld, ASignABoxAndASecondSignOnAPlainDay) {
    apply(world.entryFrames(now, 3));
    apply(ask(150, 1));
    EXPECT_EQ(model().getSignData()->signDayCount, 5);
    EXPECT_EQ(model().getSignData()->signGetCount, 1);
    // Day 5 doubles for VIP players: the second sign closes the day.
    apply(ask(150, 1));
    EXPECT_EQ(model().getSignData()->signGetCount, 2);
    apply(ask(150, 1));
    EXPECT_NE(log.find("refused"), std::string::npos);
    apply(ask(150, 7, Body().u8(2)));
    EXPECT_EQ(model().getSignData()->monthFlag, 0) << "7 days not reached";
    apply(ask(150, 7, Body().u8(1)));
    EXPECT_EQ(model().getSignData()->monthFlag, 0b1);
}

TEST_F(WelfareWorld, OnlineLevelAndLoginDayClaims) {
    apply(world.entryFrames(now, 3));
    apply(ask(150, 2));
    EXPECT_EQ(model().getOnlineData()->seconds, 540);
    apply(ask(150, 3, Body().u8(1)));
    EXPECT_EQ(model().getOnlineData()->getFlag, 0) << "540 s is short of 10 minutes";
    now += 60;
    apply(ask(150, 3, Body().u8(1)));
    EXPECT_EQ(model().getOnlineData()->getFlag, 0b1);
    EXPECT_EQ(model().getOnlineData()->seconds, 600);
    apply(ask(150, 4, Body().u8(2), 19));
    EXPECT_EQ(model().getLevelAwardFlag(), std::optional<std::int32_t>(0));
    apply(ask(150, 4, Body().u8(2), 20));
    EXPECT_EQ(model().getLevelAwardFlag(), std::optional<std::int32_t>(0b10));
    apply(ask(150, 6));
    EXPECT_EQ(model().getSevenDayData()->loginDay, 3);
    apply(ask(150, 9, Body().u8(4)));
    EXPECT_EQ(model().getSevenDayData()->flag, 0);
    apply(ask(150, 9, Body().u8(3)));
    EXPECT_EQ(model().getSevenDayData()->flag, 0b100);
}

// What the world takes of a role's past follows its age on the local
// calendar: no day signed before the role was made, none of last month, no
// login day past its days in the world, and never above the demonstration's
// values (a role long in the world).
TEST(WelfareStanding, ARolesSignedDaysAndLoginDayFollowItsAge) {
    // A moment on the local calendar, as std::mktime reads it.
    const auto at = [](int month, int day, int hour, int minute) {
        std::tm t{};
        t.tm_year = 2025 - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&t));
    };
    using Standing = devserver::DevWelfare::Standing;
    struct Case {
        const char* what;
        std::int64_t made, now;
        Standing standing;
    };
    const Case cases[] = {
        {"made this morning", at(7, 15, 0, 5), at(7, 15, 23, 0), {0, 1}},
        {"made late yesterday, seen after midnight", at(7, 14, 23, 50), at(7, 15, 0, 10), {1, 2}},
        {"made on the first, seen that day", at(7, 1, 9, 0), at(7, 1, 21, 0), {0, 1}},
        {"made two days ago across the month's turn", at(6, 30, 12, 0), at(7, 2, 12, 0), {1, 3}},
        {"made ten days ago", at(7, 3, 12, 0), at(7, 13, 12, 0), {4, 3}},
        {"made last month, seen on the first", at(6, 1, 12, 0), at(7, 1, 12, 0), {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Standing s = devserver::DevWelfare::standingOf(c.made, c.now);
        EXPECT_EQ(s.signedDays, c.standing.signedDays);
        EXPECT_EQ(s.loginDay, c.standing.loginDay);
    }
}

TEST_F(WelfareWorld, TheOfflineSwitchAndTheBossGifts) {
    apply(ask(26, 118, Body().u8(0)));
    EXPECT_EQ(model().getOfflineInfo().isEnabled, std::optional<int>(0));
    EXPECT_GT(model().getOfflineInfo().leftTime.value_or(0), 0);
    auto& boss = shouLingLiBaoModel::instance();
    apply(ask(150, 10));
    EXPECT_TRUE(boss.getLiBaoRedByCeng(1, 2));
    EXPECT_FALSE(boss.getLiBaoRedByCeng(1, 4));
    apply(ask(150, 11, Body().u8(1).u8(2)));
    EXPECT_FALSE(boss.getLiBaoRedByCeng(1, 2));
    EXPECT_TRUE(boss.getLiBaoRedByCeng(1, 3));
}

TEST_F(WelfareWorld, AGiftCodeGetsNoAnswerAndIsNeverLogged) {
    const auto frames = ask(153, 1, Body().str("SECRET-CODE-42").i32(0));
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(log.find("SECRET"), std::string::npos);
    EXPECT_FALSE(world.handle(native::Frame{1, 150, 5, {}}, now, 1).has_value());
}

}  // namespace
