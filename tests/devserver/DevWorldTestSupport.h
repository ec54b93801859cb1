// Helpers of the development server's tests: message bodies written byte by
// byte (independent of the code under test), replies read back, and a world
// driven directly, without sockets, on a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "native/net/Framing.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevWorld.h"

namespace devservertest {

using Bytes = std::vector<std::uint8_t>;
using Frames = std::vector<native::Frame>;

// 2025-07-01 12:00:00 at UTC+8.
inline constexpr std::int64_t kNow = 1751342400;

using testsupport::Body;

// Reads a reply's body; `done()` tells whether every byte was read.
class Reader {
public:
    explicit Reader(const native::Frame& f) : p_(native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body)) {}
    std::uint8_t u8() { return p_.readByte(); }
    std::int8_t i8() { return p_.readChar(); }
    std::uint16_t u16() { return p_.readWord(); }
    std::int32_t i32() { return p_.readInt(); }
    std::uint32_t u32() { return p_.readUInt(); }
    std::uint64_t u64() { return p_.readUint64(); }
    std::string str() { return p_.readString(); }
    bool done() const { return p_.remaining() == 0; }

private:
    native::NetPacket p_;
};

// What follows every scene entry (0, 13) (and the hero, on the first):
// the appearances (0, 2) of the hero's pet and child, of each creature and
// collectable of the scene, then the village head's quest mark (0, 33) (the village's
// only: the valley has its keeper instead of the head), then the robot
// player (0, 4).
inline std::vector<std::pair<int, int>> withCreatures(std::vector<std::pair<int, int>> before, bool village = true) {
    before.emplace_back(0, 2);  // the pet
    before.emplace_back(0, 2);  // the child
    // The valley has its keeper for the head and none of the village's collectables.
    const int creatures = village ? devserver::kVillageCreatureCount : devserver::kVillageCreatureCount - devserver::kLingzhiCount;
    for (int i = 0; i < creatures; ++i) before.emplace_back(0, 2);
    if (village) before.emplace_back(0, 33);
    before.emplace_back(0, 4);  // the robot player walking in
    return before;
}

// A table of the client's shipped data, read whole.
inline nlohmann::json table(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return nlohmann::json::parse(in);
}

// The centre of a tile, map pixels.
inline double centre(int tile) {
    return tile * 32 + 16;
}

// The frames less the end (4, 2) of the hero's buff, which a tick some
// seconds after the entry carries besides what a test of another matter
// looks at.
inline Frames besidesTheBuffsEnd(Frames frames) {
    std::erase_if(frames, [](const native::Frame& f) { return f.systemId == 4 && f.subId == 2; });
    return frames;
}

inline std::vector<std::pair<int, int>> ids(const Frames& frames) {
    std::vector<std::pair<int, int>> out;
    for (const auto& f : frames) out.emplace_back(f.systemId, f.subId);
    return out;
}

// A role record as the role list carries it.
struct ListedRole {
    std::int32_t id;
    std::string name;
    int icon, sex, level, job, camp;
};

struct RoleList {
    std::int32_t accountId = 0;
    int count = 0;
    std::vector<ListedRole> roles;
    int defaultRole = 0, leastJob = 0, camps = 0;
};

inline RoleList readRoleList(const native::Frame& f) {
    Reader r(f);
    RoleList list;
    list.accountId = r.i32();
    list.count = r.i8();
    if (list.count < 0) return list;
    for (int i = 0; i < list.count; ++i) {
        ListedRole role{};
        role.id = r.i32();
        role.name = r.str();
        role.icon = r.u8();
        role.sex = r.u8();
        role.level = r.u8();
        role.job = r.u8();
        role.camp = r.u8();
        list.roles.push_back(role);
    }
    list.defaultRole = r.u8();
    list.leastJob = r.u8();
    list.camps = r.u16();
    EXPECT_TRUE(r.done()) << "bytes after the role list";
    return list;
}

// A world on a fixed clock whose log lines the test reads.
class WorldTest : public ::testing::Test {
protected:
    // newRolesWereAway: see options().
    explicit WorldTest(bool newRolesWereAway = true) : world(options(newRolesWereAway)) {}

    devserver::WorldOptions options(bool newRolesWereAway = true) {
        devserver::WorldOptions o;
        o.gamePort = 18701;
        o.clock = [this] { return clock; };
        // Unless told otherwise, new roles come back from 2 h 30 min of
        // offline hang-up, so that their first entry carries an offline result.
        if (newRolesWereAway) o.newRoleAway = 2 * 3600 + 30 * 60;
        o.log = [this](std::string_view line) {
            std::lock_guard lock(logMutex);
            logLines.emplace_back(line);
        };
        return o;
    }

    std::string logText() {
        std::lock_guard lock(logMutex);
        std::string all;
        for (const auto& l : logLines) all += l + "\n";
        return all;
    }

    Frames send(std::uint8_t sys, std::uint8_t sub, Bytes body = {}) {
        return world.onFrame(native::Frame{series++, sys, sub, std::move(body)}, connection);
    }
    // The next frames come on a new client connection.
    void newConnection() { ++connection; }

    nlohmann::json get(const std::string& path, const std::string& query = {}) {
        const auto answer = world.http("GET", path, query);
        EXPECT_EQ(answer.status, 200) << path;
        EXPECT_EQ(answer.contentType, "application/json");
        return nlohmann::json::parse(answer.body);
    }

    // The login-server request's key for the account on the server.
    std::string loginKey(const std::string& account, int serverId) {
        const auto reply =
            get(devserver::kLoginServerPath, "account=" + account + "&pw=123456&serverid=" + std::to_string(serverId) +
                                                 "&plat_id=0&ditch_id=0&game_num=0.00.00");
        EXPECT_EQ(reply.at("status"), 1);
        return reply.at("pw").get<std::string>();
    }

    // The road up to the role list request: the login-server request, (1, 0)
    // on one connection, then (255, 1) and (255, 10) on a new one. Returns
    // the account id.
    std::int32_t logIn(const std::string& account, int serverId = 2) {
        const std::string key = loginKey(account, serverId);
        newConnection();
        const Frames login = send(1, 0, Body().str(account).str(key).i32(serverId));
        EXPECT_EQ(ids(login), (std::vector<std::pair<int, int>>{{1, 0}}));
        Reader r(login.at(0));
        EXPECT_EQ(r.u8(), 0);
        const std::int32_t accountId = r.i32();
        EXPECT_EQ(r.str(), "127.0.0.1");
        EXPECT_EQ(r.i32(), 18701);
        r.str();
        const std::string gameKey = r.str();
        EXPECT_TRUE(r.done());
        newConnection();
        const Frames game = send(255, 1, Body().i32(accountId).str(gameKey));
        EXPECT_EQ(ids(game), (std::vector<std::pair<int, int>>{{255, 1}}));
        EXPECT_EQ(Reader(game.at(0)).u8(), 0);
        EXPECT_TRUE(send(255, 10, Body().i32(serverId).i32(serverId)).empty());
        return accountId;
    }

    // (255, 2) with the creation window's job, icon and camp; returns (role id, result).
    std::pair<std::int32_t, int> create(const std::string& name, int sex = 0, int job = 1, int camp = 1) {
        const Frames reply = send(255, 2,
                                  Body()
                                      .str(name)
                                      .i8(static_cast<std::int8_t>(sex))
                                      .i8(static_cast<std::int8_t>(job))
                                      .i8(1)
                                      .i8(static_cast<std::int8_t>(camp))
                                      .str("corvel"));
        EXPECT_EQ(ids(reply), (std::vector<std::pair<int, int>>{{255, 2}}));
        Reader r(reply.at(0));
        const std::int32_t id = r.i32();
        const int result = r.u8();
        EXPECT_TRUE(r.done());
        return {id, result};
    }

    // A normal attack by the role's hero at the creature, from where the hero stands.
    Frames strike(std::int32_t role, const devserver::Creature& c) {
        const auto at = world.heroPlace(role).value();
        return send(5, 25,
                    Body()
                        .u16(1)
                        .i64(static_cast<std::int64_t>(c.handle))
                        .u16(static_cast<std::uint16_t>(centre(c.tileX)))
                        .u16(static_cast<std::uint16_t>(centre(c.tileY)))
                        .u8(2)
                        .u16(static_cast<std::uint16_t>(at.x))
                        .u16(static_cast<std::uint16_t>(at.y)));
    }

    RoleList roleList() {
        const Frames reply = send(255, 4);
        EXPECT_EQ(ids(reply), (std::vector<std::pair<int, int>>{{255, 4}}));
        return readRoleList(reply.at(0));
    }

    std::int64_t clock = kNow;
    std::mutex logMutex;
    std::vector<std::string> logLines;
    devserver::DevWorld world;
    std::size_t connection = 0;
    std::int32_t series = 1;
};

}  // namespace devservertest
