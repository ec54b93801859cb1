// The scene state: what entering sends and opens, in which order; what
// leaving resets and closes, in which order; entering again; the desktop keys
// and the mouse. The client's socket is connected to a loopback game-server
// peer, so every request is read where the server would read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/ui/XLogicScene.h"
#include "common/utils/WallClock.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/InstructionInit.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/protocol/CatalogueModule.h"
#include "gamecore/protocol/ProtocolFuncMap.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/model_fini/ModelFini.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "native/sdk/YRHelper.h"
#include "tests/state/StateTest.h"
#include "tests/support/LogLines.h"
#include "tests/support/SceneMaps.h"
#include "tests/support/Settings.h"

namespace {

using statetest::Body;
using statetest::SentFrame;

// A frame the probe window sends when it is built: where "mainWin" opened
// among the requests.
constexpr int kOpenedMarkSys = 250;

// What the probe window saw when the window manager destroyed it.
struct DestroySeen {
    bool destroyed = false;
    bool heroAlive = false;
    bool sceneStarted = false;
    bool socketConnected = false;
};

DestroySeen& destroySeen() {
    static DestroySeen seen;
    return seen;
}

// The main HUD, marking on the wire the moment it opens and noting what still
// stood when it went.
class ProbeMainWin : public MainPanel {
public:
    ProbeMainWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
        : MainPanel(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
        if (auto mark = NetManager::instance().get_NetPacket(kOpenedMarkSys, 1)) {
            NetManager::instance().send_packet(*mark);
        }
    }
    void destroy() override {
        auto& seen = destroySeen();
        seen.destroyed = true;
        seen.heroAlive = EntityManager::instance().get_player_avatar() != nullptr;
        seen.sceneStarted = SceneManager::instance().isInitialised();
        auto* socket = NetManager::instance().get_socket();
        seen.socketConnected = socket != nullptr && socket->connected();
        MainPanel::destroy();
    }
};

// A frame the platform SDK sends when it hears that the resources are
// loaded: where the report came among the requests.
constexpr int kResourcesMarkSys = 252;

class MarkingSdk : public native::PlatformSdk {
public:
    void call(const std::string& operation, const std::string& /*arguments*/) override {
        if (operation != "YR_Load_Resource") return;
        if (auto mark = NetManager::instance().get_NetPacket(kResourcesMarkSys, 1)) {
            NetManager::instance().send_packet(*mark);
        }
    }
};

// Request rows for systems whose catalogue module is not in this build; a
// loaded module is left as it is.
void installMissingRequestRows() {
    using namespace wire;
    const std::vector<std::pair<int, std::vector<int>>> empty = {
        {7, {4, 8}}, {8, {2}}, {23, {1}}, {163, {1}},
    };
    for (const auto& [sys, subs] : empty) {
        if (protocol_func_map_client.hasSystem(static_cast<std::uint8_t>(sys))) continue;
        CatalogueModule m(static_cast<std::uint8_t>(sys));
        for (int sub : subs) m.enc(sub);
        m.install();
    }
    if (!protocol_func_map_client.hasSystem(140)) {
        CatalogueModule m(140);
        m.enc(1, {U16});  // artifact id
        m.enc(12);
        m.install();
    }
}

std::vector<std::pair<int, int>> ids(const std::vector<SentFrame>& frames) {
    std::vector<std::pair<int, int>> out;
    for (const auto& f : frames) out.emplace_back(f.sys, f.sub);
    return out;
}

[[maybe_unused]] std::vector<std::uint8_t> chat(std::uint8_t channel, const std::string& text) {
    return Body().u8(channel).u8(0).str(text);
}

class SceneStateTest : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        installMissingRequestRows();
        SceneState::instance().reset();
        destroySeen() = {};
        // The settings model exists once the handlers are registered.
        SettingModel::instance();
        bootToLogin();
        capture->clearSent();
    }
    void TearDown() override {
        SceneState::instance().reset();
        SceneManager::instance().fini(false);
        WholeModel::instance().fini();
        SceneManager::instance().setGameSpeed(1.0f);
        StateTest::TearDown();
    }

    static void createHero() { EntityManager::instance().create_player_avatar(0x7000000000000123LL); }
    void press(engine::KeyCode key) { backend.input().keyPressed(key); }
    void release(engine::KeyCode key) { backend.input().keyReleased(key); }
    static Joystick* joystick() {
        return MainPanel::findJoystick();
    }
};

TEST_F(SceneStateTest, EnterSendsTheFirstRequestsInTheirOrderBeforeTheMainHudOpens) {
    ui().registerWindow<ProbeMainWin>(MainPanel::kWindowName, MainPanel::kLayout, WINDOW_TYPE::MAIN);
    states().setState(SceneState::instance());

    const auto sent = capture->sent();
    const std::vector<std::pair<int, int>> expected = {
        {0, 2},               // the first heartbeat
        {6, 1},               // quests
        {146, 1},             // daily quests
        {8, 2},               // bag
        {23, 1},              // warehouse
        {7, 4},               // worn equipment
        {7, 8},               // strengthen data
        {10, 101},            // sect buildings
        {48, 5},              // tower
        {20, 16},             // treasure dungeon
        {140, 1},             // artifact 1 of the table
        {140, 1},             // artifact 2
        {26, 157},            // gloves
        {20, 10},             // "mainWin" is built: the chat strip's model,
        {172, 125},           // the advancement dungeons,
        {41, 1},              // the activities,
        {7, 45},              // the dragon souls
        {kOpenedMarkSys, 1},  // "mainWin" opens
        {163, 1},             // fashion
        {140, 12},            // divine ruins
    };
    EXPECT_EQ(ids(sent), expected);
    ASSERT_EQ(sent.size(), expected.size());
    EXPECT_EQ(sent[10].body, (std::vector<std::uint8_t>{1, 0})) << "artifact 1, in table order";
    EXPECT_EQ(sent[11].body, (std::vector<std::uint8_t>{2, 0})) << "then artifact 2";

    // What the entry leaves running.
    EXPECT_NE(ui().find_window(MainPanel::kWindowName), nullptr);
    EXPECT_TRUE(MainPanel::isOpen());
    EXPECT_TRUE(WholeModel::instance().isChecking()) << "the latency check";
    EXPECT_TRUE(GameSceneModel::instance().isGameTickRunning());
    EXPECT_TRUE(EntityManager::instance().isInitialised());
    EXPECT_TRUE(InstructionInit::isLoaded());
    EXPECT_TRUE(SceneState::instance().hasDesktopListeners());
    auto logic = XLogicScene::getInstance();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(SceneManager::instance().getSceneRoot()->getParent(), logic->getSceneLayer())
        << "the scene's layers hang in the logic scene";
}

// On a phone the platform hears that the resources are loaded once the first
// data requests are out, before the main HUD opens.
TEST_F(SceneStateTest, OnAPhoneThePlatformHearsTheResourcesAreLoadedAfterTheFirstRequestsAndBeforeTheHud) {
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    native::YRHelper::installSdk(std::make_shared<MarkingSdk>());
    ui().registerWindow<ProbeMainWin>(MainPanel::kWindowName, MainPanel::kLayout, WINDOW_TYPE::MAIN);
    states().setState(SceneState::instance());

    const auto sent = ids(capture->sent());
    const auto at = [&sent](std::pair<int, int> id) { return std::find(sent.begin(), sent.end(), id) - sent.begin(); };
    ASSERT_EQ(std::count(sent.begin(), sent.end(), std::pair{kResourcesMarkSys, 1}), 1) << "reported once";
    const auto report = at({kResourcesMarkSys, 1});
    EXPECT_GT(report, at({26, 157})) << "after the last of the first requests (the gloves)";
    EXPECT_LT(report, at({20, 10})) << "before the HUD is built (its chat strip's first request)";
    EXPECT_LT(report, at({kOpenedMarkSys, 1})) << "before the HUD opens";
}

TEST_F(SceneStateTest, LeaveResetsInItsOrderAndTheSettingsSaveReachesTheServer) {
    ui().registerWindow<ProbeMainWin>(MainPanel::kWindowName, MainPanel::kLayout, WINDOW_TYPE::MAIN);
    states().setState(SceneState::instance());
    createHero();
    press(engine::KeyCode::W);  // a movement key held while leaving
    ASSERT_TRUE(SceneState::instance().isKeyMoving());
    // The character's settings as the server gave them.
    testsupport::storeSetting(SettingModel::SELECT_TARGET, 1);
    capture->clearSent();
    Log::setPrintToRelease();
    log->clear();

    states().setState(loginState::instance());

    // The windows went first, while the hero, the scene and the connection still stood.
    const DestroySeen seen = destroySeen();
    EXPECT_TRUE(seen.destroyed);
    EXPECT_TRUE(seen.heroAlive);
    EXPECT_TRUE(seen.sceneStarted);
    EXPECT_TRUE(seen.socketConnected);
    // The model reset ran, and its settings save went out before the session's scene part closed the socket.
    ASSERT_TRUE(log->contains(ModelFini::kMarker)) << log->text();
    ASSERT_TRUE(capture->peer.waitForClientGone());
    EXPECT_FALSE(NetManager::instance().get_socket()->connected());
    std::vector<std::vector<std::uint8_t>> saves;
    for (const auto& r : capture->peer.received()) {
        if (r.frame.systemId == 129 && r.frame.subId == 2) saves.push_back(r.frame.body);
    }
    ASSERT_EQ(saves.size(), 1u);
    Body table;
    table.i32(SettingModel::kKeyCount);
    for (const auto& [key, value] : SettingModel::defaults()) table.i32(key).i32(value);
    EXPECT_EQ(saves[0], std::vector<std::uint8_t>(table)) << "the whole table, keys in order";
    SettingModel::instance().reset();
    EXPECT_TRUE(NetManager::instance().getReconnectState()) << "reconnecting allowed again";
    // The log keeps the order of the steps.
    const std::string& text = log->text();
    const auto leaveLine = text.find("SceneState:leave loginState");
    const auto resetLine = text.find(ModelFini::kMarker);
    ASSERT_NE(leaveLine, std::string::npos);
    ASSERT_NE(resetLine, std::string::npos);
    EXPECT_LT(leaveLine, resetLine);

    // Everything of the scene is gone.
    EXPECT_EQ(EntityManager::instance().get_player_avatar(), nullptr);
    EXPECT_FALSE(SceneManager::instance().isInitialised());
    EXPECT_FALSE(MainPanel::isOpen());
    EXPECT_FALSE(WholeModel::instance().isChecking());
    EXPECT_FALSE(SceneState::instance().hasDesktopListeners());
    EXPECT_FALSE(SceneState::instance().isKeyMoving()) << "the held key stops walking";
    EXPECT_EQ(SceneState::instance().currentKeyDir(), SceneState::NONE);
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder(), (std::vector<std::string>{winnames::loginWin}));
}

TEST_F(SceneStateTest, QuittingRunsTheWholeLeaveButKeepsTheSceneAndLeavesTheEntitiesToTheQuitState) {
    states().setState(SceneState::instance());
    createHero();
    log->clear();
    event(engine::AppEvent::Exit);
    EXPECT_EQ(states().getState(), nullptr);
    EXPECT_TRUE(EntityManager::instance().isInitialised()) << "the leave keeps the entity layer when quitting";
    EXPECT_EQ(EntityManager::instance().entityCount(), 0u) << "the quit state removes the entities";
    EXPECT_TRUE(SceneManager::instance().isInitialised());
    EXPECT_TRUE(ui().getCurAllActiveWinNameByOrder().empty());
    EXPECT_FALSE(SceneState::instance().hasDesktopListeners());
    EXPECT_TRUE(log->contains(ModelFini::kMarker)) << log->text();
}

// A guide id no table uses.
constexpr int kMarkedGuide = 9999;

TEST_F(SceneStateTest, EnteringAgainAfterLeavingRegistersNothingTwice) {
    for (int i = 0; i < 3; ++i) {
        states().setState(SceneState::instance());
        // The guide's start forgets the played marks: one made after the first entry must stay.
        if (i == 0) Instruction::instance().setInstructionPlayed(kMarkedGuide, true);
        states().setState(loginState::instance());
    }
    capture->reconnect();  // each leave closed the connection; the login road opens a new one
    states().setState(SceneState::instance());
    capture->clearSent();
    Log::setPrintToRelease();
    log->clear();

    press(engine::KeyCode::F3);
    backend.input().mouseDown({100, 100}, engine::MouseButton::Left);
    backend.input().mouseUp({100, 100}, engine::MouseButton::Left);
    Log::silencePrint();
    EXPECT_EQ(capture->sentOf(139, 1).size(), 1u) << "one set of key listeners";
    EXPECT_EQ(testsupport::occurrences(log->text(), "当前地图坐标"), 1u) << "one mouse listener";
    const auto open = ui().getCurAllActiveWinNameByOrder();
    EXPECT_EQ(std::count(open.begin(), open.end(), MainPanel::kWindowName), 1);
    EXPECT_EQ(Instruction::instance().isInstructionPlayed(kMarkedGuide), true) << "the guide starts once per run";
    Instruction::instance().setInstructionPlayed(kMarkedGuide, false);
    press(engine::KeyCode::W);
    step(1, 0.1f);
    ASSERT_NE(joystick(), nullptr);
    ASSERT_NE(joystick()->getBg(), nullptr);
    EXPECT_FLOAT_EQ(joystick()->getBg()->getScale(), Joystick::kPressedScale) << "the key presses the new HUD's stick";
    release(engine::KeyCode::W);
    EXPECT_FLOAT_EQ(joystick()->getBg()->getScale(), 1.0f);
}

TEST_F(SceneStateTest, F3SetsTheSettingFlagWithBothFields) {
    states().setState(SceneState::instance());
    capture->clearSent();
    press(engine::KeyCode::F3);
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{139, 1, Body().u8(1).u8(1)}}))
        << "setting index 1, value 1: both unsigned bytes";
}

// GM commands are a developer facility: only the debug build sends them.
TEST_F(SceneStateTest, GMHotkeysSendTheirCommandsInTheDebugBuildOnly) {
    states().setState(SceneState::instance());
    auto hero = EntityManager::instance().create_player_avatar(0x7000000000000123LL);
    struct Case {
        engine::KeyCode key;
        const char* command;
    };
    const std::vector<Case> cases = {
        {engine::KeyCode::F1, "@acceptrole 26"},
        {engine::KeyCode::F2, "@finishmainquest"},
        {engine::KeyCode::F11, "@level 42"},
        {engine::KeyCode::F12, "@printOtherPos"},
    };
    hero->setLevel(41);
    Log::setPrintToRelease();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        capture->clearSent();
        log->clear();
        press(c.key);
#ifndef NDEBUG
        EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{9, 1, chat(7, c.command)}}));
#else
        EXPECT_TRUE(capture->sent().empty());
#endif
    }
    // F12 dumps the node counts in both builds.
    EXPECT_TRUE(log->contains("entityNodes childrenCount 1")) << log->text();
    EXPECT_TRUE(log->contains("sceneEffectNodes childrenCount 0"));
    EXPECT_TRUE(log->contains("uiRoot childrenCount"));
    EXPECT_TRUE(log->contains("handle = " + std::to_string(0x7000000000000123LL)));

    // Without a hero F11 sends nothing; "KEY_1" has no key.
    EntityManager::instance().fini(false);
    capture->clearSent();
    press(engine::KeyCode::F11);
    press(engine::KeyCode::Digit1);
    EXPECT_TRUE(capture->sent().empty());
}

TEST_F(SceneStateTest, MovementKeysPressTheJoystickWhileHeld) {
    states().setState(SceneState::instance());
    auto& state = SceneState::instance();
    Joystick* stick = joystick();
    ASSERT_NE(stick, nullptr);
    ASSERT_NE(stick->getBg(), nullptr);
    const auto pad = stick->getBg();
    const auto marker = pad->seekWidgetByName("direction");
    ASSERT_NE(marker, nullptr);

    // The key's point lies 80 above the pad's centre: the marker's full travel.
    press(engine::KeyCode::W);
    EXPECT_EQ(state.currentKeyDir(), SceneState::TOP);
    EXPECT_FLOAT_EQ(pad->getScale(), Joystick::kPressedScale);
    EXPECT_EQ(pad->getPosition(), stick->getRestPosition());
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->getPosition(), stick->getBgCenter() + engine::Vec2(0, 80));
    // LEFT lies 85 left of the centre; the marker stops at 80.
    press(engine::KeyCode::A);
    EXPECT_EQ(state.currentKeyDir(), SceneState::LEFT) << "a press replaces the direction";
    EXPECT_EQ(marker->getPosition(), stick->getBgCenter() + engine::Vec2(-80, 0));
    release(engine::KeyCode::W);
    EXPECT_EQ(state.currentKeyDir(), SceneState::LEFT) << "releasing a key that is not current changes nothing";
    EXPECT_FLOAT_EQ(pad->getScale(), Joystick::kPressedScale);
    step(3, 0.1f);
    EXPECT_TRUE(state.isKeyMoving()) << "the stick is pressed again every 0.1 s";
    EXPECT_EQ(marker->getPosition(), stick->getBgCenter() + engine::Vec2(-80, 0));

    release(engine::KeyCode::A);
    EXPECT_FLOAT_EQ(pad->getScale(), 1.0f);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(state.currentKeyDir(), SceneState::NONE);
    EXPECT_FALSE(state.isKeyMoving());
    EXPECT_FALSE(stick->onPlayerIdle()) << "keys hold no finger on the pad";

    // Without the HUD the keys do nothing.
    ui().hide_window(MainPanel::kWindowName);
    press(engine::KeyCode::D);
    EXPECT_EQ(state.currentKeyDir(), SceneState::NONE);
    EXPECT_FALSE(state.isKeyMoving());
}

TEST_F(SceneStateTest, GameSpeedKeysStepByATenthBetweenATenthAndOne) {
    states().setState(SceneState::instance());
    auto& scene = SceneManager::instance();
    press(engine::KeyCode::F8);
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 1.0f) << "not above 1";
    for (int i = 0; i < 9; ++i) press(engine::KeyCode::F7);
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 0.1f) << "nine steps from 1";
    press(engine::KeyCode::F7);
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 0.1f) << "not below 0.1";
    press(engine::KeyCode::F8);
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 0.2f);
    press(engine::KeyCode::F10);
    EXPECT_TRUE(scene.isTileShown());
    press(engine::KeyCode::F10);
    EXPECT_FALSE(scene.isTileShown());
}

TEST_F(SceneStateTest, AClickLogsTheMapPointAndTileUnderTheCursor) {
    states().setState(SceneState::instance());
    auto& scene = SceneManager::instance();
    testsupport::showMap(testsupport::plainMap(20, 15));  // 640 x 480
    scene.getSceneRoot()->setPosition(-200, -100);        // the camera has moved right and up
    Log::setPrintToRelease();
    // The hero fights by itself: the mouse is a touch that restarts its unattended time.
    auto hero = EntityManager::instance().create_player_avatar(0x7000000000000123LL);
    ASSERT_NE(hero, nullptr);
    hero->startAutoFight();
    double now = 5000.0;
    WallClock::setSource([&now] { return now; });
    now = 6000.0;
    backend.input().mouseDown({100, 400}, engine::MouseButton::Left);
    // Scene point (300, 500): map (300, -20), tile (9, -1).
    EXPECT_TRUE(log->contains("当前地图坐标 300 -20 9 -1")) << log->text();
    EXPECT_EQ(hero->aiSwitch().getBeginAutoFight(), 6000.0) << "the touch is recorded";
    WallClock::setSource(nullptr);
    hero->endAutoFight();
}

TEST_F(SceneStateTest, OnAPhoneTheSceneHasNoDesktopInput) {
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    states().setState(SceneState::instance());
    EXPECT_FALSE(SceneState::instance().hasDesktopListeners());
    capture->clearSent();
    press(engine::KeyCode::F3);
    EXPECT_TRUE(capture->sent().empty());
}

}  // namespace
