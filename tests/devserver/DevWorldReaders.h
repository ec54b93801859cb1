// Readers of the world's creature and fight messages for the development
// server's tests: every field, in wire order, read back independently of the
// code that writes them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/struct/PlayerPropertyRows.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevScene.h"

namespace devservertest {

// A value of the hero table read in its wire type.
inline std::int64_t readWire(Reader& r, std::string_view wire) {
    if (wire == "int") return r.i32();
    if (wire == "uint") return r.u32();
    if (wire == "float") {
        const std::uint32_t bits = r.u32();
        float v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return static_cast<std::int64_t>(v);
    }
    return static_cast<std::int64_t>(r.u64());
}

// The rows of the hero message (0, 3), every one read in its wire type.
inline std::map<std::string, std::int64_t> readHeroMessage(const native::Frame& f) {
    Reader r(f);
    r.u64();  // handle
    r.u16();  // the length of what follows
    std::map<std::string, std::int64_t> out;
    for (const auto& row : playerprops::kHeroRows) out[std::string(row.field)] = readWire(r, row.wire);
    return out;
}

// A property list (0, 7): the fields in the order they came.
inline std::vector<std::pair<std::string, std::int64_t>> readPropertyList(const native::Frame& f) {
    Reader r(f);
    std::vector<std::pair<std::string, std::int64_t>> out;
    const int count = r.u8();
    for (int i = 0; i < count; ++i) {
        const auto& row = playerprops::kHeroRows[r.u8()];
        out.emplace_back(std::string(row.field), readWire(r, row.wire));
    }
    EXPECT_TRUE(r.done());
    return out;
}

// One (0, 2) of a creature, every field read.
struct Appeared {
    std::string name;
    std::int32_t id = 0;
    std::uint64_t handle = 0;
    int type = 0;
    std::int32_t x = 0, y = 0, targetX = 0, targetY = 0, model = 0;
    int level = 0;
    std::uint32_t hp = 0, maxHp = 0;
    int moveSpeed = 0;
    int showType = 0;
    std::uint32_t curseSeal = 0;
    std::uint64_t master = 0;
    int buffs = 0, effects = 0;
};

inline Appeared readAppearance(const native::Frame& f) {
    Reader r(f);
    Appeared a;
    a.name = r.str();
    a.id = r.i32();
    a.handle = r.u64();
    a.type = r.u8();
    a.x = r.i32();
    a.y = r.i32();
    a.targetX = r.i32();
    a.targetY = r.i32();
    a.model = r.i32();
    r.u8();  // direction
    a.level = r.u16();
    a.hp = r.u32();
    a.maxHp = r.u32();
    a.moveSpeed = r.u16();
    r.u16();  // attack speed
    r.u32();  // state
    r.u32();  // name colour
    r.u8();   // attack type
    r.i32();  // NPC function
    r.u8();   // born
    a.showType = r.u8();
    r.u32();  // camp
    a.curseSeal = r.u32();
    a.master = r.u64();
    r.i32();  // sect
    a.buffs = r.u8();
    a.effects = r.u8();
    EXPECT_TRUE(r.done()) << "bytes after the creature " << a.name;
    return a;
}

using devserver::MapPoint;

// (0, 18), every field.
struct CastSeen {
    std::uint64_t caster = 0;
    int skill = 0, level = 0, dir = 0;
    MapPoint aim;
    std::uint64_t target = 0;
    MapPoint targetAt;
};

inline CastSeen readCast(const native::Frame& f) {
    EXPECT_EQ(ids({f}), (std::vector<std::pair<int, int>>{{0, 18}}));
    Reader r(f);
    CastSeen c;
    c.caster = r.u64();
    c.skill = r.u16();
    c.level = r.u8();
    c.dir = r.u8();
    c.aim.x = r.u16();
    c.aim.y = r.u16();
    c.target = r.u64();
    c.targetAt.x = r.u16();
    c.targetAt.y = r.u16();
    EXPECT_TRUE(r.done());
    return c;
}

// (0, 56) with one action and one result per target, every field.
struct ResultSeen {
    std::uint64_t handle = 0;
    MapPoint at;
    std::uint32_t hpAfter = 0, lost = 0;
    int state = 0;
};
struct ResultsSeen {
    std::uint64_t attacker = 0;
    MapPoint attackerAt;
    int skill = 0, level = 0;
    MapPoint aim;
    std::vector<ResultSeen> hits;
};

inline ResultsSeen readResults(const native::Frame& f) {
    EXPECT_EQ(ids({f}), (std::vector<std::pair<int, int>>{{0, 56}}));
    Reader r(f);
    ResultsSeen out;
    out.attacker = r.u64();
    out.attackerAt.x = r.u16();
    out.attackerAt.y = r.u16();
    out.skill = r.u16();
    out.level = r.u8();
    out.aim.x = r.u16();
    out.aim.y = r.u16();
    EXPECT_EQ(r.u8(), 0) << "range index";
    EXPECT_EQ(r.u8(), 1) << "actions";
    const int targets = r.u8();
    for (int i = 0; i < targets; ++i) {
        ResultSeen hit;
        hit.handle = r.u64();
        hit.at.x = r.u16();
        hit.at.y = r.u16();
        EXPECT_EQ(r.u8(), 1) << "results of a target";
        hit.hpAfter = r.u32();
        hit.lost = r.u32();
        hit.state = r.u16();
        EXPECT_EQ(r.u32(), 0u) << "chaos damage";
        EXPECT_EQ(r.u32(), 0u) << "blocked damage";
        out.hits.push_back(hit);
    }
    EXPECT_TRUE(r.done());
    return out;
}

}  // namespace devservertest
