// Fixture of the hero property tests: the movement-controller fixture
// (headless director, scene layers, registry, the client's socket connected
// to a loopback game-server peer, every handler registered through the real
// registration pass) with the main HUD open and every neighbour the hero's
// setters notify back at its start, and helpers for the property messages.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamecore/effect/EffectManage.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/systemopen/SystemOpenDialog.h"
#include "gamecore/systems/tanchuang/model/tanchaung_win.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/YunYingModel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/StandInNotes.h"

namespace heroprops {

using testsupport::Body;

class HeroProps : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        resetNeighbours();
        MainPanel::open();
    }

    void TearDown() override {
        MainPanel::close();
        resetNeighbours();
        ControlTest::TearDown();
    }

    static void resetNeighbours() {
        GameSysModel::instance().fini();
        SystemOpenDialog::clear();
        DailyActivityModel::instance().fini();
        OpenServerActivityModel::instance().fini();
        TaskModel::instance().fini();
        ItemModel::instance().fini();
        EquipModel::instance().fini();
        tanchaung_win::instance().fini();
        ClimbTowerModel::instance().fini();
        ClimbTowerConfig::reload();
        sysopenConf::reload();
        MainModel::instance().fini();
        MenuItemModel::instance().fini();
        EffectManage::reset();
        GameModel::instance().fini();
        Popup::destroyAll();
        CenterNotice::clearAll();
        TextEffect::clearAll();
    }

    // The calls that reached parts not built yet, noted in the log.
    testsupport::StandInNotes notes;

    // A new hero that has received nothing yet.
    std::shared_ptr<PlayerAvatar> freshHero() { return registry().create_player_avatar(kHeroHandle); }

    // The property index (from 0) of a field of the hero table.
    static std::uint8_t heroIndex(std::string_view field) {
        const int row = playerprops::rowOf(playerprops::kHeroRows, field);
        EXPECT_GT(row, 0) << field;
        return static_cast<std::uint8_t>(row - 1);
    }
    static std::uint8_t playerIndex(std::string_view field) {
        const int row = playerprops::rowOf(playerprops::kPlayerRows, field);
        EXPECT_GT(row, 0) << field;
        return static_cast<std::uint8_t>(row - 1);
    }

    // The attribute texts floated over the hero so far, as "prefix text".
    static std::vector<std::string> floated() {
        std::vector<std::string> out;
        for (const auto& a : TextEffect::attrs()) out.push_back(a.prefix + " " + a.text);
        return out;
    }

    static MainPanel::Shown hud() { return MainPanel::shown(); }
    // How often the HUD was asked to refresh the hero's value.
    static long refreshCount(std::string_view prop) {
        const auto props = hud().refreshedProps;
        return std::count(props.begin(), props.end(), prop);
    }
};

}  // namespace heroprops
