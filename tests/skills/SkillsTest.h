// Fixture of the skill tests: the control fixture (headless director, scene
// layers with a walkable 63 x 32 tile map, the registry, the client's socket on
// a loopback game-server peer, every handler registered by the real
// registration pass) with the skill model emptied before and after.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "tests/control/ControlTest.h"

namespace skillstest {

using testsupport::Body;
using testsupport::SentFrame;

class SkillsTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        useShippedLayouts("res/ui/role");
        clearModel();
    }
    void TearDown() override {
        clearModel();
        ControlTest::TearDown();
    }
    static void clearModel() {
        SkillModel::instance().fini();
        SkillModel::instance().reset();
    }

    struct Entry {
        int id;
        int level = 1;
        std::int32_t cdMs = 0;
        std::int32_t exp = 0;
    };
    // A (5, 1) skill list.
    static std::vector<std::uint8_t> skillList(const std::vector<Entry>& entries) {
        Body body;
        body.u8(static_cast<std::uint8_t>(entries.size()));
        for (const Entry& e : entries) {
            body.u16(static_cast<std::uint16_t>(e.id)).u8(static_cast<std::uint8_t>(e.level)).i32(e.cdMs).i32(e.exp);
        }
        return body.bytes();
    }

    // What the client sent of the system since the last forget().
    std::vector<SentFrame> sentOf(int sys) { return capture->sentOf(sys); }

    static SkillModel& model() { return SkillModel::instance(); }
    static UIManager& ui() { return UIManager::instance(); }
};

}  // namespace skillstest
