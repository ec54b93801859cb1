// Fixture of the ancient artifact tests: the control fixture (the client's socket on a loopback game-server
// peer, every handler registered), the shipped artifact tables and layouts, the window manager on the test
// scene, and the bodies of the system-140 messages the server sends.
//
// The shipped tables: artifact 1 定海珠 (base 生命 6000, 防御 400, 破甲 250; skills 217 to 221 at levels 80
// to 400) and 2 斩仙飞刀 (攻击 2000, 防御 1000, 命中 200; skills 222 to 226, 224 giving 伤害追加 250 at 240).
// Stones: 1 to 8 common quality-0 stones of holes 0 to 7 (1 is 大风), 11 to 18 common quality-2 stones of
// the same holes, 21/22 dedicated to artifact 1 (holes 0, 1), 31/32 to artifact 2, 41 a one-level stone
// that may not be inlaid. Divine artifacts 1 青虹剑 and 2 紫金铃, stages ending at stars 7, 14 and 21.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/ancient/view/AncientLvWin.h"
#include "gamecore/systems/ancient/view/AncientPathWin.h"
#include "gamecore/systems/ancient/view/AncientTip.h"
#include "gamecore/systems/ancient/view/AncientWin.h"
#include "gamecore/systems/ancient/view/ShenXuTips.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "tests/control/ControlTest.h"

namespace ancienttest {

using testsupport::Body;
using testsupport::SentFrame;
using Model = AncientModel;

struct Stone {
    std::int32_t series = 0;
    int id = 0;
    int exp = 0;
    int level = 1;
};

inline Body& stone(Body& b, const Stone& s) {
    return b.i32(s.series).i16(static_cast<std::int16_t>(s.id)).i32(s.exp).i16(static_cast<std::int16_t>(s.level));
}

// (140,1): holes as on the wire (0 to 7).
inline std::vector<std::uint8_t> recordBody(int id, int active, int level, const std::vector<std::pair<int, Stone>>& holes) {
    Body b;
    b.i16(static_cast<std::int16_t>(id)).u8(static_cast<std::uint8_t>(active)).i16(static_cast<std::int16_t>(level));
    b.u8(static_cast<std::uint8_t>(holes.size()));
    for (const auto& [hole, s] : holes) stone(b.i8(static_cast<std::int8_t>(hole)), s);
    return b.bytes();
}

inline std::vector<std::uint8_t> bagBody(const std::vector<Stone>& stones) {
    Body b;
    b.u16(static_cast<std::uint16_t>(stones.size()));
    for (const auto& s : stones) stone(b, s);
    return b.bytes();
}

inline std::vector<std::uint8_t> stoneBody(const Stone& s) {
    Body b;
    return stone(b, s).bytes();
}

struct Divine {
    int id = 0;
    int lingdan = 0;
    int xiandan = 0;
    int stars = 0;
};

inline std::vector<std::uint8_t> divineBody(const std::vector<Divine>& list) {
    Body b;
    b.u8(static_cast<std::uint8_t>(list.size()));
    for (const auto& d : list) {
        b.u8(static_cast<std::uint8_t>(d.id)).u16(static_cast<std::uint16_t>(d.lingdan));
        b.u16(static_cast<std::uint16_t>(d.xiandan)).u16(static_cast<std::uint16_t>(d.stars));
    }
    return b.bytes();
}

class AncientTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/ancient", "res/ui/csd/ancient", "res/ui/csd/bag",
                                   "res/ui/frame_res/csb/new_uieffect", "res/ui/frame_res/csb/uishow",
                                   "res/frame_res/effect"}) {
            useShippedLayouts(folder);
        }
        auto& ui = UIManager::instance();
        ui.reset();
        ui.switchScene(scene.get());
        clearState();
    }
    void TearDown() override {
        TipsModel::instance().closeEquipArtifactsTips();
        UIManager::instance().reset();
        clearState();
        ControlTest::TearDown();
    }
    static void clearState() {
        auto& m = Model::instance();
        m.fini();
        m.setRedPointState1(false);
        ItemModel::instance().clear();
        CenterNotice::clearAll();
        AncientConfig::reload();
    }
    static Model& model() { return Model::instance(); }

    // Opens or closes the features that open at a hero level (203 at 110, 236 at 148).
    void heroLevel(int level) {
        registry().create_player_avatar(4242);
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "level") - 1);
        deliver(0, 7, Body().u8(1).u8(row).i32(level));
    }

    void sendRecord(int id, int active, int level, const std::vector<std::pair<int, Stone>>& holes = {}) {
        deliver(140, 1, recordBody(id, active, level, holes));
    }
    void sendBag(const std::vector<Stone>& stones) { deliver(140, 2, bagBody(stones)); }
    void sendBagAdd(const Stone& s) { deliver(140, 6, stoneBody(s)); }
    void sendActiveList(const std::vector<int>& ids) {
        Body b;
        b.u8(static_cast<std::uint8_t>(ids.size()));
        for (int id : ids) b.i16(static_cast<std::int16_t>(id));
        deliver(140, 10, b.bytes());
    }
    void sendDivine(const std::vector<Divine>& list) { deliver(140, 12, divineBody(list)); }

    std::vector<SentFrame> sent140() { return capture->sentOf(140); }
    static std::size_t shown(const std::string& text) {
        std::size_t n = 0;
        for (const auto& t : CenterNotice::shown()) n += t == text;
        return n;
    }
};

}  // namespace ancienttest
