// Fixture of the lottery-treasure tests: the draws' fixture (the client on a
// loopback game server, the shipped layouts and tables, the window manager)
// with the treasures' layouts and windows, their models back at the start,
// and wire helpers for item records and rank entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel.h"
#include "gamecore/systems/limitmachine/model/LimitmachineModel.h"
#include "gamecore/systems/qiuwangzhengba/model/QiuwangzhengbaModel.h"
#include "tests/draws/DrawsTest.h"

namespace lotterytest {

using drawstest::award;
using testsupport::Body;
using testsupport::SentFrame;

// One item record of 137 bytes: series, item id and count, the rest zero.
inline Body& itemRecord(Body& b, std::int64_t series, int itemId, int count = 1) {
    const std::size_t start = b.bytes().size();
    b.i64(series).u16(static_cast<std::uint16_t>(itemId)).u8(0).u8(0).u16(0).u16(0).u16(static_cast<std::uint16_t>(count))
        .u8(1);
    while (b.bytes().size() - start < UserItem::kBytes) b.u8(0);
    return b;
}

class LotteryTest : public drawstest::DrawsTest {
protected:
    void SetUp() override {
        DrawsTest::SetUp();
        lotteryLayouts();
        clearLottery();
    }
    void TearDown() override {
        for (int id : {GodDevilTreasureModel::actId, LimitmachineModel::kActivityId, QiuwangzhengbaModel::activityId}) {
            yunyingtimemodel::instance().setRunning(id, false);
        }
        clearLottery();
        DrawsTest::TearDown();
    }
    void lotteryLayouts();
    void lotteryHud() {
        hudUp();
    }
    static void clearLottery() {
        GodDevilTreasureModel::instance().reset();
        GodDevilTreasureModel::reloadTable();
        LimitmachineModel::instance().reset();
        LimitmachineModel::reloadTable();
        QiuwangzhengbaModel::instance().reset();
        QiuwangzhengbaModel::reloadTable();
    }
    static GodDevilTreasureModel& god() { return GodDevilTreasureModel::instance(); }
    static LimitmachineModel& machine() { return LimitmachineModel::instance(); }
    static QiuwangzhengbaModel& winter() { return QiuwangzhengbaModel::instance(); }
    double now() const { return GameModel::instance().getServerTimeStamp(); }

    // (175, 76): the all-server history of n entries named p1, p2, ...
    void serverRecords(int n, int itemId = 104) {
        Body b;
        b.i8(static_cast<std::int8_t>(n));
        for (int i = 1; i <= n; ++i) b.str("p" + std::to_string(i)).i32(itemId);
        deliver(175, 76, b.bytes());
    }
    // (151, 131): the treasury data with (index, id, count) entries.
    void treasury(int at, std::vector<std::array<int, 3>> entries, int bind = 0, int gold = 100) {
        Body b;
        b.u8(static_cast<std::uint8_t>(at)).i32(bind).i32(gold).u8(static_cast<std::uint8_t>(entries.size()));
        for (auto [index, id, count] : entries) {
            b.u8(static_cast<std::uint8_t>(index)).u16(static_cast<std::uint16_t>(id)).u16(static_cast<std::uint16_t>(count));
        }
        deliver(151, 131, b.bytes());
    }
    // Eight entries of the pool, indices 1 to 8.
    static std::vector<std::array<int, 3>> pool8() {
        std::vector<std::array<int, 3>> out;
        const int ids[] = {104, 60000, 38105, 50000, 38104, 40001, 38001, 38103};
        for (int i = 0; i < 8; ++i) out.push_back({i + 1, ids[i], i + 1});
        return out;
    }
    // (151, 132): n records named r1, r2, ...
    void machineRecords(int n) {
        Body b;
        b.u8(static_cast<std::uint8_t>(n));
        for (int i = 1; i <= n; ++i) b.u16(static_cast<std::uint16_t>(i)).str("r" + std::to_string(i)).i32(104);
        deliver(151, 132, b.bytes());
    }
    // A rank list body of n entries named n1, n2, ...
    static Body ranks(int n) {
        Body b;
        b.u8(static_cast<std::uint8_t>(n));
        for (int i = 1; i <= n; ++i) b.i32(i).u8(1).str("n" + std::to_string(i)).u8(1).u32(static_cast<std::uint32_t>(1000 - i));
        return b;
    }
};

}  // namespace lotterytest
