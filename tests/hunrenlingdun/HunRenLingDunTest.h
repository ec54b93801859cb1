// Fixture of the soul blade and spirit shield tests: the control fixture (the client's socket on a loopback
// game-server peer, every handler registered), the shipped twin tables and layouts, the window manager on
// the test scene, and the bodies of the system-17 messages the server sends.
//
// The shipped tables: 12 grade rows (four stages). The blade's skill 751 enters at grade 1 (level 2 at
// grade 2), 752 at grade 4 (level 2 at grade 10), 753 at grade 8 (a stage's second row, so not listed); the
// shield's 757 enters at grade 1 (level 2 at grade 3), 758 at grade 7. Pills open at grade 7 (limit 10).
// Materials: blade activation 50210, shield activation 50214, refine 50211, breakthrough 50212, blade pill
// 50213, shield pill 50215.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/hunrenlingdun/config/HunRenLingDunConfig.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunTips.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/StandInCalls.h"
#include "outside/yunyingtimemodel.h"
#include "tests/control/ControlTest.h"

namespace hrldtest {

using testsupport::Body;
using testsupport::SentFrame;
using Model = HunRenLingDunModel;

inline constexpr int kBlade = HunRenLingDunModel::kHunRen;
inline constexpr int kShield = HunRenLingDunModel::kLingDun;
inline constexpr int kBladeActive = 50210;
inline constexpr int kShieldActive = 50214;
inline constexpr int kRefine = 50211;
inline constexpr int kBreak = 50212;
inline constexpr int kBladePill = 50213;

struct Info {
    int active = 1;
    int grade = 0;
    int stars = 0;
    int progress = 0;
    int pills = 0;
    int reqType = 0;
};

inline std::vector<std::uint8_t> infoBody(const Info& i) {
    return Body()
        .u8(static_cast<std::uint8_t>(i.active))
        .u8(static_cast<std::uint8_t>(i.grade))
        .u8(static_cast<std::uint8_t>(i.stars))
        .u8(static_cast<std::uint8_t>(i.progress))
        .i16(static_cast<std::int16_t>(i.pills))
        .u8(static_cast<std::uint8_t>(i.reqType))
        .bytes();
}

class HrldTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/hunrenlingdun", "res/ui/frame_res/csb/new_uieffect", "res/frame_res/effect", "res/ui/csd/skill"}) useShippedLayouts(folder);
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
        auto& m = Model::instance();
        for (int kind : {kBlade, kShield}) {
            m.SetBaseInfo(kind, {});
            m.SetHasRedPoint(kind, false);
            m.SetRedPointInfo(kind, 0);
            m.SetIsGradeUp(kind, false);
            m.SetIsStarNumUp(kind, false);
        }
        m.SetSelectTabIndex(1);
        ItemModel::instance().clear();
        yunyingtimemodel::instance().fini();
        CenterNotice::clearAll();
        StandInCalls::clear();
    }
    static Model& model() { return Model::instance(); }

    // The info reply of a twin: (17,4) blade, (17,1) shield.
    void sendInfo(int kind, const Info& i) { deliver(17, kind == kBlade ? 4 : 1, infoBody(i)); }
    void sendRed(int kind, int redKind) {
        deliver(17, kind == kBlade ? 5 : 2, Body().u8(static_cast<std::uint8_t>(redKind)).bytes());
    }
    std::vector<SentFrame> sent17() { return capture->sentOf(17); }
    static std::size_t shown(const std::string& text) {
        std::size_t n = 0;
        for (const auto& t : CenterNotice::shown()) n += t == text;
        return n;
    }
};

inline SentFrame oper(int kind, int operType, int buyType) {
    return {17, kind == kBlade ? 5 : 2,
            Body().u8(static_cast<std::uint8_t>(operType)).u8(static_cast<std::uint8_t>(buyType)).bytes()};
}

}  // namespace hrldtest
