// The client's own pieces against a development server in process on
// ephemeral ports: the HTTP client on the account service, the network
// session's handshake, role creation and entry through the dispatcher, the
// first world messages through the catalogue (the hero's own pet and child
// among them), the heartbeat and a reconnect after the server dropped the
// connection.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/ui/LoadingOverlay.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/player/Child.h"
#include "gamecore/entity/player/Pet.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/CatalogueModule.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolFuncMap.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "native/http/HttpClient.h"
#include "native/net/ClientSocketProxy.h"
#include "native/storage/DataDir.h"
#include "native/system/SystemHelpers.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tests/engine/EngineTest.h"
#include "tests/native/TempDir.h"
#include "tests/support/Pump.h"
#include "tools/devserver/DevServer.h"

namespace devservertest {
namespace {

using Json = nlohmann::json;

// What the handlers of the test received, by message.
struct Received {
    // One entry for each message, holding its decoded arguments in order.
    std::vector<std::vector<Value>> values;
    std::vector<Bytes> payloads;  // raw forms: the bytes from the packet's position on
    // A recorder fills just one of the two lists, so the larger size is the number of messages
    // whichever form the pair uses.
    std::size_t count() const { return std::max(values.size(), payloads.size()); }
};

class ClientRoad : public enginetest::EngineTest {
protected:
    // The order matters: resetAll unloads the protocols and clears the dispatcher, so it has to
    // run before the loading and before the recorders are registered. The server starts before any
    // test body asks for its ports.
    void SetUp() override {
        EngineTest::SetUp();
        native::setDataDir(dataDir_.path().string());
        resetAll();
        loadAllProtocols();
        installMissingRows();
        // The session asks the test whether a scene is open. A test sets inScene itself, since no
        // scene is run here.
        NetManager::setSceneStateQuery([this] { return inScene; });
        NetManager::setBackToLoginHandler([this] {
            if (inScene) NetManager::instance().scene_leave();
            inScene = false;
        });
        // The counter lets a test see that the session has come back and how often.
        NetManager::setForegroundRefreshHandler([this] { ++foregroundRefreshes; });

        devserver::DevServerOptions options;
        // Port 0 lets the system choose a free port, so runs don't collide. The real numbers are
        // asked from the server when an address is needed.
        options.httpPort = 0;
        options.gamePort = 0;
        // The server reads its time through this function, so a test moves the server's time by
        // writing serverClock and doesn't have to wait.
        options.clock = [this] { return serverClock.load(); };
        server = std::make_unique<devserver::DevServer>(options);

        registerRecorders();
    }

    // The client side is torn down first, while the server still exists, and only then is the
    // server destroyed. The data directory is cleared before the temporary one goes away with the
    // fixture.
    void TearDown() override {
        resetAll();
        server.reset();
        native::setDataDir("");
        EngineTest::TearDown();
    }

    // Handlers that record what arrives, for the pairs that have none yet.
    void registerRecorders() {
        // These pairs are recorded as decoded values. The two pairs in the next loop are kept as
        // raw bytes for the test's own readers.
        for (const auto& [sys, sub] :
             std::vector<std::pair<int, int>>{{255, 2}, {255, 5}, {255, 6}, {0, 13}, {26, 8}, {0, 10}}) {
            PacketDispatcher::register_protocol_callback(
                sys, sub,
                [this, sys = sys, sub = sub](const ProtocolArgs& args) { of(sys, sub).values.push_back(args.values); });
        }
        for (const auto& [sys, sub] : std::vector<std::pair<int, int>>{{255, 4}, {0, 3}}) {
            PacketDispatcher::register_protocol_callback(
                sys, sub, [this, sys = sys, sub = sub](const ProtocolArgs& args) {
                    const native::NetPacket& p = args.pack();
                    // The copy starts at the read position and not at the start of the data, so
                    // the stored bytes are just the part not yet read.
                    of(sys, sub).payloads.emplace_back(p.data().begin() + static_cast<std::ptrdiff_t>(p.position()),
                                                       p.data().end());
                });
        }
    }

    // These are singletons and static registries that outlive a test, so they are cleared both
    // before and after each one. Every handler registered earlier is gone after this call.
    static void resetAll() {
        native::ClientSocketProxy::reset();
        NetManager::instance().reset();
        PacketDispatcher::reset();
        unloadAllProtocols();
        Popup::destroyAll();
        LoadingOverlay::reset();
        RoleModel::instance().reset();
        CenterNotice::clearAll();
        EntityManager::instance().fini(false);
        GameSceneModel::instance().fini();
        WholeModel::instance().fini();
        Log::silencePrint();
    }

    // Requests that the session's neighbours send after a reconnect, for
    // systems whose catalogue module is not in this build.
    static void installMissingRows() {
        using namespace wire;
        for (int sys : {6, 150}) {
            // A system that already has its rows is left alone, so nothing installed by the
            // loading is replaced.
            if (protocol_func_map_client.hasSystem(sys)) continue;
            CatalogueModule m(sys);
            // System 6 gets its row for sub 1 and system 150 for sub 2.
            m.enc(sys == 6 ? 1 : 2);
            m.install();
        }
    }

    static NetManager& net() { return NetManager::instance(); }

    // A GET through the client's HTTP client; the status and the body.
    native::HttpResponse get(const std::string& pathAndQuery) {
        // The client and the response are locals that the callback writes to, so the function
        // pumps until the callback has run. On a timeout the expectation fails and a default
        // response is returned.
        native::HttpClient http;
        std::optional<native::HttpResponse> response;
        http.get(server->url(pathAndQuery), [&](const native::HttpResponse& r) { response = r; });
        EXPECT_TRUE(testsupport::pumpUntil([&] { return response.has_value(); }));
        return response.value_or(native::HttpResponse{});
    }
    Json getJson(const std::string& pathAndQuery) {
        const auto r = get(pathAndQuery);
        EXPECT_EQ(r.status, 200) << r.error;
        // With exceptions switched off, a body that isn't JSON gives a discarded value instead of
        // throwing here.
        return Json::parse(r.body, nullptr, false);
    }

    // The account service hands out the key as the reply's pw field. The game connection has to
    // present this key and not the account's password.
    std::string loginKey(const std::string& account, int serverId) {
        const Json reply = getJson(fmt::format(
            "/login/?account={}&pw=123456&serverid={}&plat_id=0&ditch_id=0&game_num=0.00.00", account, serverId));
        EXPECT_EQ(reply.value("status", 0), 1);
        return reply.value("pw", std::string());
    }

    // The handshake up to the role list reply.
    RoleList logIn(const std::string& account, int serverId) {
        const std::string key = loginKey(account, serverId);
        // The count is taken before connecting, so an older role list can't end the wait. With one
        // list already recorded, the wait is for the second.
        const std::size_t before = of(255, 4).count();
        // A return of 0 only says that the connection was begun. Its outcome arrives later, as
        // messages handled while the wait pumps.
        EXPECT_EQ(net().connect(account, key, devserver::DevServer::host(), serverId, serverId, server->gamePort()), 0);
        EXPECT_TRUE(waitFor(255, 4, before + 1));
        return lastRoleList();
    }

    RoleList lastRoleList() {
        const auto& payloads = of(255, 4).payloads;
        if (payloads.empty()) return {};
        // The recorder kept only the payload, so it is put back into a frame for the shared
        // reader. With nothing recorded an empty list is returned.
        return readRoleList(native::Frame{0, 255, 4, payloads.back()});
    }

    // The recorders run while this pumps, so the counts grow during the wait. The count is a total
    // since the start of the test, so callers ask for the old count plus one.
    bool waitFor(int sys, int sub, std::size_t count) {
        return testsupport::pumpUntil([&] { return of(sys, sub).count() >= count; });
    }

    // Creates a role through the dispatcher and lists the roles again.
    std::int32_t createRole(const std::string& name) {
        // The reply holds the role id and then a result code. A created role gives its id with 0,
        // while a taken name gives 0 with 250.
        const std::size_t before = of(255, 2).count();
        PacketDispatcher::send_protocol(255, 2, {name, 0, 1, 1, 1, "corvel"});
        EXPECT_TRUE(waitFor(255, 2, before + 1));
        const auto& reply = of(255, 2).values.back();
        EXPECT_EQ(reply.at(1).asInt(), 0);
        return static_cast<std::int32_t>(reply.at(0).asInt());
    }

    // Enters the world with the role and waits for the last entry message.
    void enter(std::int32_t roleId) {
        // Since (26, 8) closes the entry, the scene and hero messages sent before it have been
        // recorded by the time this returns.
        const std::size_t before = of(26, 8).count();
        PacketDispatcher::send_protocol(255, 5, {roleId, "corvel"});
        ASSERT_TRUE(waitFor(26, 8, before + 1));
    }

    // Asking for a pair that has had no message creates an empty record, so its count starts at 0
    // and waits can name it at once.
    Received& of(int sys, int sub) { return got[{sys, sub}]; }

    std::unique_ptr<devserver::DevServer> server;
    std::map<std::pair<int, int>, Received> got;
    // Atomic, so a test can move the time while the server is running and reading it.
    std::atomic<std::int64_t> serverClock{kNow};
    bool inScene = false;
    int foregroundRefreshes = 0;

private:
    nativetest::TempDir dataDir_;
};

// ---- the account service through the HTTP client -------------------------------

TEST_F(ClientRoad, ServerListThroughTheHttpClient) {
    const Json reply = getJson("/login/first?account=dev01&pw=123456&game_id=0&plat_id=0&ditch_id=0");
    ASSERT_TRUE(reply.is_object());
    EXPECT_EQ(reply.at("status"), 1);
    EXPECT_EQ(reply.at("login_port"), server->gamePort());
    EXPECT_EQ(reply.at("server_addr"), "127.0.0.1");
    ASSERT_EQ(reply.at("server_list").size(), 3u);
    // The types are checked apart from the values: the server id travels as a string, while the
    // index and the status are numbers.
    for (const auto& e : reply.at("server_list")) {
        EXPECT_TRUE(e.at("server_id").is_string());
        EXPECT_TRUE(e.at("index").is_number());
        EXPECT_TRUE(e.at("status").is_number());
        EXPECT_EQ(e.at("port"), server->gamePort());
    }
    const Json page = getJson("/login/getServerList?plat_id=0&ditch_id=0&account=dev01&beginIndex=1&length=10");
    EXPECT_EQ(page.at("server_list").size(), 3u);
    // Here the status is the state of server 3. A login request to the same server is answered
    // with status 3.
    EXPECT_EQ(getJson("/login/serverState?serverid=3&plat_id=0&ditch_id=0&account=dev01").at("status"), 4);
}

TEST_F(ClientRoad, LoginServerRequestThroughTheHttpClient) {
    const Json reply = getJson("/login/?account=dev01&pw=123456&serverid=2&plat_id=0&ditch_id=0&game_num=0.00.00");
    EXPECT_EQ(reply.at("status"), 1);
    // The key handed out is 16 characters long, and it is what the game connection sends in place
    // of the password.
    EXPECT_EQ(reply.at("pw").get<std::string>().size(), 16u);
    EXPECT_EQ(getJson("/login/?account=dev01&pw=123456&serverid=3").at("status"), 3);
}

TEST_F(ClientRoad, UsageReportsAreAccepted) {
    // %7C is the percent-encoded bar, so the data field reads |dot_enter_game|.
    const auto r = get("/dc/load?data=%7Cdot_enter_game%7C&key=0123456789abcdef0123456789abcdef");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{}");
}

// ---- the game connection through the network session ----------------------------

TEST_F(ClientRoad, HandshakeCreationAndEntryIntoTheWorld) {
    // The capture starts before the login, so that errors in the handshake's own messages are also
    // seen by the checks at the end.
    native::ScopedLogCapture log;
    const RoleList empty = logIn("dev01", 2);
    EXPECT_EQ(empty.count, 0) << "a new account has no role";
    EXPECT_EQ(empty.camps, 0x0007);
    // The session has let go of the login key by the time the role list is there.
    EXPECT_FALSE(net().holdsPassword());

    const std::int32_t roleId = createRole("青云子");
    EXPECT_GT(roleId, 0);
    PacketDispatcher::send_protocol(255, 4);
    // The first list came with the handshake, so the one asked for here is the second.
    ASSERT_TRUE(waitFor(255, 4, 2));
    const RoleList one = lastRoleList();
    ASSERT_EQ(one.count, 1);
    EXPECT_EQ(one.roles[0].id, roleId);
    EXPECT_EQ(one.roles[0].name, "青云子");

    enter(roleId);
    EXPECT_EQ(of(255, 5).values.back(), (std::vector<Value>{0}));
    EXPECT_EQ(of(0, 13).values.back(),
              (std::vector<Value>{0, devserver::kSceneId, devserver::kSpawnX, devserver::kSpawnY, 0}));
    // Exactly one hero message may arrive. It is kept raw, so the test reads its head by hand.
    ASSERT_EQ(of(0, 3).payloads.size(), 1u);
    Reader hero(native::Frame{0, 0, 3, of(0, 3).payloads[0]});
    EXPECT_EQ(hero.u64(), devserver::DevWorld::heroHandle(roleId));
    // The head is 10 bytes, 8 for the handle and 2 for this length, and the length covers
    // everything after it.
    EXPECT_EQ(hero.u16(), of(0, 3).payloads[0].size() - 10) << "the hero's rows follow";
    const auto& time = of(26, 8).values.back();
    ASSERT_EQ(time.size(), 4u);
    // Times on the wire count from the server's base and not from the epoch, so the base is
    // subtracted from the clock's value.
    EXPECT_EQ(time[0].asInt64(), kNow - devserver::kServerTimeBase);
    // The open-server day: server 2, the new one, opened two days before
    // the world started, so this is its third day.
    EXPECT_EQ(time[2].asInt64(), 3);

    // The heartbeat is answered with the server's time. The clock hasn't moved since the entry, so
    // the value is the same as before.
    PacketDispatcher::send_protocol(0, 2, {12345});
    ASSERT_TRUE(waitFor(0, 10, 1));
    EXPECT_EQ(of(0, 10).values.back().at(0).asInt64(), kNow - devserver::kServerTimeBase);
    PacketDispatcher::send_protocol(0, 8);
    // The entry already brought one (26, 8), so the answer to this request is the second.
    ASSERT_TRUE(waitFor(26, 8, 2));

    EXPECT_FALSE(log.contains("Error Begin")) << log.text();
    // A message without a decoder would be reported in the log by its pair, so each pair the entry
    // uses is looked for by name.
    for (const char* pair : {"(255, 2)", "(255, 4)", "(255, 5)", "(0, 13)", "(0, 3)", "(26, 8)", "(0, 10)"}) {
        EXPECT_FALSE(log.contains(std::string("no decoder for ") + pair)) << pair;
    }
    EXPECT_TRUE(Popup::openPopups().empty());
    EXPECT_TRUE(CenterNotice::shown().empty());
}

TEST_F(ClientRoad, TheRolesOfTheRunAreListedAtTheNextLogin) {
    logIn("dev01", 1);
    const std::int32_t roleId = createRole("月华仙");
    // Only the connection ends. The server object lives on, and the role with it, which is why the
    // next login finds it.
    net().disconnect();
    const RoleList again = logIn("dev01", 1);
    ASSERT_EQ(again.count, 1);
    EXPECT_EQ(again.roles[0].id, roleId);
    net().disconnect();
    EXPECT_EQ(logIn("dev01", 2).count, 0) << "roles belong to their server";
}

TEST_F(ClientRoad, RandomNameAndTakenName) {
    logIn("dev01", 2);
    PacketDispatcher::send_protocol(255, 6, {1});
    // The reply has three values: a result of 0, the same 1 that was asked with, and the name.
    ASSERT_TRUE(waitFor(255, 6, 1));
    const auto& random = of(255, 6).values.back();
    ASSERT_EQ(random.size(), 3u);
    EXPECT_EQ(random[0].asInt(), 0);
    EXPECT_EQ(random[1].asInt(), 1);
    const std::string name = random[2].asString();
    EXPECT_FALSE(name.empty());
    // Creating a role with the offered name shows that the name was free, and it also takes the
    // name for the next request.
    createRole(name);
    // One value differs from the first creation, yet the request is refused, so a taken name is
    // enough for the refusal.
    PacketDispatcher::send_protocol(255, 2, {name, 1, 1, 1, 1, "corvel"});
    ASSERT_TRUE(waitFor(255, 2, 2));
    EXPECT_EQ(of(255, 2).values.back(), (std::vector<Value>{0, 250}));
}

TEST_F(ClientRoad, AWrongLoginKeyIsRefusedWithThePasswordPopup) {
    // The account logs in as usual first, so the key is the only thing wrong with the connection
    // that follows.
    loginKey("dev01", 2);
    // Starting the connection still succeeds. The refusal arrives as a message during the pumping
    // and shows itself as a popup.
    ASSERT_EQ(net().connect("dev01", "not-the-key", devserver::DevServer::host(), 2, 2, server->gamePort()), 0);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !Popup::openPopups().empty(); }));
    EXPECT_EQ(Popup::openPopups().at(0)->content(), "登录失败,原因：您的密码有误[1]");
}

TEST_F(ClientRoad, ReconnectAfterTheServerDroppedTheConnection) {
    logIn("dev01", 2);
    const std::int32_t roleId = createRole("青云子");
    enter(roleId);
    // The scene state and the hero, as the scene model would make them.
    inScene = true;
    // The hero is registered under the handle the server uses for this role. The server's handle
    // is unsigned and the entity manager's is signed, hence the cast.
    auto hero = EntityManager::instance().create_player_avatar(
        static_cast<std::int64_t>(devserver::DevWorld::heroHandle(roleId)));
    hero->setID(roleId);

    // The capture begins after the entry, so it covers the drop and the reconnect alone.
    native::ScopedLogCapture log;
    server->dropClient();
    // The refresh handler set in SetUp is the sign that the reconnect went through. Nothing else
    // in the test asks for it.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return foregroundRefreshes == 1; }));
    EXPECT_FALSE(net().isReconnecting());
    EXPECT_TRUE(Popup::openPopups().empty());
    // The first scene entry belongs to enter and the second to the reconnect.
    ASSERT_TRUE(waitFor(0, 13, 2)) << "the scene entry after the reconnect";
    // The session is the hero's again: the heartbeat is answered.
    PacketDispatcher::send_protocol(0, 2, {1});
    ASSERT_TRUE(waitFor(0, 10, 1));
    EXPECT_FALSE(log.contains("Error Begin")) << log.text();
}

// The movement controller against the world: a jump point's jump with its
// protected state, landing where the world says, and a refused jump that
// gives the hero control back.
TEST_F(ClientRoad, TheHeroJumpsThroughTheMovementController) {
    // The controller is a singleton that resetAll doesn't touch, so it is reset here and again at
    // the end. Its handlers have to be registered anew because SetUp cleared the dispatcher.
    MoveCC::instance().reset();
    MoveCC::instance().registerProtocol();
    // The teleport isn't among the fixture's recorded pairs, so this test adds its own recorder.
    PacketDispatcher::register_protocol_callback(
        0, 23, [this](const ProtocolArgs& args) { of(0, 23).values.push_back(args.values); });
    logIn("dev01", 2);
    const std::int32_t roleId = createRole("青云子");
    enter(roleId);
    const auto handle = static_cast<std::int64_t>(devserver::DevWorld::heroHandle(roleId));
    auto hero = EntityManager::instance().create_player_avatar(handle);

    // The jump point west of the ravine, as its preparation runs: control
    // taken, the protected state asked, the jump sent when it is granted.
    PacketDispatcher::send_protocol(9, 1, {7, 0, "@goto 18 10"});
    std::optional<bool> granted;
    const auto prepareJump = [&] {
        // Clearing the result first keeps the grant of an earlier round from passing for the new
        // one.
        granted.reset();
        hero->setCanControl(false);
        // The jump is sent from inside the callback, so it can't leave before the protected state
        // has been granted.
        MoveCC::instance().reqInvincible([&](bool ok) {
            granted = ok;
            if (ok) MoveCC::instance().reqJump(devserver::kSceneId, 25, 10, MoveType::mtJumpPoint);
        });
    };
    prepareJump();
    ASSERT_TRUE(waitFor(0, 23, 1));
    EXPECT_EQ(granted, true);
    const auto& teleport = of(0, 23).values.back();
    ASSERT_EQ(teleport.size(), 7u);
    EXPECT_EQ(teleport[0].asInt64(), handle);
    std::vector<int> rest;
    // The handle needs 64 bits and was compared on its own. The other six values fit an int and
    // are compared together.
    for (std::size_t i = 1; i < teleport.size(); ++i) rest.push_back(teleport[i].asInt());
    // Positions are tile centres, tile * 32 + 16. From tile (18, 10) that is 592 and 336, and to
    // tile (25, 10) it is 816 and 336. The jump goes to a larger x, so the hero faces right.
    EXPECT_EQ(rest, (std::vector<int>{592, 336, 816, 336, OBJECT_DIR::RIGHT, MoveType::mtJumpPoint}));
    EXPECT_FALSE(hero->getCanControl()) << "the jump holds control until it lands";
    // The protected state of the first jump is given up before the second round asks for it again.
    MoveCC::instance().reqStopInvincible();

    // Sets up the world to refuse the next jump. The protected state is still granted, so the
    // refusal reaches a jump that was really sent.
    PacketDispatcher::send_protocol(9, 1, {7, 0, "@answer jump 2"});
    prepareJump();
    // The preparation took control away, so getting it back shows that the refusal was handled.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return hero->getCanControl(); })) << "the refusal frees the hero";
    EXPECT_EQ(granted, true);
    // No second teleport came, so the refused jump moved nobody.
    EXPECT_EQ(of(0, 23).count(), 1u);
    MoveCC::instance().reset();
}

TEST_F(ClientRoad, TheSkillListReachesTheHeroAndAMonsterHitStrikesBackOnItsOwn) {
    // The skill model isn't part of resetAll either, so it is emptied before use and once more at
    // the end.
    SkillModel::instance().reset();
    SkillModel::instance().fini();
    SkillModel::instance().registerProtocol();
    // Recorded raw, because the test reads the attacker's handle from the front of the payload.
    PacketDispatcher::register_protocol_callback(0, 56, [this](const ProtocolArgs& args) {
        const native::NetPacket& p = args.pack();
        of(0, 56).payloads.emplace_back(p.data().begin() + static_cast<std::ptrdiff_t>(p.position()), p.data().end());
    });
    logIn("dev01", 2);
    const std::int32_t roleId = createRole("青云子");
    enter(roleId);
    const auto handle = static_cast<std::int64_t>(devserver::DevWorld::heroHandle(roleId));
    // The hero has to exist before the list is asked for, since the wait below looks for the
    // skills on this very entity.
    auto hero = EntityManager::instance().create_player_avatar(handle);

    PacketDispatcher::send_protocol(5, 1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !hero->getSkills().empty(); }));
    // Active skills under their ids with the level's cooldown and their
    // slots; normal attacks by combo index.
    std::map<int, std::pair<double, int>> skills;
    // A skill without a slot would show up with slot 0. The one expected skill is 5, with a
    // cooldown of 8 and slot 1.
    for (const auto& [id, s] : hero->getSkills()) skills[id] = {s.maxCD, s.skillIndex.value_or(0)};
    // A level-1 hero: only the slot that opens at level 1.
    EXPECT_EQ(skills, (std::map<int, std::pair<double, int>>{{5, {8.0, 1}}}));
    // Normal attacks are kept apart from the active skills. Combo steps 1 to 4 use the skills 1 to
    // 4.
    std::map<int, int> combo;
    for (const auto& [index, s] : hero->skills().getNormalAttackSkills()) combo[index] = s.skillId;
    EXPECT_EQ(combo, (std::map<int, int>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    ASSERT_NE(SkillModel::instance().getSkillBySkillIndex(1), nullptr);
    EXPECT_EQ(SkillModel::instance().getSkillBySkillIndex(1)->skillId, 5);
    // Slot 2 isn't open for a level-1 hero, so the lookup gives null.
    EXPECT_EQ(SkillModel::instance().getSkillBySkillIndex(2), nullptr);
    // The hero casts from the model's own table.
    EXPECT_EQ(&hero->getSkills(), &SkillModel::instance().getSkills());

    // A normal attack at a wolf from its tile; its blow back comes with no
    // request once the server's clock has moved on.
    const devserver::Creature wolf = server->world().creatures().at(1);
    PacketDispatcher::send_protocol(9, 1, {7, 0, fmt::format("@goto {} {}", wolf.tileX, wolf.tileY)});
    // The middle of the wolf's tile in pixels: tile 10, for example, gives 10 * 32 + 16 = 336.
    const int x = wolf.tileX * 32 + 16;
    const int y = wolf.tileY * 32 + 16;
    PacketDispatcher::send_protocol(5, 25, {1, static_cast<std::int64_t>(wolf.handle), x, y, 2, x, y});
    // The first of these messages answers the hero's own attack. The clock is moved only after it
    // has arrived, so the second can't be mistaken for it.
    ASSERT_TRUE(waitFor(0, 56, 1));
    serverClock += 2;
    ASSERT_TRUE(waitFor(0, 56, 2));
    // Index 1 is the second message, the blow back. It opens with the attacker's handle, which is
    // now the wolf's.
    Reader blow(native::Frame{0, 0, 56, of(0, 56).payloads[1]});
    EXPECT_EQ(blow.u64(), wolf.handle);
    // The damage is checked in the server's own world, not just in the message.
    EXPECT_LT(server->world().heroHp(roleId), devserver::kHeroHp);
    SkillModel::instance().reset();
    SkillModel::instance().fini();
}

// With the handlers the client itself registers before it enters: the game
// clock takes the server time of the entry and of the heartbeat answer.
class ClientRoadWithItsHandlers : public ClientRoad {
protected:
    // The base fixture sets up the server and its recorders first. The dispatcher is then emptied
    // so that the client's handlers can be registered, and the recorders that were lost with it
    // are added again.
    void SetUp() override {
        ClientRoad::SetUp();
        PacketDispatcher::reset();
        PacketRegister::reset();
        PacketRegister::registerAllProtocol();
        registerRecorders();
    }
    // The game model is filled by the client's handlers and isn't cleared by resetAll, so it is
    // ended here, before the base fixture stops the server.
    void TearDown() override {
        GameModel::instance().fini();
        PacketRegister::reset();
        ClientRoad::TearDown();
    }
};

TEST_F(ClientRoadWithItsHandlers, TheGameClockFollowsTheServer) {
    native::ScopedLogCapture log;
    logIn("dev01", 2);
    const std::int32_t roleId = createRole("青云子");
    // The entry is sent directly and watched through the game clock, because this test is about
    // the client's handler taking the time and not about the recorded message.
    PacketDispatcher::send_protocol(255, 5, {roleId, "corvel"});
    // Any time above zero ends the wait, and the exact value is checked after it.
    ASSERT_TRUE(testsupport::pumpUntil([] { return GameModel::instance().getServerTimeStamp() > 0; }));
    EXPECT_EQ(GameModel::instance().getServerTimeStamp(), static_cast<double>(kNow - devserver::kServerTimeBase));
    EXPECT_EQ(FuliModel::instance().getServerOpenDay(), std::optional<int>(3)) << "the new server's third day";

    // Moving the server's clock changes nothing in the client by itself. The heartbeat answer has
    // to carry the new time across.
    serverClock = kNow + 90;
    PacketDispatcher::send_protocol(0, 2, {1});
    ASSERT_TRUE(testsupport::pumpUntil([] {
        // Comparing doubles for equality works here because both sides are whole numbers a double
        // holds exactly.
        return GameModel::instance().getServerTimeStamp() ==
               static_cast<double>(kNow + 90 - devserver::kServerTimeBase);
    }));
    EXPECT_FALSE(log.contains("Error Begin")) << log.text();
}

TEST_F(ClientRoadWithItsHandlers, TheHerosPetAndChildAreTheClientsOwnAndTheirWalksReachTheServer) {
    native::ScopedLogCapture log;
    logIn("dev01", 2);
    const std::int32_t roleId = createRole("青云子");
    PacketDispatcher::send_protocol(255, 5, {roleId, "corvel"});
    auto& registry = EntityManager::instance();
    // The wait needs both companions, as they may not appear in the same pump. The log is printed
    // if either stays away.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return registry.get_player_pet() && registry.get_player_child(); }))
        << log.text();
    // The server derives all three handles from the role id, so the test can compute them without
    // reading a message.
    const auto hero = static_cast<std::int64_t>(devserver::DevWorld::heroHandle(roleId));
    const auto petHandle = static_cast<std::int64_t>(devserver::DevPets::petHandle(roleId));
    const auto childHandle = static_cast<std::int64_t>(devserver::DevPets::childHandle(roleId));
    EXPECT_EQ(registry.get_player_pet_handle(), std::optional<std::int64_t>(petHandle));
    EXPECT_EQ(registry.get_player_child_handle(), std::optional<std::int64_t>(childHandle));
    // The casts check the concrete classes. The raw pointers are good only while the entity
    // manager keeps the two entities.
    auto* pet = dynamic_cast<Pet*>(registry.get_player_pet().get());
    auto* child = dynamic_cast<Child*>(registry.get_player_child().get());
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(pet->getEntityType(), EntityConfig::TYPE_PLAYER_PET);
    EXPECT_EQ(child->getEntityType(), EntityConfig::TYPE_PLAYER_CHILD);
    EXPECT_EQ(pet->getMasterHandle(), std::optional<std::int64_t>(hero));
    EXPECT_EQ(child->getMasterHandle(), std::optional<std::int64_t>(hero));
    // The names start with the hero's name: 青云子 gives 青云子的小白 for the pet and 青云子的灵儿 for the child.
    EXPECT_EQ(pet->getName(), std::optional<std::string>("青云子的小白"));
    EXPECT_EQ(child->getName(), std::optional<std::string>("青云子的灵儿"));

    // The client's own companion move, as its walking legs send it.
    MoveCC::instance().babyMove(petHandle, 1000, 800, 1100, 820);
    // The test polls the server's own record of the place, so it shows that the walk arrived and
    // was accepted for this role's pet.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return server->world().companionPlace(roleId, static_cast<std::uint64_t>(petHandle)) ==
               devserver::MapPoint{1100, 820};
    }));
    EXPECT_FALSE(log.contains("Error Begin")) << log.text();
}

}  // namespace
}  // namespace devservertest
