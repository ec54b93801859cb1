// The fixture of the friend tests: a hero in the scene with its id, the
// friend model reset and registered, automatic acceptance off, and the
// server's system-25 messages written as the server writes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "tests/state/StateTest.h"
#include "tests/support/Settings.h"

namespace friendstest {

using testsupport::Body;
inline constexpr std::int32_t kHeroId = 10001;

class FriendsInScene : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        hero()->setID(kHeroId);
        model().reset();
        model().initFriendProtocol();
        testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_10, 0);
        CenterNotice::clearAll();
        capture->clearSent();
    }
    void TearDown() override {
        model().reset();
        StateTest::TearDown();
    }
    static FriendModel& model() { return FriendModel::instance(); }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }

    // One relation record as the server writes it.
    static void record(Body& b, std::int32_t id, int type, std::uint32_t friendly, const std::string& name) {
        b.i32(id).i32(0).u32(friendly).i32(0).u16(0).u8(2).u8(static_cast<std::uint8_t>(type)).i16(40).u8(1).u8(1)
            .u8(1).u8(0).i32(5000).str(name).str("剑宗");
    }
    void send(int sub, const Body& b) {
        capture->peer.send(25, static_cast<std::uint8_t>(sub), b.bytes());
        settle();
    }
    // The relations (25, 1): one record per (id, type, friendliness).
    void friendData(std::initializer_list<std::tuple<std::int32_t, int, std::uint32_t>> rows) {
        Body b;
        b.i32(static_cast<std::int32_t>(rows.size()));
        for (auto [id, type, friendly] : rows) record(b, id, type, friendly, "友" + std::to_string(id));
        send(1, b);
    }
    // A friend request (25, 5) from that id (named 求友<id>), type 2.
    void request(std::int32_t id) {
        send(5, Body().i32(id).i32(2).i32(33).i32(0).u8(1).u8(1).str("求友" + std::to_string(id)).str("宗门"));
    }
};

}  // namespace friendstest
