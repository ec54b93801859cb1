// Fixture of the treasure tests: the control fixture (the client's socket on
// a loopback game-server peer, every handler registered), the shipped
// treasure tables and layouts, the window manager on the test scene, and the
// bodies of the system-33 messages the server sends.
//
// The shipped table: six normal treasures (ids 1 to 6 at positions 1 to 6)
// and their awakened forms 101 to 106 (positions 7 to 12). Treasure 1 (skill
// 101) trains from stage 1 star 0 to stage 3 star 4 with item 38001 (the
// stage's count), is gained by level; treasure 2 has 12 stages of 2 stars;
// treasure 3 has two skill rows (101 at level 2, 102) and is activated with
// item 60000; awakened 101 is gained with item 60000, 102 through the
// hundred-fold rebate, 103 by VIP 6.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/fabao/view/FabaoDisplayWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "outside/StandInCalls.h"
#include "tests/control/ControlTest.h"

namespace fabaotest {

using testsupport::Body;
using testsupport::SentFrame;
using Info = FabaoModel::FabaoInfo;
using Active = FabaoModel::ActiveRecord;

inline constexpr int kMaterial = 38001;
inline constexpr int kToken = 60000;

inline std::vector<std::uint8_t> listBody(const std::vector<Info>& records) {
    Body b;
    b.i16(static_cast<std::int16_t>(records.size()));
    for (const auto& r : records) {
        b.i16(static_cast<std::int16_t>(r.index)).i8(static_cast<std::int8_t>(r.id));
        b.u8(static_cast<std::uint8_t>(r.starNum)).u8(static_cast<std::uint8_t>(r.stageNum));
    }
    return b.bytes();
}

inline std::vector<std::uint8_t> recordBody(const Info& r) {
    Body b;
    b.i16(static_cast<std::int16_t>(r.index)).i8(static_cast<std::int8_t>(r.id));
    b.u8(static_cast<std::uint8_t>(r.starNum)).u8(static_cast<std::uint8_t>(r.stageNum));
    return b.bytes();
}

inline std::vector<std::uint8_t> activeBody(const std::vector<Active>& states) {
    Body b;
    b.u8(static_cast<std::uint8_t>(states.size()));
    for (const auto& s : states) {
        b.i16(static_cast<std::int16_t>(s.index)).i8(static_cast<std::int8_t>(s.ifActiveLow));
        b.i8(static_cast<std::int8_t>(s.ifActiveHigh)).i8(static_cast<std::int8_t>(s.canActiveLow));
        b.i8(static_cast<std::int8_t>(s.canActiveHigh));
    }
    return b.bytes();
}

inline std::vector<std::uint8_t> fazhenBody(const std::vector<int>& slots) {
    Body b;
    b.i8(static_cast<std::int8_t>(slots.size()));
    for (int s : slots) b.i16(static_cast<std::int16_t>(s));
    return b.bytes();
}

// Six treasures: 1 and 2 activated, the others not.
inline std::vector<Info> sixTreasures() {
    return {{1, 1, 3, 1}, {2, 2, 1, 9}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}, {6, 0, 0, 0}};
}

class FabaoTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/fabao", "res/ui/csd/fabao"}) useShippedLayouts(folder);
        auto& ui = UIManager::instance();
        ui.reset();
        ui.switchScene(scene.get());
        clearState();
    }
    void TearDown() override {
        UIManager::instance().reset();
        clearState();
        ControlTest::TearDown();
    }
    static void clearState() {
        FabaoModel::instance().fini();
        FabaoDisplayWin::sysShow().clear();
        ItemModel::instance().clear();
        SettingModel::instance().reset();
        CenterNotice::clearAll();
        StandInCalls::clear();
    }
    static FabaoModel& model() { return FabaoModel::instance(); }

    void sendList(const std::vector<Info>& records) { deliver(33, 1, listBody(records)); }
    void sendActive(const std::vector<Active>& states) { deliver(33, 6, activeBody(states)); }
    void sendFazhen(const std::vector<int>& slots) { deliver(33, 5, fazhenBody(slots)); }
    void sendRecord(const Info& r) { deliver(33, 4, recordBody(r)); }

    std::vector<SentFrame> sent33() { return capture->sentOf(33); }
    static std::size_t shown(const std::string& text) {
        std::size_t n = 0;
        for (const auto& t : CenterNotice::shown()) n += t == text;
        return n;
    }
};

// (33, sub) with an int16 index (and a uint8 flag).
inline SentFrame request(int sub, int index) {
    return {33, sub, Body().i16(static_cast<std::int16_t>(index)).bytes()};
}
inline SentFrame request(int sub, int index, int flag) {
    return {33, sub, Body().i16(static_cast<std::int16_t>(index)).u8(static_cast<std::uint8_t>(flag)).bytes()};
}

}  // namespace fabaotest
