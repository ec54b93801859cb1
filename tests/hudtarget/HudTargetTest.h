// The fixture of the HUD's small companions: the scene state with the real
// HUD from the shipped layout, the hero in the development village, the
// chat and world-level models' handlers registered, and the loopback peer
// that receives what the client sends. Helpers make a second player in
// view and read the action list.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/main/model/WorldLevelModel.h"
#include "gamecore/systems/main/model/otherPlayermodel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/upstep/view/UpstepTipWin.h"
#include "outside/MountModel.h"
#include "outside/TeamModel.h"
#include "outside/XianMoRelicModel.h"
#include "tests/state/StateTest.h"
#include "tests/support/Tap.h"

namespace hudtarget {

using testsupport::Body;

// A scene id, given as the second argument of serverEnters. The first is the dungeon id, 0 for the
// field, so (7, kVillage) enters a dungeon on the same scene.
inline constexpr int kVillage = 1001;

// The models, the network manager and the entity manager are singletons that outlive a test, so
// state left by one test would reach the next unless it is reset here.
class HudTargetTest : public statetest::StateTest {
protected:
    // A derived fixture calls this first and then adds its own state, since the reset in here
    // would wipe tower or friend data set earlier.
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        NetManager::instance().setReconnectState(false);
        ChatModel::instance().registerProtocol();
        WorldLevelModel::instance().registerProtocol();
        // Runs before the entry, so the village is entered with the models already empty.
        resetModels();
        serverEnters(0, kVillage);
        CenterNotice::clearAll();
        // Comes last so that whatever the setup and the entry sent is dropped, and a test finds
        // only the messages it caused itself.
        capture->clearSent();
    }
    void TearDown() override {
        resetModels();
        GameModel::instance().fini();
        StateTest::TearDown();
    }
    // Called at both ends of a test. A model that a new test changes needs its reset added here.
    static void resetModels() {
        otherPlayermodel::instance().fini();
        ChatModel::instance().fini();
        FriendModel::instance().fini();
        GuildModel::instance().fini();
        TeamModel::instance().fini();
        MountModel::instance().fini();
        ClimbTowerModel::instance().fini();
        XianMoRelicModel::instance().setFubenId(std::nullopt);
        UpstepTipWin::getTipShows().clear();
        UpstepTipWin::quietTable()->clear();
        WorldLevelModel::instance().setMySend(false);
        WorldLevelModel::instance().setData(0, 0, 0, 0, 0);
        Instruction::instance().fini();
    }

    static std::shared_ptr<MainPanel> hud() { return MainPanel::find(); }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    // Looks the HUD up afresh on each call and uses it unchecked, so call it only while the HUD is
    // open.
    template <typename T = engine::Widget>
    static std::shared_ptr<T> widget(std::string_view name) {
        return hud()->seekWidgetByName<T>(name);
    }

    // Another player in view.
    static std::shared_ptr<Avatar> player(std::int64_t handle, std::int32_t id, const std::string& name, int level) {
        auto p = std::dynamic_pointer_cast<Avatar>(
            EntityManager::instance().create_entity(handle, EntityConfig::TYPE_AVATAR));
        // Null when the entity could not be made or is not an Avatar, so a test should assert the
        // result before using it.
        if (!p) return nullptr;
        p->setID(id);
        p->setName(name);
        p->setLevel(level);
        p->setSex(1);
        p->setIconId(2);
        p->setMaxHp(1000);
        // 400 of 1000 leaves the player at 40% health, so current and maximum values can be told
        // apart.
        p->setHp(400);
        return p;
    }

    // The peer's raw relation reply, handled once settle() returns.
    void relationReply(bool online, int team, int sect) {
        Body body;
        body.u8(online ? 1 : 0).u32(2);
        // Offline, the body ends after the flag and the 2, which is 5 bytes; online, four more
        // 32-bit values make it 21.
        if (online) body.u32(static_cast<std::uint32_t>(team)).u32(48).u32(static_cast<std::uint32_t>(sect)).u32(47);
        capture->peer.send(26, 116, body.bytes());
        settle();
    }

    static std::shared_ptr<engine::Button> action(const std::string& title) {
        // A closed list counts as having no buttons, whatever the widget may still hold.
        auto list = otherPlayermodel::instance().isListOpen() ? widget<engine::ListView>("ListView_button") : nullptr;
        if (!list) return nullptr;
        for (const auto& item : list->getItems()) {
            auto button = std::dynamic_pointer_cast<engine::Button>(item);
            // The title must match exactly, and the first match wins; items that are not buttons
            // are skipped.
            if (button && button->getTitleText() == title) return button;
        }
        return nullptr;
    }
};

}  // namespace hudtarget
