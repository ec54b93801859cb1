// A session of the development world as a player plays it, in a real window
// (the desktop backend drawing in software under Xvfb) with SDL's disk audio
// driver writing what the speakers would play into a file of the build
// folder: a newcomer enters the village, walks to the wolves, fights them,
// picks up the loot, opens the bag, the skills and the character window,
// enters the experience dungeon and leaves it. The client's log over the
// whole session names no missing picture, sheet, skeleton, layout, font or
// sound, and no picture is drawn as a placeholder; the written audio is not
// silent, and with the music and sound switches off it is. Skips without a
// display.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "application/Application.h"
#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "config/Config.h"
#include "config/ServerParms.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Log.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextField.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Action.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/net/HttpRequest.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/instruction/FullScreenPanel.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneDropModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/sound/AudioManager.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/loading/FeatureModules.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/CreateRole.h"
#include "gamecore/systems/login/view/EnterWin.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/startgame/StartGameDialog.h"
#include "native/config/CCAppConfig.h"
#include "native/net/ClientSocketProxy.h"
#include "native/platform/Pollers.h"
#include "native/storage/DataDir.h"
#include "native/system/SystemHelpers.h"
#include "outside/UpdateManager.h"
#include "tests/native/TempDir.h"
#include "tests/support/DiskAudio.h"
#include "tests/support/Display.h"
#include "tests/support/Pump.h"
#include "tests/support/SelfOpened.h"
#include "tests/support/Tap.h"
#include "tests/support/WholeClientReset.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevServer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A bound on each step's wait, not a time goal: a sanitized client on a
// machine that builds beside the tests loads the village in well over 30 s.
constexpr auto kWaitLimit = std::chrono::seconds(90);
// The loudest sample, of 32767, of what counts as heard.
constexpr int kHeard = 1000;
// Longer than the mixer's buffers: what they held when a sound stopped has
// been written once this has passed.
constexpr auto kMixerDrain = std::chrono::milliseconds(400);

class PlayThrough : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::hasDisplay()) RPG_SKIP_WITHOUT_SCREEN() << "no display; scripts/test provides Xvfb";
        testsupport::useSoftwareDisplay();
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // One file per test: ctest runs the tests of a program side by side.
        audioFile = testsupport::DiskAudio::start(
            std::string("playthrough_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        native::setDataDir(dataDir.path().string());
        engine::Director::resetInstance();
        engine::resetRenderCaches();
        engine::ResourceFiles::setSearchPaths({"res"});
        engine::LayoutLoader::instance().purgeCache();
        engine::BackendConfig config;
        config.title = "play-through";
        config.resizable = false;
        if (!backend.open(config)) RPG_SKIP_WITHOUT_SCREEN() << "the display cannot be opened";
        opened = true;

        devserver::DevServerOptions options;
        options.httpPort = 0;
        options.gamePort = 0;
        server = std::make_unique<devserver::DevServer>(options);
        auto& app = native::CCAppConfig::sharedAppConfig();
        ASSERT_TRUE(app.loadFromText("{}"));
        ASSERT_TRUE(app.applyOverride("default_login_url=" + server->url("/login/")));
        ASSERT_TRUE(app.applyOverride("default_server_data_url=" + server->url("/login/getServerList")));
        ASSERT_TRUE(app.applyOverride("default_account_password=123456"));
        Config::load();
        resetAll();
        engine::setLogSink([this](engine::LogLevel, std::string_view text) { engineLines.emplace_back(text); });
        log = std::make_unique<native::ScopedLogCapture>();
        Log::setPrintToRelease();
        finishListener = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish,
                                                        [this](engine::EventCustom*) { ++sceneFinishes; });
    }

    void TearDown() override {
        if (!opened) return;
        finishListener.reset();
        log.reset();
        engine::setLogSink({});
        resetAll();
        server.reset();
        native::CCAppConfig::sharedAppConfig().clear();
        Config::load();
        engine::Director::resetInstance();
        engine::resetRenderCaches();
        backend.close();
        engine::ResourceFiles::setSearchPaths({});
        engine::LayoutLoader::instance().purgeCache();
        native::setDataDir("");
    }

    static void resetAll() {
        testsupport::resetWholeClient();
        // The scene manager of one session ends with it: the next one builds
        // its scene and listens for its entries again.
        SceneCamera::instance().fini();
        SceneManager::instance().fini(false);
        XGameScene::resetSharedScene();
        SettingModel::instance().reset();
        AudioManager::instance().reset();
    }

    static UIManager& ui() { return UIManager::instance(); }
    template <typename T>
    static std::shared_ptr<T> window(const char* name) {
        return std::dynamic_pointer_cast<T>(ui().find_window(name));
    }

    void frame() {
        native::pollAll();
        backend.runFrame(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    bool runUntil(const std::function<bool()>& done) {
        return testsupport::runFramesUntil([this] { frame(); }, done, kWaitLimit);
    }
    void key(engine::KeyCode code) {
        engine::EventKeyboard press(code, true);
        engine::Director::instance().getEventDispatcher().dispatchEvent(press);
        engine::EventKeyboard release(code, false);
        engine::Director::instance().getEventDispatcher().dispatchEvent(release);
    }

    // Start-up, the account entry, the recommended server, a new role and
    // the loading window, as a newcomer goes through them.
    void enterAsNewcomer(const std::string& account) {
        UpdateManager::instance().setFinishAtOnce(true);
        application::run();
        frame();
        auto enter = window<EnterWin>(EnterWin::kWindowName);
        ASSERT_NE(enter, nullptr);
        enter->accountField()->setString(account);
        testsupport::tap(*enter->seekWidgetByName<engine::ImageView>("Image_login"));
        enter.reset();
        ASSERT_TRUE(runUntil([] { return window<EnterWin>(EnterWin::kWindowName) == nullptr; }));
        ASSERT_TRUE(runUntil([] { return RoleModel::instance().serverCallback.value_or(false); }));
        auto login = window<LoginWin>(LoginWin::kWindowName);
        ASSERT_NE(login, nullptr);
        testsupport::tap(*login->seekWidgetByName<engine::Button>("button_Start"));
        login.reset();
        ASSERT_TRUE(runUntil([] { return window<CreateRole>(CreateRole::kWindowName) != nullptr; }));
        auto create = window<CreateRole>(CreateRole::kWindowName);
        frames(30);
        testsupport::tap(*create->seekWidgetByName<engine::Button>("btn_random"));
        testsupport::tap(*create->seekWidgetByName<engine::Button>("btn_create_role"));
        create.reset();
        ASSERT_TRUE(runUntil([this] { return LoadingWin::openWindow() == nullptr && sceneFinishes > 0; }));
        ASSERT_EQ(gameStateManager::instance().getStateId(), "SceneState");
    }

    // The start-game dialog greets the new role; a tap closes it once its
    // count-down allows. What else the first minutes bring up (the new
    // fashion's prompt, the welfare hall) is closed, as a player closes it.
    // The windows the client opens by itself come one at a time: those
    // before the greeting are closed by their close buttons first.
    void settleIn() {
        ASSERT_TRUE(testsupport::closeTheSelfOpenedBefore(StartGameDialog::kWindowName, [this] { frame(); }));
        ASSERT_NE(window<GUIWindow>("startGameDialog"), nullptr);
        frames(static_cast<int>((StartGameDialog::kCountdown - StartGameDialog::kClickBelow + 1) / kFrame) + 10);
        if (auto dialog = window<GUIWindow>("startGameDialog")) {
            testsupport::tap(*dialog->seekWidgetByName<engine::Widget>("Panel_1"));
        }
        ASSERT_TRUE(runUntil([] { return window<GUIWindow>("startGameDialog") == nullptr; }));
        frames(30);
        // The first settings answer opens the welfare hall on its offline page.
        ASSERT_TRUE(runUntil([] { return SettingModel::instance().getSettingInfo() != nullptr; }));
        ASSERT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));
        for (const auto& name : ui().getCurAllActiveWinNameByOrder()) {
            if (name != MainPanel::kWindowName) ui().closeWindow(name);
        }
        frames(10);
    }

    // Frames for a while of real time: the audio thread writes at the pace
    // of a sound card.
    // Runs frames for a span of real time (the mixer writes the disk audio in
    // real time), and at least as many frames as that span holds, so a loaded
    // machine's slow frames do not shorten the game's own time.
    void runFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        const int least = static_cast<int>(std::chrono::duration<double>(span).count() / kFrame);
        for (int n = 0; n < least || std::chrono::steady_clock::now() < end; ++n) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The dungeon's exit button, shown on the screen.
    static bool exitShown() {
        auto info = BattleInfoNode::find();
        auto exit = info ? info->seekWidgetByName<engine::Widget>("exitBtn") : nullptr;
        if (!exit || !exit->isRunning()) return false;
        for (const engine::Node* p = exit.get(); p; p = p->getParent()) {
            if (!p->isVisible()) return false;
        }
        return true;
    }

    // A guide's step on the screen (the first level-up's auto-fight step):
    // a tap in its hole, as the player follows it.
    void followGuide() {
        auto* mask = Instruction::instance().mask();
        if (!mask || !mask->hole()) return;
        const engine::Rect hole = mask->hole()->getWorldBoundingBox();
        const engine::Vec2 middle{hole.getMidX(), hole.getMidY()};
        backend.input().touchBegan(1, middle);
        backend.input().touchEnded(1, middle);
        frames(10);
    }

    // The experience dungeon, by the GM line, until its battle info shows
    // on the screen (it waits under the loading screen until the scene shows).
    void enterExperienceDungeon() {
        ChatModel::instance().sendGMChatInfo("@expfb");
        ASSERT_TRUE(runUntil([] { return SceneManager::instance().isFuben(); })) << "in the dungeon";
        ASSERT_TRUE(runUntil(exitShown)) << "with its battle info";
    }

    // Out of the dungeon by its exit button and the confirmation, until the
    // village's entry has finished. The hero fights on meanwhile: a level
    // reached from its kills starts a guide, which closes the windows (the
    // confirmation among them) and points at the auto-fight button; the
    // player follows it and taps the exit again.
    void leaveDungeon() {
        const int finishesBefore = sceneFinishes;
        const auto confirmation = [] { return window<GUIWindow>(winnames::skillResetTips); };
        for (int attempt = 0; attempt < 5; ++attempt) {
            int tick = 0;
            ASSERT_TRUE(runUntil([&] {
                if (++tick % 30 == 0) followGuide();
                return exitShown() && !Instruction::instance().mask();
            })) << "the exit shows";
            testsupport::tap(*BattleInfoNode::find()->seekWidgetByName<engine::Widget>("exitBtn"));
            if (!testsupport::runFramesUntil([this] { frame(); }, [&] { return confirmation() != nullptr; },
                                             std::chrono::seconds(5))) {
                continue;
            }
            frames(30);
            if (!confirmation()) continue;
            testsupport::tap(*confirmation()->seekWidgetByName<engine::Button>("Button_confirm"));
            if (runUntil([&] { return !SceneManager::instance().isFuben() && sceneFinishes > finishesBefore; })) return;
        }
        FAIL() << "back in the village";
    }

    // The frame on screen, written into playthrough/ of the build folder.
    void shot(const std::string& name) {
        const char* build = std::getenv("RPG_BUILD_DIR");
        const auto folder = std::filesystem::path(build ? build : "build/dev") / "playthrough";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(backend.saveScreenshot((folder / (name + ".png")).string())) << name;
    }

    // The lines of the session's log that name something missing.
    std::vector<std::string> missingLines() const {
        std::vector<std::string> lines = engineLines;
        const std::string& text = log->text();
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        std::vector<std::string> out;
        for (const auto& line : lines) {
            for (const char* mark : {"is missing", "there is no file", "drawn as a placeholder", "not loaded"}) {
                if (line.find(mark) != std::string::npos) {
                    out.push_back(line);
                    break;
                }
            }
        }
        return out;
    }

    engine::SdlBackend backend;
    bool opened = false;
    std::filesystem::path audioFile;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<native::ScopedLogCapture> log;
    std::vector<std::string> engineLines;
    EventListenerHandle finishListener;
    int sceneFinishes = 0;
    nativetest::TempDir dataDir;
};

TEST_F(PlayThrough, TheVillageTheWolvesTheWindowsAndTheDungeonMissNoArtOrSound) {
    enterAsNewcomer("player50");
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    ASSERT_NO_FATAL_FAILURE(settleIn());

    // A tap on the ground beside the first wolf walks the hero there.
    const devserver::Creature wolf = server->world().creatures().at(1);
    int tx = wolf.tileX, ty = wolf.tileY + 1;
    for (const auto& [dx, dy] : {std::pair{0, 1}, std::pair{0, -1}, std::pair{-1, 0}, std::pair{1, 0}}) {
        tx = wolf.tileX + dx;
        ty = wolf.tileY + dy;
        if (devserver::walkableTile(tx, ty)) break;
    }
    const engine::Vec2 wolfAt{static_cast<float>(tx * 32 + 16), static_cast<float>(ty * 32 + 16)};
    const auto heroMapPos = [&] {
        const engine::Vec2 at = hero->getPos().value_or(engine::Vec2{});
        return SceneManager::instance().GLPosToMapPos(at.x, at.y);
    };
    const auto near = [&](engine::Vec2 a, engine::Vec2 b, float d) { return std::abs(a.x - b.x) < d && std::abs(a.y - b.y) < d; };
    // The wolves may lie beyond the edge of the screen: each tap goes up to
    // 180 px from the hero towards them. The hero need not stand in the
    // middle of the screen (the camera stops at the map's edges), so the
    // step is measured from where the hero is drawn.
    for (int attempt = 0; attempt < 12 && !near(heroMapPos(), wolfAt, 64); ++attempt) {
        auto& scene = SceneManager::instance();
        const engine::Vec2 at = scene.mapPosToGLPos(wolfAt.x, wolfAt.y);
        engine::Vec2 screen = scene.world_pos_to_view_pos(at.x, at.y);
        const engine::Vec2 heroGl = hero->getPos().value_or(engine::Vec2{});
        const engine::Vec2 from = scene.world_pos_to_view_pos(heroGl.x, heroGl.y);
        const float far = std::hypot(screen.x - from.x, screen.y - from.y);
        if (far > 180.0f) screen = {from.x + (screen.x - from.x) * 180.0f / far, from.y + (screen.y - from.y) * 180.0f / far};
        // Clear of the HUD's corners and rows.
        screen.x = std::clamp(screen.x, 200.0f, 936.0f);
        screen.y = std::clamp(screen.y, 150.0f, 490.0f);
        backend.input().touchBegan(1, screen);
        backend.input().touchEnded(1, screen);
        frames(5);
        runUntil([&] { return hero->getActionManager().isIdle(); });
    }
    ASSERT_TRUE(near(heroMapPos(), wolfAt, 64)) << "the hero walks to the wolves";
    shot("wolves");

    // The combo (J) and the first skill (1) until a wolf falls and leaves its
    // loot, which the hero picks up.
    bool dropped = false;
    int tick = 0;
    ASSERT_TRUE(runUntil([&] {
        if (++tick % 20 == 0) key(tick % 100 == 0 ? engine::KeyCode::Digit1 : engine::KeyCode::J);
        dropped = dropped || SceneDropModel::instance().dropCount() > 0;
        return dropped;
    })) << "a wolf falls and leaves its loot";
    ASSERT_TRUE(runUntil([&] { return SceneDropModel::instance().dropCount() == 0; })) << "the loot is picked up";

    // The bag, the skills and the character window, each open a while.
    for (const char* name : {"bagWin", "skillWin", "roleWin"}) {
        if (std::string(name) == "bagWin") {
            ItemModel::instance().openBagWin();
        } else {
            ui().showWindow(name);
        }
        ASSERT_NE(ui().find_window(name), nullptr) << name;
        frames(40);
        shot(name);
        ui().closeWindow(name);
        frames(10);
    }

    // The experience dungeon; its exit button and the confirmation lead back.
    ASSERT_NO_FATAL_FAILURE(enterExperienceDungeon());
    frames(60);
    shot("dungeon");
    ASSERT_NO_FATAL_FAILURE(leaveDungeon());
    frames(60);

    // The music and the skills were heard.
    EXPECT_GT(testsupport::DiskAudio::loudest(audioFile), kHeard);
    for (const auto& line : missingLines()) ADD_FAILURE() << line;
}

// The switches of the settings window decide what is heard: with the
// music off the skills still sound, with both off neither a skill nor a scene
// entry is heard, and the music coming back on is heard again.
// A suite of its own: each suite of the run has a couple of minutes.
class PlayThroughSwitches : public PlayThrough {};

TEST_F(PlayThroughSwitches, TheMusicAndSoundSwitchesDecideWhatIsHeard) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("player50s"));
    ASSERT_NO_FATAL_FAILURE(settleIn());
    ASSERT_TRUE(runUntil([] { return SettingModel::instance().getSettingInfo() != nullptr; }))
        << "the settings kept on the server arrive";
    auto& settings = SettingModel::instance();
    const auto switches = [&](bool music, bool sound) {
        settings.setInfoByIndex(SettingModel::EXPERIENCE_SETTING_7, music ? 1 : 0);
        settings.setInfoByIndex(SettingModel::EXPERIENCE_SETTING_8, sound ? 1 : 0);
        settings.applyToGame();
        runFor(kMixerDrain);
    };
    // The combo key, a few times over a second and a half.
    const auto attack = [&] {
        for (int i = 0; i < 6; ++i) {
            key(engine::KeyCode::J);
            runFor(std::chrono::milliseconds(250));
        }
    };
    const auto& file = audioFile;
    using testsupport::DiskAudio;

    // Music off, sounds on: the music stops and the combo's cuts are heard.
    switches(false, true);
    auto mark = DiskAudio::written(file);
    runFor(std::chrono::milliseconds(300));
    EXPECT_EQ(DiskAudio::loudest(file, mark), 0) << "the music stops";
    // The combo's first step needs a target within its reach: the hero walks
    // up to the nearest wolf first, so the key is pressed until a cut is heard.
    mark = DiskAudio::written(file);
    bool heard = false;
    for (int i = 0; i < 40 && !heard; ++i) {
        key(engine::KeyCode::J);
        runFor(std::chrono::milliseconds(250));
        heard = DiskAudio::loudest(file, mark) > kHeard;
    }
    EXPECT_TRUE(heard) << "the combo's cuts are heard";

    // Both off: neither the combo nor the dungeon's entry is heard.
    switches(false, false);
    mark = DiskAudio::written(file);
    attack();
    ASSERT_NO_FATAL_FAILURE(enterExperienceDungeon());
    runFor(std::chrono::milliseconds(500));
    EXPECT_EQ(DiskAudio::loudest(file, mark), 0) << "silence with both switches off";

    // The music back on, the sounds still off: the village's track is heard
    // after the way back.
    switches(true, false);
    ASSERT_NO_FATAL_FAILURE(leaveDungeon());
    mark = DiskAudio::written(file);
    runFor(std::chrono::milliseconds(500));
    EXPECT_GT(DiskAudio::loudest(file, mark), kHeard) << "the village's music is heard";

    for (const auto& line : missingLines()) ADD_FAILURE() << line;
}

}  // namespace
