// Fixture of the quest tests: the scene state with its HUD and hero, the
// quest handlers registered, the quest book empty, and helpers that send
// quest messages from the loopback server and read what the client sent.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/model/taskcc.h"
#include "tests/state/StateTest.h"

namespace questtest {

using testsupport::Body;

class Quest : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        NetManager::instance().setReconnectState(false);
        CenterNotice::clearAll();
        EventSystem::instance().reset();
        taskcc::instance().registerTaskProtocol();
        model().fini();
        model().setWinTaskId(std::nullopt);
    }
    void TearDown() override {
        model().fini();
        StateTest::TearDown();
    }

    static TaskModel& model() { return TaskModel::instance(); }
    void send(int sys, int sub, const Body& body) {
        capture->peer.send(static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes());
        settle();
    }
    static std::vector<int> ids(const std::vector<TaskModel::Task>& list) {
        std::vector<int> out;
        for (const auto& t : list) out.push_back(t.taskId);
        return out;
    }
    // (6,1) with the quests and their progress values.
    static Body acceptedList(const std::vector<std::pair<int, std::vector<std::int32_t>>>& quests) {
        Body b;
        b.u16(static_cast<std::uint16_t>(quests.size()));
        for (const auto& [id, values] : quests) {
            b.u16(static_cast<std::uint16_t>(id)).u16(static_cast<std::uint16_t>(values.size()));
            for (auto v : values) b.i32(v);
        }
        return b;
    }
    static Body idList(const std::vector<int>& quests) {
        Body b;
        b.u16(static_cast<std::uint16_t>(quests.size()));
        for (int id : quests) b.u16(static_cast<std::uint16_t>(id));
        return b;
    }
    std::vector<std::string> notices() const {
        std::vector<std::string> out;
        for (const auto& item : CenterNotice::items()) out.push_back(item->text());
        return out;
    }
    std::vector<testsupport::SentFrame> sentOf(int sys, int sub) {
        return capture->sentOf(sys, sub);
    }
    // The quest the hero goes on with by itself: the steps queued for its
    // next idle moments, run now; the last quest they run, none when no step
    // runs one.
    static std::optional<int> goesOnWith() {
        auto hero = EntityManager::instance().get_player_avatar();
        std::optional<int> quest;
        for (int i = 0; hero && hero->commands().count() > 0 && i < 8; ++i) {
            model().setLastDoneTask(std::nullopt);
            hero->onIdle();
            if (model().getLastDoneTask()) quest = model().getLastDoneTask();
        }
        if (hero) hero->clearCommand();
        return quest;
    }
};

}  // namespace questtest
