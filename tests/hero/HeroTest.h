// Fixture of the hero tests: the movement-controller fixture (headless
// director, scene layers, registry, the client's socket connected to a
// loopback game-server peer, every handler registered) with a 63 x 32 tile
// map in the map scene, the hero's neighbours (mount requests, feature
// switches, the quest client, the debug switch) back at their start, and
// helpers that read the walks the client reported. Frames are driven with a
// fixed step (virtual time).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "config/Config.h"
#include "gamecore/action/ActionApproach.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionMove.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "outside/MountModel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/SceneMaps.h"

namespace herotest {

using testsupport::Body;
using testsupport::SentFrame;

// One (1, 1) the client sent: start and destination in map pixels.
struct Leg {
    std::int32_t sx, sy, dx, dy;
    bool operator==(const Leg&) const = default;
};

inline void PrintTo(const Leg& l, std::ostream* os) {
    *os << "(" << l.sx << ", " << l.sy << ") -> (" << l.dx << ", " << l.dy << ")";
}

// The centre of a tile, in map pixels.
constexpr float centre(int tile) {
    return static_cast<float>(tile * 32 + 16);
}

class HeroTest : public controltest::ControlTest {
protected:
    static constexpr int kColumns = 63;
    static constexpr int kRows = 32;

    void SetUp() override {
        ControlTest::SetUp();
        resetNeighbours();
    }

    void TearDown() override {
        resetNeighbours();
        ControlTest::TearDown();
    }

    static void resetNeighbours() {
        MountModel::instance().fini();
        GameSysModel::instance().fini();
        PlayerAvatar::setAutoNormalAttack(false);
        ActionApproach::resetRecheckClock();
        Config::instance().debug = false;
    }

    // Shows a map of the fixture's size whose tiles are walkable but for the
    // blocked ones given as (column, row).
    static void showMap(const std::vector<std::pair<int, int>>& blocked = {}) {
        auto map = testsupport::plainMap(kColumns, kRows);
        for (const auto& [x, y] : blocked) map.grid.fillRect(x, y, x, y, 0);
        ASSERT_TRUE(testsupport::showMap(map));
    }

    // Opens the mount feature (the features are known once the hero exists).
    static void openFeatures(std::initializer_list<int> ids) {
        std::uint32_t bits = 0;
        for (const int id : ids) bits |= 1u << id;
        EntityManager::instance().get_player_avatar()->openWords().setSystemOpenL(bits);
    }

    // The legs the client reported since the last forget().
    std::vector<Leg> legs() {
        std::vector<Leg> out;
        for (const SentFrame& f : sentMoves()) {
            if (f.sub != 1 || f.body.size() != 16) continue;
            auto at = [&](std::size_t i) {
                return static_cast<std::int32_t>(f.body[i] | f.body[i + 1] << 8 | f.body[i + 2] << 16 |
                                                 static_cast<std::uint32_t>(f.body[i + 3]) << 24);
            };
            out.push_back({at(0), at(4), at(8), at(12)});
        }
        return out;
    }

    // The hero's map position, rounded as the wire carries it.
    static std::pair<std::int32_t, std::int32_t> mapPosOf(const Actor& a) {
        const auto pos = a.getPos().value_or(engine::Vec2{});
        const auto map = SceneManager::instance().GLPosToMapPos(pos.x, pos.y);
        return {static_cast<std::int32_t>(map.x), static_cast<std::int32_t>(map.y)};
    }

    // A scene position of a map point.
    static engine::Vec2 scenePos(float mapX, float mapY) {
        return SceneManager::instance().mapPosToGLPos(mapX, mapY);
    }

    // The hero at a map point, with a body model, walking at 128 px/s.
    std::shared_ptr<PlayerAvatar> heroAt(float mapX, float mapY) {
        const auto at = scenePos(mapX, mapY);
        return walker(at.x, at.y);
    }

    // The current action of the kind, or none.
    template <typename Kind>
    static std::shared_ptr<Kind> current(const Actor& a) {
        return std::dynamic_pointer_cast<Kind>(a.getActionManager().getCurrAction());
    }
};

}  // namespace herotest
