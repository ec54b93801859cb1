// Fixture of the quest action and auto-run tests: the map-object fixture
// (headless director, scene layers, registry, the client's socket connected
// to a loopback game-server peer with every handler registered, a walkable
// 63 x 32 tile map, the hero) with the quest windows' layouts, quest pages,
// scene tables and NPCs of the case.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/config/NpcConfig.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/task/config/TaskConfig.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/view/NpcDialog.h"
#include "gamecore/systems/task/view/TalkDialogNpc.h"
#include "gamecore/systems/task/view/TalkDialogSelf.h"
#include "tests/mapobjects/MapObjectsTest.h"

namespace questruntest {

using herotest::centre;

class QuestRunTest : public mapobjectstest::MapObjectsTest {
protected:
    void SetUp() override {
        MapObjectsTest::SetUp();
        useShippedLayouts("res/ui/task");
        useShippedLayouts("res/ui/common");
        UIManager::instance().reset();
        UIManager::instance().switchScene(scene.get());
        resetQuestWorld();
    }
    void TearDown() override {
        testsupport::leaveToNoScene();
        resetQuestWorld();
        UIManager::instance().reset();
        MapObjectsTest::TearDown();
    }
    static void resetQuestWorld() {
        TaskModel::instance().fini();
        TaskConfig::reset();
        EventSystem::instance().reset();
        ChatModel::instance().reset();
    }

    // The quest page 0 of the case (records keyed by id).
    void questPage(const std::string& json, int page = 0) {
        useTestTables("res/data/config/quest/Quest" + std::to_string(page) + ".json", json);
        TaskConfig::reset();
    }

    // An NPC of the id standing at a map point.
    std::shared_ptr<NPC> npcAt(std::int64_t handle, int npcId, const std::string& name, float mapX, float mapY) {
        auto n = std::dynamic_pointer_cast<NPC>(EntityManager::instance().create_entity(handle, EntityConfig::TYPE_NPC));
        EXPECT_NE(n, nullptr);
        if (!n) return nullptr;
        n->setID(npcId);
        n->setName(name);
        const auto at = scenePos(mapX, mapY);
        n->setPos(at.x, at.y);
        n->onCreateFinish();
        return n;
    }

    // A quest item of the lists with its record from the case's pages (write
    // them first) and, as the server sends for an accepted quest, a first
    // progress value of 0: a quest with targets is not finished yet.
    static TaskModel::Task task(int taskId) { return TaskModel::makeItem(taskId, {0}); }

    template <typename W>
    static std::shared_ptr<W> window() {
        return std::dynamic_pointer_cast<W>(UIManager::instance().find_window(W::kWindowName));
    }

    // The frames of a system the client sent since the last forget().
    std::vector<testsupport::SentFrame> sentOfSystem(int sys) { return capture->sentOf(sys); }

    // Runs frames until the condition holds (at most the seconds given).
    bool runUntil(const std::function<bool()>& done, float seconds = 20.0f) {
        for (float t = 0; t < seconds; t += 0.1f) {
            if (done()) return true;
            run(0.1f);
        }
        return done();
    }
};

}  // namespace questruntest
