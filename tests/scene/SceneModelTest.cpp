// The scene model's handler table: the order of registration, each message
// reaching the handler of its own row, and messages about handles the entity
// registry does not hold, which end without a word.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Log.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/scene/GameSceneModel.h"
#include "native/net/NetPacket.h"
#include "native/system/SystemHelpers.h"
#include "tests/entity/EntityTest.h"
#include "tests/support/WireBody.h"

namespace {

using testsupport::Body;

struct Row {
    int sys;
    int sub;
    std::string_view name;
};

// The messages of the scene model with their handlers, in the order in which
// they must be registered.
const std::vector<Row> kExpected = {
    {0, 1, "resetHeroMapPos"},
    {0, 2, "createEntity"},
    {0, 3, "createPlayerAvatar"},
    {0, 4, "createPlayer"},
    {0, 5, "destroyEntity"},
    {0, 6, "onPlayerPropertyChanged"},
    {0, 7, "onHeroPropertyChanged"},
    {0, 8, "entityStopMoved"},
    {0, 9, "entityMoved"},
    {0, 10, "checkOnlineResponse"},
    {0, 12, "do_open_window"},
    {0, 13, "enterScene"},
    {0, 14, "do_entity_hp_changed"},
    {0, 15, "entityStopMovedStayInPlace"},
    {0, 18, "usingSkillByEntity"},
    {0, 19, "target_add_effect"},
    {0, 20, "do_entity_hurted"},
    {0, 22, "do_message_dialog"},
    {0, 23, "do_entity_teleport"},
    {0, 28, "do_entity_critical"},
    {0, 29, "do_entity_dodge"},
    {0, 32, "scene_add_effect"},
    {0, 33, "do_npc_have_quest"},
    {0, 35, "onEntityDead"},
    {0, 37, "avatar_change_nameColor"},
    {0, 39, "target_remove_effect"},
    {0, 40, "entity_change_name"},
    {0, 44, "entity_add_baby"},
    {0, 52, "create_human_monster"},
    {0, 54, "crossServerUpdatePlayerAvatar"},
    {0, 55, "doChangeEntityStrength"},
    {0, 56, "useSkillResult"},
    {0, 57, "searchMonsterResponse"},
    {0, 58, "refreshMonsterWave"},
    {0, 59, "updateOpenState"},
    {0, 63, "robotChangeAttr"},
    {0, 64, "reloginEvent"},
    {9, 4, "do_npc_monster_talk"},
};

// The small world messages, whose handlers act (or drop the message) instead
// of noting its arrival.
bool isWorldMessage(int sys, int sub) {
    if (sys == 9) return sub == 4;
    for (int world : {12, 22, 33, 37, 44, 55, 57, 58, 59}) {
        if (sys == 0 && sub == world) return true;
    }
    return false;
}

// The other players, human monsters, robot looks, new names and the
// movement messages, whose handlers act too.
bool isPlayerOrMoveMessage(int sys, int sub) {
    for (int acting : {1, 4, 8, 9, 15, 23, 40, 52, 63}) {
        if (sys == 0 && sub == acting) return true;
    }
    return false;
}

// The combat messages and notices (tests/combat).
bool isCombatMessage(int sys, int sub) {
    for (int combat : {14, 18, 19, 20, 28, 29, 32, 35, 39, 56}) {
        if (sys == 0 && sub == combat) return true;
    }
    return false;
}

std::string note(int sys, int sub) {
    return "GameSceneModel received (" + std::to_string(sys) + ", " + std::to_string(sub) + ")";
}

class SceneModel : public entitytest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        loadAllProtocols();
        PacketDispatcher::reset();
        model().InitGameSceneModel();
    }
    void TearDown() override {
        Log::silencePrint();
        PacketDispatcher::reset();
        model().fini();
        EntityTest::TearDown();
    }
    static GameSceneModel& model() { return GameSceneModel::instance(); }

    // A received message through the catalogue's decoder, as the network
    // session hands it on.
    static void receive(int sys, int sub, const Body& body) {
        auto packet = native::NetPacket::incoming(1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub),
                                                  body.bytes());
        PacketDispatcher::do_game_logic(sys, sub, packet);
    }

    static constexpr std::int64_t kMonster = 4242;
};

TEST_F(SceneModel, HandlersAreRegisteredInTheirFixedOrder) {
    const auto table = GameSceneModel::handlerTable();
    ASSERT_EQ(table.size(), kExpected.size()) << "37 of system 0 and (9, 4)";
    for (std::size_t i = 0; i < kExpected.size(); ++i) {
        EXPECT_EQ(table[i].name, kExpected[i].name) << "position " << i + 1;
        EXPECT_EQ(table[i].sysId, kExpected[i].sys) << kExpected[i].name;
        EXPECT_EQ(table[i].subId, kExpected[i].sub) << kExpected[i].name;
        EXPECT_TRUE(PacketDispatcher::hasHandler(kExpected[i].sys, kExpected[i].sub)) << kExpected[i].name;
    }
    // System 0 messages that are another module's, or nobody's.
    for (int sub : {0, 11, 16, 17, 21, 24, 25, 26, 27, 30, 31, 34, 36, 38, 41, 42, 43, 45, 46, 47, 48, 49, 50, 51, 53,
                    60, 61, 62, 65}) {
        EXPECT_FALSE(PacketDispatcher::hasHandler(0, sub)) << "(0, " << sub << ")";
    }
}

TEST_F(SceneModel, ASecondRegistrationKeepsTheFirstHandlers) {
    PacketDispatcher::reset();
    bool ours = false;
    PacketDispatcher::register_protocol_callback(0, 9, [&](const ProtocolArgs&) { ours = true; });
    model().InitGameSceneModel();
    model().InitGameSceneModel();
    for (const auto& row : kExpected) EXPECT_TRUE(PacketDispatcher::hasHandler(row.sys, row.sub)) << row.name;
    PacketDispatcher::dispather(0, 9, ProtocolArgs({Value(kMonster)}));
    EXPECT_TRUE(ours) << "the first registration of a pair wins";
}

// Every message reaches the handler of its own row: a handler that has not
// been written yet notes the pair it was registered for.
TEST_F(SceneModel, EachMessageReachesItsOwnHandler) {
    actor(kMonster, EntityConfig::TYPE_MONSTER);
    Log::setPrintToRelease();
    for (const Row& row : kExpected) {
        // Written already: appearance and disappearance, the clock reply, the
        // sign-in elsewhere and the scene entry.
        if (row.sys == 0 && (row.sub == 2 || row.sub == 5 || row.sub == 10 || row.sub == 13 || row.sub == 64)) {
            continue;
        }
        // Written already: the dialogs, NPC states and other world messages (tests/worldmsg).
        if (isWorldMessage(row.sys, row.sub)) continue;
        // Written too: other players and movement (tests/players).
        if (isPlayerOrMoveMessage(row.sys, row.sub)) continue;
        // Written too: combat (tests/combat).
        if (isCombatMessage(row.sys, row.sub)) continue;
        // Written too: the hero message and the property lists.
        if (row.sys == 0 && (row.sub == 3 || row.sub == 6 || row.sub == 7 || row.sub == 54)) continue;
        // A raw message about an entity reads its handle from the packet:
        // (0, 6) unsigned, (0, 63) signed. The others take it as the first value.
        auto packet = native::NetPacket::incoming(1, static_cast<std::uint8_t>(row.sys),
                                                  static_cast<std::uint8_t>(row.sub), Body().i64(kMonster).bytes());
        native::ScopedLogCapture log;
        PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs({Value(kMonster)}, &packet));
        EXPECT_EQ(log.text().find(note(row.sys, row.sub)), log.text().rfind(note(row.sys, row.sub)))
            << row.name << ": noted once";
        EXPECT_TRUE(log.contains(note(row.sys, row.sub))) << row.name << " logged: " << log.text();
        EXPECT_FALSE(log.contains("ERROR")) << row.name << ": " << log.text();
    }
}

// Messages about an entity, through the catalogue's decoders, for a handle
// the registry does not hold: nothing happens and nothing is logged.
TEST_F(SceneModel, AMessageAboutAnUnknownHandleDoesNothingAndLogsNothing) {
    constexpr std::int64_t kUnknown = 777;
    struct Case {
        int sys, sub;
        Body body;
    };
    const std::vector<Case> cases = {
        {0, 5, Body().i64(kUnknown)},
        {0, 6, Body().u64(kUnknown).u8(1).u8(0).i32(5)},
        {0, 8, Body().i64(kUnknown).i32(100).i32(200)},
        {0, 9, Body().i64(kUnknown).i32(100).i32(200).i32(300).i32(400)},
        {0, 14, Body().i64(kUnknown).i32(-50).i32(50).u64(1).i8(0)},
        {0, 15, Body().i64(kUnknown)},
        {0, 18, Body().i64(kUnknown).u16(101).u8(1).u8(2).u16(10).u16(20).i64(1).u16(30).u16(40)},
        {0, 23, Body().u64(kUnknown).u16(10).u16(20).u16(30).u16(40).u8(2).u8(4)},
        {0, 33, Body().u64(kUnknown).u8(2)},
        {0, 40, Body().u64(kUnknown).str("新名")},
        {0, 63, Body().i64(kUnknown).u8(1).u8(3).u16(7)},
        {9, 4, Body().u64(kUnknown).str("嗷")},
    };
    auto monster = actor(kMonster, EntityConfig::TYPE_MONSTER);
    Log::setPrintToRelease();
    for (const auto& c : cases) {
        native::ScopedLogCapture log;
        receive(c.sys, c.sub, c.body);
        EXPECT_EQ(log.text(), "") << "(" << c.sys << ", " << c.sub << ")";
    }
    EXPECT_NE(monster->getID(), 5) << "the property list of (0, 6) was not read";
    // The same messages about the registered monster do reach their handlers
    // ((0, 5) would take the monster away).
    for (const auto& c : cases) {
        if (isWorldMessage(c.sys, c.sub)) continue;
        if (c.sys == 0 && c.sub == 5) continue;
        auto bytes = c.body.bytes();
        for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(kMonster >> (8 * i));
        native::ScopedLogCapture log;
        receive(c.sys, c.sub, Body().raw(bytes));
        // The property list sets the first row of the entity table, the id.
        if (c.sys == 0 && c.sub == 6) {
            EXPECT_EQ(monster->getID(), 5);
            continue;
        }
        if (isPlayerOrMoveMessage(c.sys, c.sub) || isCombatMessage(c.sys, c.sub)) {
            EXPECT_FALSE(log.contains("ERROR")) << "(" << c.sys << ", " << c.sub << "): " << log.text();
            continue;
        }
        EXPECT_TRUE(log.contains(note(c.sys, c.sub))) << log.text();
    }
}

// A handle read unsigned above 2^63 - 1 names the entity registered under the
// key with the same 64 bits.
TEST_F(SceneModel, AnUnsignedHandleFindsTheKeyWithItsBits) {
    constexpr std::uint64_t kWire = 0xF000'0000'0000'0007ULL;
    auto monster = actor(static_cast<std::int64_t>(kWire), EntityConfig::TYPE_MONSTER);
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    receive(0, 40, Body().u64(kWire).str("新名"));
    receive(0, 6, Body().u64(kWire).u8(1).u8(0).i32(9));
    EXPECT_EQ(monster->getName(), "新名") << "the rename of (0, 40) reached the entity";
    EXPECT_EQ(monster->getID(), 9) << "the list of (0, 6) reached the entity";
}

TEST_F(SceneModel, SectionStateAndScreenPlayersStayAtTheirStart) {
    EXPECT_EQ(model().getCurrSectionState(), -1);
    EXPECT_TRUE(model().getScreenPlayers().empty());
}

}  // namespace
