// The fixture of the dungeon and arena tests: the scene state with a hero,
// the handlers of the dungeon hub, the arena and the duel registered, the
// game clock synced, and helpers that play seconds and read what was sent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/jingjichang/model/pkModel.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "outside/TeamFbModel.h"
#include "outside/TeamModel.h"
#include "tests/state/StateTest.h"
#include "tests/support/WireBody.h"

namespace arenatest {

using testsupport::Body;

inline constexpr int kVillage = 1001;
inline constexpr double kNow = 517108020.0;

class ArenaTest : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        NetManager::instance().setReconnectState(false);
        FubenModel::instance().initFubenProtocol();
        JingjichangModel::instance().initjingjichangProtocol();
        pkModel::instance().initPkProtocol();
        GameModel::instance().setServerTime(kNow);
        clearTeams();
    }
    void TearDown() override {
        clearTeams();
        Popup::destroyAll();
        JingjichangModel::instance().fini();
        pkModel::instance().fini();
        activitymodel::instance().fini();
        GameModel::instance().fini();
        StateTest::TearDown();
    }
    static void clearTeams() {
        TeamModel::instance().setHasYewaiTeam(false);
        TeamFbModel::instance().setMyTeamInfoData(std::nullopt);
        SanjieModel::instance().setMyTeamInfoData(std::nullopt);
        MarryModel::instance().setTeamerId(0);
    }

    // Seconds of play in tenth-second frames.
    void seconds(double s) { step(static_cast<int>(s * 10.0 + 0.5), 0.1f); }
    // A server's scene entry with the open windows kept, then the end of the
    // scene load as the loading window announces it (which runs the dungeon
    // hub's hook).
    void enter(int fubenId, int sceneId) {
        NetManager::instance().setReconnectState(false);
        serverEnters(fubenId, sceneId);
        CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
        step(1, 0.05f);
    }
    static bool open(std::string_view name) { return UIManager::instance().find_window(name) != nullptr; }
    // The pairs sent since the last clear, in order.
    std::vector<std::pair<int, int>> sentPairs() {
        std::vector<std::pair<int, int>> out;
        for (const auto& f : capture->sent()) out.emplace_back(f.sys, f.sub);
        return out;
    }
    static Body entry(int id, const std::string& name, int rank, bool withIcon = false) {
        Body b;
        b.i32(id).str(name).i32(100).i32(1).i32(1).i32(50).i32(9000 + rank).i32(rank).i32(0).i32(0).i32(0);
        if (withIcon) b.i32(1);
        b.str("青云宗");
        return b;
    }
    // (39, 1): the rank and the opponents by rank.
    void arenaData(int myRank, const std::vector<int>& ranks) {
        Body b;
        b.i32(myRank).i32(static_cast<std::int32_t>(ranks.size()));
        for (int r : ranks) b.raw(entry(7000 + r, "对手" + std::to_string(r), r).bytes());
        capture->peer.send(39, 1, b.bytes());
        settle();
    }
    void topTen(const std::vector<int>& ranks) {
        Body b;
        b.i32(static_cast<std::int32_t>(ranks.size()));
        for (int r : ranks) b.raw(entry(7000 + r, "高手" + std::to_string(r), r, true).bytes());
        capture->peer.send(39, 8, b.bytes());
        settle();
    }
    void counters(int left, int price, int bought, int recovery) {
        capture->peer.send(39, 4, Body().i32(left).i32(price).i32(bought).i32(recovery).bytes());
        settle();
    }
};

}  // namespace arenatest
