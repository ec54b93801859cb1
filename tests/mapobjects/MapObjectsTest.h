// Fixture of the map-object tests: the hero fixture (headless director,
// scene layers, registry, the client's socket connected to a loopback
// game-server peer with every handler registered, a 63 x 32 tile map) with
// helpers that show maps carrying object layers and read the jump, teleport
// and protected-state requests the client sent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/sanjie/config/SanjieConfig.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "tests/hero/HeroTest.h"

namespace mapobjectstest {

using herotest::centre;
using testsupport::Body;
using testsupport::SentFrame;

// An object of a map's object layer (point, look and data2 as given).
inline native::MapObject object(int id, int type, std::string data, std::string data2 = {}, int x = 16,
                                int y = 16) {
    native::MapObject o;
    o.id = id;
    o.type = type;
    o.x = x;
    o.y = y;
    o.data = std::move(data);
    o.data2 = std::move(data2);
    return o;
}

class MapObjectsTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        resetJumpWorld();
    }
    void TearDown() override {
        resetJumpWorld();
        HeroTest::TearDown();
    }

    static void resetJumpWorld() {
        SanjieConfig::reload();
        TaskModel::instance().fini();
        GameModel::instance().fini();
        SceneManager::instance().setCurrSceneJumpPoints({});
        SceneConfig::reload();
    }

    // Shows a walkable map of the fixture's size with object layers, each a
    // list of objects (layer ids from 100).
    static void showObjects(const std::vector<std::vector<native::MapObject>>& layers) {
        auto map = testsupport::plainMap(kColumns, kRows);
        int id = 100;
        for (const auto& objects : layers) map.objectLayers.push_back({id++, "objects", objects});
        ASSERT_TRUE(testsupport::showMap(map));
        SceneManager::instance().setCurrSceneJumpPoints({});
    }

    // Scene tables of the case under res/data/config/scene, read afresh.
    void sceneTable(int sceneId, const std::string& json) {
        useTestTables("res/data/config/scene/scene" + std::to_string(sceneId) + ".json", json);
        SceneConfig::reload();
    }

    // The frames of system 1 and the sub id sent since the last forget().
    std::vector<SentFrame> sentOf(int sub) {
        std::vector<SentFrame> out;
        for (auto& f : sentMoves()) {
            if (f.sub == sub) out.push_back(f);
        }
        return out;
    }
    // A jump request (1, 6) as the wire has it.
    static SentFrame jumpFrame(int scene, int tx, int ty, int moveType) {
        return {1, 6, Body().u16(static_cast<std::uint16_t>(scene)).i16(static_cast<std::int16_t>(tx))
                          .i16(static_cast<std::int16_t>(ty)).i8(static_cast<std::int8_t>(moveType))};
    }
    // The hero's position moved to a map point (no walk).
    static void putAt(PlayerAvatar& h, float mapX, float mapY) {
        const auto at = scenePos(mapX, mapY);
        h.setPos(at.x, at.y);
    }
};

}  // namespace mapobjectstest
