// The fixture of the settings tests: the control fixture (hero, loopback game
// server peer, the real message catalogue and registration), the settings
// model back at the start of the process, and the wire forms of the settings
// answer and save.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "gamecore/config/SkillConfig.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "tests/control/ControlTest.h"

namespace settingstest {

using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

class SettingsTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/role", "res/ui/setting", "res/ui/common"}) useShippedLayouts(folder);
        model().reset();
        SkillModel::instance().reset();
        SkillModel::instance().fini();
        SoundManager::instance().setIsPlayMusic(true);
        SoundManager::instance().setIsPlaySountEffect(true);
    }
    void TearDown() override {
        model().reset();
        SkillModel::instance().reset();
        SkillModel::instance().fini();
        ControlTest::TearDown();
    }

    static SettingModel& model() { return SettingModel::instance(); }

    static std::vector<std::uint8_t> pairsBody(const Pairs& pairs, std::int32_t count) {
        testsupport::Body body;
        body.i32(count);
        for (const auto& [key, value] : pairs) body.i32(key).i32(value);
        return body;
    }
    // The server's settings answer (129, 1) with these pairs.
    void answer(const Pairs& pairs) { deliver(129, 1, pairsBody(pairs, static_cast<std::int32_t>(pairs.size()))); }
    // Keys 1 .. n with the defaults' values.
    static Pairs defaultsUpTo(int n) {
        Pairs out;
        for (const auto& [key, value] : SettingModel::defaults()) {
            if (key <= n) out.emplace_back(key, value);
        }
        return out;
    }
    // The saves (129, 2) sent since the last forget(), each read back into pairs.
    std::vector<Pairs> saves() {
        std::vector<Pairs> out;
        for (const auto& f : capture->sentOf(129, 2)) {
            auto in = native::NetPacket::incoming(0, 129, 2, f.body);
            const std::int32_t count = in.readInt();
            Pairs pairs;
            for (std::int32_t i = 0; i < count; ++i) {
                const std::int32_t key = in.readInt();
                pairs.emplace_back(key, in.readInt());
            }
            EXPECT_EQ(in.remaining(), 0u) << "the save carries its count's pairs and nothing more";
            out.push_back(std::move(pairs));
        }
        return out;
    }
};

}  // namespace settingstest
