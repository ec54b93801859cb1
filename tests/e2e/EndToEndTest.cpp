// The client from its start to the game scene, headless, against the
// development server in this process on free ports: the real state machine
// and the real windows, frames driven by the test, the client's
// configuration pointed at the server. A newcomer types an account into the
// account entry window, takes the server chosen for it, creates a role with
// a random name, watches the loading window reach 100 % and arrives in the
// scene state, with no error in the log. A second run in the same process
// signs in with the saved name and enters with the role it now has.
#include <gtest/gtest.h>

#include <algorithm>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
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
#include "common/utils/Value.h"
#include "config/Config.h"
#include "config/ServerParms.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/FullScreenPanel.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/model/GameModel.h"
#include "common/helpers/EngineUIHelper.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/dailyrecharge/model/DailyRechargeModel.h"
#include "gamecore/systems/dailyrecharge/view/DailyRechargeWin.h"
#include "gamecore/systems/recharge/view/RechargeWin.h"
#include "engine/ui/LoadingBar.h"
#include "gamecore/systems/dailyactivity/model/DailyPagesModel.h"
#include "gamecore/systems/dailyactivity/view/DailyActivityWin.h"
#include "gamecore/systems/dailyactivity/view/DailyTierPages.h"
#include "outside/YunYingModel.h"
#include "outside/yunyingtimemodel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "gamecore/systems/common/ui/EquipDialog.h"
#include "gamecore/systems/poem/PoemWin.h"
#include "gamecore/systems/startgame/StartGameDialog.h"
#include "gamecore/net/HttpRequest.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/loading/FeatureModules.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/CreateRole.h"
#include "gamecore/systems/login/view/EnterWin.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/main/view/HudFightModes.h"
#include "gamecore/systems/main/view/HudSkillButtons.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbTowerWin.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Tap.h"
#include "gamecore/systems/fuben/view/FubenWin.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/main/view/SkillOpenWin.h"
#include "gamecore/systems/model_fini/ModelFini.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/FuhuoTips.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/role/view/equip_Layer.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/setting/view/SettingWin.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/view/NpcDialog.h"
#include "gamecore/systems/task/view/TalkDialogNpc.h"
#include "gamecore/systems/task/view/TaskMiniWin.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "native/config/CCAppConfig.h"
#include "native/net/ClientSocketProxy.h"
#include "native/platform/Pollers.h"
#include "native/storage/CredentialStore.h"
#include "native/storage/DataDir.h"
#include "native/storage/Preferences.h"
#include "native/system/SystemHelpers.h"
#include "outside/UpdateManager.h"
#include "tests/native/TempDir.h"
#include "tests/support/FloatingTips.h"
#include "tests/support/GameServerPeer.h"
#include "tests/support/HudButtons.h"
#include "tests/support/Pump.h"
#include "tests/support/SelfOpened.h"
#include "tests/support/Tap.h"
#include "tests/support/TipReader.h"
#include "tests/support/Walks.h"
#include "tests/support/WholeClientReset.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevServer.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "tools/devserver/DevQuests.h"
#include "tools/devserver/DevScenes.h"
#include "outside/RichTextHelper.h"
#include "gamecore/systems/systemopen/SystemOpenDialog.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/actor/ActorTouch.h"
#include "gamecore/systems/task/view/TaskBranchWin.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Set for a client process a test starts: where its server and data are.
constexpr const char* kLoginUrlVariable = "RPG_E2E_LOGIN_URL";
constexpr const char* kServerDataUrlVariable = "RPG_E2E_SERVER_DATA_URL";
constexpr const char* kDataDirVariable = "RPG_E2E_DATA_DIR";
constexpr auto kWaitLimit = std::chrono::seconds(20);
// The loading window climbs by frames (the modules four a frame, then the bar
// a little faster each frame): a few hundred frames, which a loaded machine
// draws slowly.
constexpr auto kLoadingLimit = std::chrono::seconds(60);

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The credential store of the test's data directory, never a desktop keyring.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        engine::Director::resetInstance();
        ASSERT_TRUE(backend.open());
        engine::ResourceFiles::setSearchPaths({"res"});
        // A client process that a test started for itself plays against that
        // test's server and keeps its preferences in that test's data directory.
        if (const char* login = std::getenv(kLoginUrlVariable)) {
            const char* serverData = std::getenv(kServerDataUrlVariable);
            const char* data = std::getenv(kDataDirVariable);
            ASSERT_NE(serverData, nullptr);
            ASSERT_NE(data, nullptr);
            native::setDataDir(data);
            pointClientAt(login, serverData);
        } else {
            native::setDataDir(dataDir_.path().string());
            devserver::DevServerOptions options;
            options.httpPort = 0;
            options.gamePort = 0;
            server = std::make_unique<devserver::DevServer>(options);
            pointClientAt(server->url("/login/"), server->url("/login/getServerList"));
        }
        resetAll();
        engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) engineErrors.emplace_back(text);
        });
        log = std::make_unique<native::ScopedLogCapture>();
        finishListener = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish,
                                                        [this](engine::EventCustom*) { ++sceneFinishes; });
    }

    void TearDown() override {
        finishListener.reset();
        log.reset();
        engine::setLogSink({});
        resetAll();
        server.reset();
        native::CCAppConfig::sharedAppConfig().clear();
        Config::load();
        engine::ResourceFiles::setSearchPaths({});
        native::setDataDir("");
        backend.close();
        engine::Director::resetInstance();
        engine::resetRenderCaches();
    }

    // The application configuration of a development run: the login and
    // server-data addresses of the development server and its account password.
    static void pointClientAt(const std::string& loginUrl, const std::string& serverDataUrl) {
        auto& config = native::CCAppConfig::sharedAppConfig();
        ASSERT_TRUE(config.loadFromText("{}"));
        ASSERT_TRUE(config.applyOverride("default_login_url=" + loginUrl));
        ASSERT_TRUE(config.applyOverride("default_server_data_url=" + serverDataUrl));
        ASSERT_TRUE(config.applyOverride("default_account_password=123456"));
        Config::load();
    }

    // What a run of the process starts from, with the models of an earlier run gone.
    static void resetAll() {
        testsupport::resetWholeClient();
        Log::silencePrint();
    }

    static UIManager& ui() { return UIManager::instance(); }
    static std::string stateId() { return gameStateManager::instance().getStateId(); }

    // One frame: the native services' events, then the director's frame.
    void frame() {
        native::pollAll();
        backend.step(1, kFrame);
    }
    // Frames until the condition holds; the development server answers on
    // its own threads, so each frame gives it a little real time.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kWaitLimit) {
        return testsupport::runFramesUntil([this] { frame(); }, done, limit);
    }

    template <typename T>
    static std::shared_ptr<T> window(const char* name) {
        return std::dynamic_pointer_cast<T>(ui().find_window(name));
    }

    // A tap in the middle of the widget, as a finger would give it.
    void tap(engine::Widget& widget) {
        const engine::Size size = widget.getContentSize();
        const engine::Vec2 at = widget.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
    }
    template <typename T>
    void tap(GUIWindow& window, const char* name) {
        auto widget = window.seekWidgetByName<T>(name);
        ASSERT_NE(widget, nullptr) << name;
        tap(*widget);
    }

    // The lines of the log that report an error.
    std::vector<std::string> errorLines() const {
        std::vector<std::string> out = engineErrors;
        const std::string& text = log->text();
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            if (line.find("[ERROR]") != std::string::npos || line.find("Error Begin") != std::string::npos) {
                out.push_back(line);
            }
            start = end + 1;
        }
        return out;
    }

    // What the HUD shows of the hero, as one line: level, HP, most HP,
    // ingots and the skill slots shown.
    static std::string hudFigures() {
        auto hud = MainPanel::find();
        if (!hud) return "no HUD";
        const auto text = [&](const char* name) {
            auto label = hud->seekWidgetByName<engine::Text>(name);
            return label ? label->getString() : std::string("(none)");
        };
        int slots = 0;
        for (int slot = 1; slot <= MainPanel::SKILL_NUM; ++slot) {
            auto button = hud->seekWidgetByName("ButtonSkill" + std::to_string(slot));
            if (button && button->isVisible()) ++slots;
        }
        return "level " + text("userLevel") + ", HP " + text("bloodCurNum") + "/" + text("bloodTotalNum") +
               ", ingots " + text("YuanbaoNum") + ", " + std::to_string(slots) + " skill slots";
    }
    // A newcomer at level 60 with 4321 more ingots, and what the HUD shows of
    // him then, checked against the hero.
    std::string aLevel60Hero(const std::string& account);
    // The experience dungeon's window opened as its link opens it, with the
    // day's entries, and its enter button tapped through the hit test, until
    // the hero stands in the dungeon and the loading is over.
    void enterTheExperienceDungeonByItsWindow();

    // A new account's first role, in the game.
    void enterAsNewcomer(const std::string& account);
    // The quest tracker's row of the quest, and its text; none while it lists
    // no such quest.
    static std::shared_ptr<engine::Layout> trackerRow(int taskId) {
        auto hud = MainPanel::find();
        auto* tracker = hud ? hud->taskPanel().questList() : nullptr;
        if (!tracker) return nullptr;
        for (const auto& row : tracker->rows()) {
            if (row.taskId == taskId) return row.view;
        }
        return nullptr;
    }
    static std::string trackerText(int taskId) {
        auto hud = MainPanel::find();
        auto* tracker = hud ? hud->taskPanel().questList() : nullptr;
        if (!tracker) return {};
        for (const auto& row : tracker->rows()) {
            if (row.taskId == taskId) return row.markup;
        }
        return {};
    }
    // The NPC's talk lines, each passed by a tap ("点击继续"), until his quest
    // dialog opens; true then.
    bool talkThroughToTheQuestDialog() {
        const engine::Size screen = engine::Director::instance().getVisibleSize();
        const engine::Vec2 at{screen.width * 0.55f, 60.0f};
        return runUntil([&] {
            if (window<NpcDialog>(NpcDialog::kWindowName)) return true;
            if (ui().find_window("talkDialogNpc")) {
                for (int i = 0; i < 20; ++i) frame();
                backend.input().touchBegan(1, at);
                frame();
                backend.input().touchEnded(1, at);
            }
            return false;
        });
    }
    // A new role's welcome card (when this run greets it) comes and goes;
    // the windows the client opened by itself before and after it are closed
    // by their close buttons, as a player closes them.
    void waitForTheWelcomeCard() {
        for (int i = 0; i < 600; ++i) {
            frame();
            if (SelfOpenQueue::showing()) {
                ASSERT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));
            }
        }
        ASSERT_TRUE(runUntil([] { return ui().find_window("startGameDialog") == nullptr; }));
        closeTheWelfareHall();
        ASSERT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));
    }
    // Once offline hang-up is open the welfare hall opens on its offline page
    // at the first settings answer of every entry; a player closes it by its X.
    void closeTheWelfareHall() {
        ASSERT_TRUE(runUntil([] { return SettingModel::instance().getSettingInfo() != nullptr; }))
            << "the first settings answer, which opens the hall";
        auto hall = ui().find_window("fuliWin");
        if (!hall) return;
        tap<engine::Widget>(*hall, "Button_break");
        ASSERT_TRUE(runUntil([] { return ui().find_window("fuliWin") == nullptr; })) << "the welfare hall closes";
    }

    // Start-up to the login screen (the update finishes at once).
    void boot() {
        UpdateManager::instance().setFinishAtOnce(true);
        application::run();
        ASSERT_EQ(stateId(), "loginState");
        ASSERT_NE(window<LoginWin>(LoginWin::kWindowName), nullptr);
    }

    // From the login window's start button to the scene state, through the
    // loading window; the highest percent the loading window showed.
    float startAndWatchTheLoading(bool expectCreation) {
        auto login = window<LoginWin>(LoginWin::kWindowName);
        EXPECT_NE(login, nullptr);
        if (!login) return 0;
        EXPECT_TRUE(runUntil([] { return RoleModel::instance().serverCallback.value_or(false); }));
        tap<engine::Button>(*login, "button_Start");
        login.reset();
        if (expectCreation) {
            EXPECT_TRUE(runUntil([] { return window<CreateRole>(CreateRole::kWindowName) != nullptr; }))
                << "no role creation window";
            auto create = window<CreateRole>(CreateRole::kWindowName);
            if (!create) return 0;
            tap<engine::Button>(*create, "btn_random");
            createdName = create->nameField()->getString();
            EXPECT_FALSE(createdName.empty()) << "a random name";
            tap<engine::Button>(*create, "btn_create_role");
        }
        EXPECT_TRUE(runUntil([] { return LoadingWin::openWindow() != nullptr; })) << "no loading window";
        float highest = 0;
        bool sawModulesLoading = false;
        EXPECT_TRUE(runUntil([&] {
            if (auto loading = LoadingWin::openWindow()) {
                highest = std::max(highest, loading->currentPercent());
                if (loading->currentPercent() > 0 && loading->currentPercent() < 20) sawModulesLoading = true;
            }
            return LoadingWin::openWindow() == nullptr && sceneFinishes > 0;
        }, kLoadingLimit)) << "the loading window did not finish";
        if (expectCreation) {
            EXPECT_TRUE(sawModulesLoading) << "the feature modules load over several frames";
        }
        return highest;
    }

    engine::HeadlessBackend backend;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<native::ScopedLogCapture> log;
    // The floating tips shown since the fixture began.
    testsupport::FloatingTipWatch tips;
    std::vector<std::string> engineErrors;
    EventListenerHandle finishListener;
    int sceneFinishes = 0;
    std::string createdName;

protected:
    nativetest::TempDir dataDir_;
};

TEST_F(EndToEnd, ANewcomerSignsInCreatesARoleAndEntersTheGame) {
    boot();
    frame();  // the login start, 0.01 s after the login window
    auto enter = window<EnterWin>(EnterWin::kWindowName);
    ASSERT_NE(enter, nullptr) << "no saved account: the account entry opens";
    enter->accountField()->setString("newcomer01");
    tap<engine::ImageView>(*enter, "Image_login");
    enter.reset();

    // The server list arrives: the account entry closes and the recommended
    // server is chosen for the player.
    ASSERT_TRUE(runUntil([] { return window<EnterWin>(EnterWin::kWindowName) == nullptr; }));
    auto login = window<LoginWin>(LoginWin::kWindowName);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->server(), "2");
    EXPECT_TRUE(login->isEnter());
    login.reset();

    const float highest = startAndWatchTheLoading(true);
    EXPECT_FLOAT_EQ(highest, 100.0f);
    EXPECT_EQ(stateId(), "SceneState");
    EXPECT_EQ(sceneFinishes, 1);
    EXPECT_TRUE(PacketRegister::hasRegistered());
    EXPECT_FALSE(LoadingWin::modulesPending());
    EXPECT_EQ(fabaoMagicmodel::instance().getAction(), std::optional<bool>(true)) << "the registration's rows ran";
    for (const char* name : {"loginWin", "serverWin", "createRole", "enterWin"}) {
        EXPECT_EQ(ui().find_window(name), nullptr) << name << " is closed in the game";
    }
    EXPECT_FALSE(GameModel::instance().isFirstEnterGame()) << "the first finished load of a new role greets it";
    // The server's scene entry put the village on screen at the entry point.
    auto& scene = SceneManager::instance();
    EXPECT_EQ(scene.get_cur_scene(), 1001);
    ASSERT_NE(scene.getGameScene(), nullptr);
    EXPECT_EQ(scene.getGameScene()->getMapFile(), "1001.mmap");
    EXPECT_TRUE(scene.can_move(32, 24)) << "the entry point is walkable";
    // The village head and the monsters the server sent after its scene entry stand there.
    std::map<std::string, int> named;
    for (const auto& [handle, entity] : EntityManager::instance().get_all_entity()) {
        if (entity->getName() && entity->getIsCreateFinish()) ++named[*entity->getName()];
    }
    EXPECT_EQ(named["村长"], 1);
    EXPECT_EQ(named["山野狼(5级)"], 3);
    EXPECT_EQ(named["石傀儡(8级)"], 2);
    // The server's hero message made the hero: the new role, finished, at
    // the entry point.
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getName().value_or(""), createdName);
    EXPECT_TRUE(hero->getIsCreateFinish());
    EXPECT_EQ(hero->getMapX(), 1040.0f);
    EXPECT_EQ(hero->getMapY(), 784.0f);
    EXPECT_EQ(native::Preferences::shared().getStringForKey("userName"), "newcomer01");
    // The bag the server keeps for the role arrives in its pages.
    ASSERT_TRUE(runUntil([] { return ItemModel::instance().getAllBagItemCount() > devserver::DevItems::kPageStacks; }));
    EXPECT_EQ(ItemModel::instance().getItemCountById(42004), 10);
    ASSERT_EQ(RoleModel::instance().getRoleName(), createdName);
    EXPECT_TRUE(tips.texts().empty());
    EXPECT_TRUE(Popup::openPopups().empty());
    const auto errors = errorLines();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(log->contains("SceneState:enter")) << "each state reached is logged";
}

// Whether the tap through the hit test at the middle of the widget reached it.
bool tapReaches(engine::Widget& widget) {
    const auto takers = engine::tapAt(engine::tapPoint(widget));
    return std::any_of(takers.begin(), takers.end(), [&](const engine::NodePtr& n) { return n.get() == &widget; });
}

// The texts of the server cells the server window's right list shows, row
// by row.
std::vector<std::string> shownServerNames(const GUIWindow& serverWin) {
    std::vector<std::string> names;
    auto list = serverWin.seekWidgetByName<engine::ListView>("ListView_2");
    if (!list) return names;
    const std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
        if (!node.isVisible()) return;
        if (const auto* text = dynamic_cast<const engine::Text*>(&node); text && text->getName() == "text_name") {
            names.push_back(text->getString());
        }
        for (const auto& child : node.getChildren()) collect(*child);
    };
    collect(*list);
    return names;
}

// The client started as scripts/run-client starts it: its settings name the
// development server's login and server-data addresses and its parameter
// service, whose parameters the update step fetches; the parameters name
// the addresses anew, so every group of the server window shows its servers.
TEST_F(EndToEnd, StartedAsTheRunScriptStartsItTheClientShowsTheServersOfEveryGroupOfTheServerWindow) {
    if (!server) GTEST_SKIP() << "a client process started by a test";
    auto& config = native::CCAppConfig::sharedAppConfig();
    ASSERT_TRUE(config.applyOverride("server_parms_url=" + server->url("/login/serverParms")));
    Config::load();
    application::run();
    ASSERT_TRUE(runUntil([] { return stateId() == "loginState" && window<LoginWin>(LoginWin::kWindowName); }));
    ASSERT_TRUE(UpdateManager::instance().server_parms.has_value()) << "the parameters came";
    frame();
    auto enter = window<EnterWin>(EnterWin::kWindowName);
    ASSERT_NE(enter, nullptr);
    enter->accountField()->setString("pager16");
    ASSERT_TRUE(tapReaches(*enter->seekWidgetByName<engine::Widget>("Image_login")));
    enter.reset();
    ASSERT_TRUE(runUntil([] { return window<EnterWin>(EnterWin::kWindowName) == nullptr; })) << "the server list";

    auto login = window<LoginWin>(LoginWin::kWindowName);
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(tapReaches(*login->seekWidgetByName<engine::Widget>("button_Server")));
    login.reset();
    ASSERT_TRUE(runUntil([] { return ui().find_window(winnames::serverWin) != nullptr; })) << "the server window";
    auto win = ui().find_window(winnames::serverWin);
    auto groups = win->seekWidgetByName<engine::ListView>("ListView_1");
    ASSERT_NE(groups, nullptr);
    struct Group {
        std::string title;
        std::vector<std::string> servers;
    };
    const std::vector<Group> expected = {
        {"已有角色", {}},  // a new account has no role anywhere
        {"推荐", {"2服 开发二服"}},
        {"10~1服", {"3服 开发三服", "2服 开发二服", "1服 开发一服"}},
    };
    ASSERT_EQ(groups->getItems().size(), expected.size());
    for (std::size_t g = 0; g < expected.size(); ++g) {
        SCOPED_TRACE(expected[g].title);
        auto button = std::dynamic_pointer_cast<engine::Button>(groups->getItem(static_cast<int>(g)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTitleText(), expected[g].title);
        ASSERT_TRUE(tapReaches(*button));
        EXPECT_TRUE(runUntil([&] { return shownServerNames(*win) == expected[g].servers; }))
            << "shown: " << ::testing::PrintToString(shownServerNames(*win));
    }
    const auto errors = errorLines();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The first seconds of a new role: the windows the client opens by itself
// (the greeting, the scene's poem, offers and prompts) come after the loading
// window, one at a time, each after the player closed the one before; a new
// role was never away, so the welfare hall's offline page does not open.
TEST_F(EndToEnd, ANewRolesFirstSecondsShowOneSelfOpenedWindowAtATimeAndNoOfflinePage) {
    // The scene manager of an earlier run in this process has greeted its
    // role already: this run starts from a scene manager as a new process has.
    SceneCamera::instance().fini();
    SceneManager::instance().fini(false);
    XGameScene::resetSharedScene();
    enterAsNewcomer("firstsecs01");
    std::vector<std::string> selfOpened{PoemWin::kWindowName};
    for (const auto& row : testsupport::kSelfOpenedCloses) selfOpened.emplace_back(row.window);
    std::vector<std::string> seen;  // in the order they came
    std::string shown;
    int shownFrames = 0;
    for (int i = 0; i < 12 * 60; ++i) {
        frame();
        std::vector<std::string> now;
        for (const auto& name : selfOpened) {
            if (ui().findVisibleView(name)) now.push_back(name);
        }
        // The corner tips (a full jade, a title to activate) take their turns too.
        const auto queued = SelfOpenQueue::showing();
        if (tanchuangTips::jingYanYuTip()) now.emplace_back(tanchuangTips::kJadeTipKey);
        if (tanchuangTips::titleTipCount() > 0) {
            // Named as the queue names it, so that its close button can be tapped.
            const bool fromQueue = queued && *queued != tanchuangTips::kJadeTipKey && tanchuangTips::tipOfKey(*queued);
            now.push_back(fromQueue ? *queued : std::string("a title tip"));
        }
        ASSERT_LE(now.size(), 1u) << "at once: " << now.front() << " and " << now.back() << " (frame " << i << ")";
        if (now.empty()) {
            shown.clear();
            continue;
        }
        ASSERT_EQ(LoadingWin::openWindow(), nullptr) << now.front() << " over the loading window";
        ASSERT_NE(now.front(), "fuliWin") << "the offline page of a role that was never away";
        if (now.front() != shown) {
            shown = now.front();
            shownFrames = 0;
            seen.push_back(shown);
        }
        // The player reads it for three seconds and closes it by its close
        // button (the poem closes by itself).
        if (++shownFrames >= 180 && testsupport::closeControlOf(shown)) testsupport::tapToClose(shown);
    }
    std::string order;
    for (const auto& name : seen) order += (order.empty() ? "" : ", ") + name;
    RecordProperty("selfOpened", order);
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(std::find(seen.begin(), seen.end(), StartGameDialog::kWindowName), seen.end())
        << "the greeting of the new role";
    EXPECT_FALSE(FuliModel::instance().getOfflineInfo().time.has_value()) << "no offline result came";
}

TEST_F(EndToEnd, InTheVillageAWolfTheHeroHitsStrikesBackAndTheHerosHpFollows) {
    boot();
    frame();
    auto enter = window<EnterWin>(EnterWin::kWindowName);
    ASSERT_NE(enter, nullptr);
    enter->accountField()->setString("fighter03");
    tap<engine::ImageView>(*enter, "Image_login");
    enter.reset();
    ASSERT_TRUE(runUntil([] { return window<EnterWin>(EnterWin::kWindowName) == nullptr; }));
    startAndWatchTheLoading(true);
    ASSERT_EQ(stateId(), "SceneState");
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(runUntil([&] {
        return hero->skills().getNormalAttackSkills().size() == 4 && hero->getSkills().size() == 1;
    })) << "the skill list reached the hero (a level-1 hero has the first slot skill only)";

    // The hero is put on a wolf's tile and casts its first combo step at it
    // as the approach-and-cast sends it; the wolf loses HP and, 1.5 s later,
    // hits back on its own.
    const devserver::Creature wolf = server->world().creatures().at(1);
    const int x = wolf.tileX * 32 + 16;
    const int y = wolf.tileY * 32 + 16;
    ChatModel::instance().sendGMChatInfo("@goto " + std::to_string(wolf.tileX) + " " + std::to_string(wolf.tileY));
    ASSERT_TRUE(runUntil([&] { return hero->getMapX() == x && hero->getMapY() == y; }));
    PacketDispatcher::send_protocol(5, 25, {1, static_cast<std::int64_t>(wolf.handle), x, y, 2, x, y});
    ASSERT_TRUE(runUntil([&] { return server->world().creatures().at(1).hp < wolf.maxHp; }));
    const std::int32_t roleId = hero->getID();
    ASSERT_TRUE(runUntil([&] { return server->world().heroHp(roleId) < devserver::kHeroHp; }));
    ASSERT_TRUE(runUntil([&] { return hero->getHp().value_or(0) == server->world().heroHp(roleId); }))
        << "the hero's HP follows the server's";
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}

TEST_F(EndToEnd, InTheGameTheKeyMOpensTheSystemMenuAndItsCloseButtonBringsTheHudBack) {
    boot();
    frame();
    auto enter = window<EnterWin>(EnterWin::kWindowName);
    ASSERT_NE(enter, nullptr);
    enter->accountField()->setString("menu04");
    tap<engine::ImageView>(*enter, "Image_login");
    enter.reset();
    ASSERT_TRUE(runUntil([] { return window<EnterWin>(EnterWin::kWindowName) == nullptr; }));
    startAndWatchTheLoading(true);
    ASSERT_EQ(stateId(), "SceneState");

    engine::EventKeyboard press(engine::KeyCode::M, true);
    engine::Director::instance().getEventDispatcher().dispatchEvent(press);
    engine::EventKeyboard release(engine::KeyCode::M, false);
    engine::Director::instance().getEventDispatcher().dispatchEvent(release);
    auto menu = window<MenuItemWin>(MenuItemWin::kWindowName);
    ASSERT_NE(menu, nullptr) << "the key opens the menu";
    ASSERT_TRUE(runUntil([] { return !ui().findVisibleView(MainPanel::kWindowName); })) << "the HUD hides";
    ASSERT_NE(menu->entry("roleBtn"), nullptr);
    EXPECT_TRUE(menu->entry("roleBtn")->isBright()) << "the role entry is always open";
    auto close = menu->seekWidgetByName("closeBtn");
    ASSERT_NE(close, nullptr);
    close->instructionCB()(close.get());
    menu.reset();
    frame();
    EXPECT_EQ(window<MenuItemWin>(MenuItemWin::kWindowName), nullptr);
    EXPECT_TRUE(ui().findVisibleView(MainPanel::kWindowName)) << "the HUD is back";
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}

TEST_F(EndToEnd, WithASavedNameTheClientSignsInAtOnceAndEntersWithItsRole) {
    // A first run creates the role.
    boot();
    frame();
    auto enter = window<EnterWin>(EnterWin::kWindowName);
    ASSERT_NE(enter, nullptr);
    enter->accountField()->setString("veteran02");
    tap<engine::ImageView>(*enter, "Image_login");
    enter.reset();
    ASSERT_TRUE(runUntil([] { return window<EnterWin>(EnterWin::kWindowName) == nullptr; }));
    startAndWatchTheLoading(true);
    ASSERT_EQ(stateId(), "SceneState");

    // Back to the login state, as leaving the game does: the saved name signs in.
    gameStateManager::instance().setState(loginState::instance());
    NetManager::instance().disconnect();
    log->clear();
    sceneFinishes = 0;
    frame();
    EXPECT_EQ(window<EnterWin>(EnterWin::kWindowName), nullptr) << "the saved name needs no account entry";
    ASSERT_TRUE(runUntil([] {
        auto login = window<LoginWin>(LoginWin::kWindowName);
        return login && login->server() != "0";
    }));
    const float highest = startAndWatchTheLoading(false);
    EXPECT_FLOAT_EQ(highest, 100.0f);
    EXPECT_EQ(stateId(), "SceneState");
    EXPECT_EQ(ui().find_window(CreateRole::kWindowName), nullptr) << "an account with a role enters with it";
    // The return to the login screen reset the flag a registration row sets:
    // a second registration would have set it again.
    EXPECT_EQ(fabaoMagicmodel::instance().getAction(), std::nullopt) << "still registered once";
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}


void EndToEnd::enterAsNewcomer(const std::string& account) {
    boot();
    frame();
    auto enter = window<EnterWin>(EnterWin::kWindowName);
    ASSERT_NE(enter, nullptr);
    enter->accountField()->setString(account);
    tap<engine::ImageView>(*enter, "Image_login");
    enter.reset();
    ASSERT_TRUE(runUntil([] { return window<EnterWin>(EnterWin::kWindowName) == nullptr; }));
    startAndWatchTheLoading(true);
    ASSERT_EQ(stateId(), "SceneState");
}

void EndToEnd::enterTheExperienceDungeonByItsWindow() {
    ASSERT_TRUE(FubenModel::instance().openByLevel()) << "the link opens the dungeon's window";
    ASSERT_TRUE(runUntil([] {
        auto win = FubenWin::find();
        auto left = win ? win->seekWidgetByName<engine::Text>("leftCount") : nullptr;
        return left && left->getString() == "2/2";
    })) << "the day's entries";
    for (int i = 0; i < 30; ++i) frame();
    auto win = FubenWin::find();
    ASSERT_NE(win, nullptr);
    tap<engine::Widget>(*win, "enterBtn");
    win.reset();
    ASSERT_TRUE(runUntil([] {
        return SceneManager::instance().get_cur_fuben() == 1 && LoadingWin::openWindow() == nullptr;
    })) << "the tap enters the dungeon";
    for (int i = 0; i < 30; ++i) frame();
}

std::string EndToEnd::aLevel60Hero(const std::string& account) {
    enterAsNewcomer(account);
    waitForTheWelcomeCard();
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) {
        ADD_FAILURE() << "no hero";
        return {};
    }
    const std::int64_t ingots = hero->purse().getNoBindYuanBao().value_or(0) + 4321;
    ChatModel::instance().sendGMChatInfo("@level 60");
    ChatModel::instance().sendGMChatInfo("@addmoney 3 4321");
    if (!runUntil([&] { return hero->getLevel() == 60 && hero->purse().getNoBindYuanBao() == ingots; })) {
        ADD_FAILURE() << "level 60 and the ingots";
        return {};
    }
    for (int i = 0; i < 60; ++i) frame();
    // The features the level opened reveal themselves; a player taps them away.
    if (!testsupport::closeTheSelfOpened([this] { frame(); })) return {};
    const std::string shown = hudFigures();
    const std::string expected = "level 60, HP " + std::to_string(hero->getHp().value_or(-1)) + "/" +
                                 std::to_string(hero->getMaxHp().value_or(-1)) + ", ingots " + std::to_string(ingots);
    if (shown.rfind(expected, 0) != 0 || shown.find(", 0 skill slots") != std::string::npos) {
        ADD_FAILURE() << "the HUD shows " << shown << " of the hero's " << expected;
        return {};
    }
    return shown;
}

// The worn weapon of a new role, taken off in the bag window and put on
// again, with the taps a player gives: the worn slot on the left opens the
// worn tooltip, whose "卸下" sends the request; the server's replies move the
// piece into the bag and empty the slot; the piece's tooltip in the bag puts
// it on, and the slot holds the bag's own record again.
TEST_F(EndToEnd, AWornWeaponComesOffInTheBagWindowAndGoesOnAgain) {
    enterAsNewcomer("wardrobe05");
    auto& equip = EquipModel::instance();
    auto& items = ItemModel::instance();
    ASSERT_TRUE(runUntil([&] {
        return equip.getEquipByType(1) != nullptr && items.getAllBagItemCount() > devserver::DevItems::kPageStacks;
    }));
    const std::int64_t weapon = equip.getEquipByType(1)->series;
    items.openBagWin();
    auto bag = window<BagWin>(BagWin::kWindowName);
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(bag->equipLayer(), nullptr) << "the worn layer of the bag window";
    ASSERT_EQ(bag->equipLayer()->slotItems().at(1)->series, weapon);
    // Taps taken by the widgets' own touch handling (the screen's first minutes
    // hold the new role's title card and prompts over it).
    const auto press = [&](const std::vector<std::shared_ptr<engine::Button>>& buttons, const std::string& title) {
        for (const auto& b : buttons) {
            if (b->getTitleText() == title) {
                testsupport::tap(*b);
                return true;
            }
        }
        return false;
    };

    // The window's opening runs its course before a finger reaches it.
    for (int i = 0; i < 60; ++i) frame();
    auto* slot = bag->equipLayer()->getInstructionChild("Button_1");
    ASSERT_NE(slot, nullptr);
    testsupport::tap(*slot);
    for (int i = 0; i < 30; ++i) frame();

    auto worn = window<EquipTips>(winnames::equipTips);
    ASSERT_NE(worn, nullptr) << "the worn piece's tooltip";
    ASSERT_TRUE(press(worn->buttons(), "卸下"));
    worn.reset();
    ASSERT_TRUE(runUntil([&] { return equip.getEquipByType(1) == nullptr && items.getItemBySeries(weapon); }));
    EXPECT_EQ(bag->equipLayer()->slotItems().count(1), 0u) << "the slot follows the reply";

    bag->setCurentPage(2);
    int index = 0;
    for (std::size_t i = 0; i < bag->items().size(); ++i) {
        if (bag->items()[i]->series == weapon) index = static_cast<int>(i) + 1;
    }
    ASSERT_GT(index, 0) << "the weapon is on the equipment page";
    const auto own = items.getItemBySeries(weapon);
    testsupport::tap(*bag->slot(2, index)->view);
    for (int i = 0; i < 30; ++i) frame();
    auto fromBag = window<EquipTips>(winnames::equipTips);
    ASSERT_NE(fromBag, nullptr) << "the bag piece's tooltip (nothing worn to compare with)";
    ASSERT_TRUE(press(fromBag->buttons(), "装备"));
    fromBag.reset();
    ASSERT_TRUE(runUntil([&] { return equip.getEquipByType(1) != nullptr; }));
    EXPECT_EQ(equip.getEquipByType(1).get(), own.get()) << "the bag's own record is worn";
    EXPECT_FALSE(items.getItemBySeries(weapon)) << "it left the bag";
    ASSERT_EQ(bag->equipLayer()->slotItems().count(1), 1u);
    EXPECT_EQ(bag->equipLayer()->slotItems().at(1)->series, weapon);
    // The hero's display figure beside the slots has no art yet (as in the
    // character window): its missing layout is the one error allowed.
    for (const auto& line : errorLines()) {
        if (line.find("frame_res/csb/uishow/") == std::string::npos) ADD_FAILURE() << "an error in the log: " << line;
    }
}

// A new role takes the first quest at level 1 and the screen stays free;
// its first level-up from the server starts the auto-fight guide around the
// HUD's shown auto-fight button, and a tap in the hole ends the step.
TEST_F(EndToEnd, ANewRolesFirstQuestLeavesTheScreenFreeAndItsFirstLevelUpGuidesToAutoFight) {
    enterAsNewcomer("pupil06");
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->getLevel(), 1);
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    auto& guide = Instruction::instance();
    PacketDispatcher::send_protocol(0, 5, {Value(std::int64_t{2000001}), Value(1), Value(1)});
    ASSERT_TRUE(runUntil([] { return TaskModel::instance().if_task_accpet(1); }));
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(guide.isRunning());
    EXPECT_FALSE(guide.is_locking_screen()) << "the first quest never locks the screen";

    ChatModel::instance().sendGMChatInfo("@level 2");
    ASSERT_TRUE(runUntil([&] { return guide.mask() != nullptr; })) << "the guide's mask after the level-up";
    EXPECT_EQ(hero->getLevel(), 2);
    EXPECT_TRUE(hud->fightModes().manualFightButton()->isVisible());
    const engine::Rect hole = guide.mask()->hole()->getWorldBoundingBox();
    const engine::Vec2 middle{hole.getMidX(), hole.getMidY()};
    backend.input().touchBegan(1, middle);
    backend.input().touchEnded(1, middle);
    frame();
    EXPECT_TRUE(hero->isAutoFight()) << "the tap reached the button";
    EXPECT_FALSE(guide.isRunning()) << "the step ended";
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}

// The desktop's fight key does what a tap on the guided button does: auto
// fight starts and the guide's step ends.
TEST_F(EndToEnd, TheFightKeyEndsTheAutoFightGuideStep) {
    enterAsNewcomer("presser09");
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    auto& guide = Instruction::instance();
    ChatModel::instance().sendGMChatInfo("@level 2");
    ASSERT_TRUE(runUntil([&] { return guide.mask() != nullptr; })) << "the guide's mask after the level-up";
    engine::EventKeyboard press(engine::KeyCode::F, true);
    engine::Director::instance().getEventDispatcher().dispatchEvent(press);
    engine::EventKeyboard release(engine::KeyCode::F, false);
    engine::Director::instance().getEventDispatcher().dispatchEvent(release);
    frame();
    EXPECT_TRUE(hero->isAutoFight());
    EXPECT_FALSE(guide.isRunning()) << "the step ended";
}

// A tap on a talk line that lies over the village goes to the talk only: the
// hero does not walk to the point under it.
TEST_F(EndToEnd, ATapOnATalkLineStopsThereAndNeverWalksTheHero) {
    enterAsNewcomer("listener07");
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    for (int i = 0; i < 60; ++i) frame();
    bool next = false;
    auto talk = TalkDialogNpc::open();
    ASSERT_NE(talk, nullptr);
    talk->setData(TalkDialogData{"少侠来得正好。", [&next] { next = true; }, std::nullopt, "村长", false, std::nullopt});
    for (int i = 0; i < 30; ++i) frame();
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const engine::Vec2 at{screen.width * 0.55f, 60.0f};
    backend.input().touchBegan(1, at);
    frame();
    backend.input().touchEnded(1, at);
    frame();
    EXPECT_TRUE(next) << "the talk took the tap";
    // The first quest's auto-run may give the hero a walk of its own: only a
    // walk to the point under the tap would say the tap reached the village.
    auto& scene = SceneManager::instance();
    const auto root = scene.getSceneRoot();
    ASSERT_NE(root, nullptr);
    const engine::Vec2 scenePoint = root->convertToNodeSpace(at);
    const engine::Vec2 tapped = scene.GLPosToMapPos(scenePoint.x, scenePoint.y);
    if (const auto walk = testsupport::walkOf(*hero)) {
        const engine::Vec2 to = walk->getMapTarget();
        const float apart = std::hypot(to.x - tapped.x, to.y - tapped.y);
        EXPECT_GT(apart, 64.0f) << "the tap also reached the village under the talk: a walk to (" << to.x << ", "
                                << to.y << ")";
    }
}

// The experience dungeon from the development world, as a player takes it:
// the entry keeps the HUD with the dungeon's battle information, exit,
// joystick and skills; kills count; the exit's confirm takes the hero back to
// the village, where the HUD is whole again.
TEST_F(EndToEnd, TheExperienceDungeonShowsItsHudAndLeavesTheVillageHudWhole) {
    enterAsNewcomer("delver08");
    auto& scene = SceneManager::instance();
    ASSERT_NO_FATAL_FAILURE(waitForTheWelcomeCard());
    ChatModel::instance().sendGMChatInfo("@expfb");
    ASSERT_TRUE(runUntil([&] { return scene.get_cur_fuben() == 1 && LoadingWin::openWindow() == nullptr; }))
        << "the dungeon entry";
    for (int i = 0; i < 30; ++i) frame();
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr) << "the HUD stays in the dungeon";
    EXPECT_TRUE(ui().findVisibleView(MainPanel::kWindowName));
    auto info = BattleInfoNode::find();
    ASSERT_NE(info, nullptr) << "the battle information";
    ASSERT_NE(info->seekWidgetByName("exitBtn"), nullptr);
    EXPECT_TRUE(info->seekWidgetByName("exitBtn")->isVisible());
    ASSERT_NE(MainPanel::findJoystick(), nullptr) << "the joystick";
    EXPECT_TRUE(hud->skillButtons().normalAttackButton()->isVisible()) << "the skills";
    EXPECT_TRUE(hud->seekWidgetByName("SkillPanel")->isVisible());
    EXPECT_FALSE(hud->seekWidgetByName("taskPanel")->isVisible()) << "the dungeon layout";

    ChatModel::instance().sendGMChatInfo("@expkill 3");
    ASSERT_TRUE(runUntil([&] { return info->countDownValue() > 0 && info->isCountingDown(); }));

    tap<engine::Widget>(*info, "exitBtn");
    frame();
    auto confirm = std::dynamic_pointer_cast<SkillResetTips>(ui().find_window(SkillResetTips::kWindowName));
    ASSERT_NE(confirm, nullptr) << "the exit asks first";
    tap(*confirm->getButtonConfirm());
    confirm.reset();
    info.reset();
    ASSERT_TRUE(runUntil([&] { return scene.get_cur_fuben() == 0 && LoadingWin::openWindow() == nullptr; }))
        << "back in the village";
    for (int i = 0; i < 30; ++i) frame();
    hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(ui().findVisibleView(MainPanel::kWindowName));
    EXPECT_EQ(BattleInfoNode::find(), nullptr);
    for (const char* name : {"taskPanel", "contentPanel", "rightTopMenuPanel"}) {
        EXPECT_TRUE(hud->seekWidgetByName(name)->isVisible()) << name << ": the village HUD is whole";
    }
}

// The experience dungeon entered as a player enters it: the window the link
// opens, its enter button tapped through the hit test. The HUD stays through
// the entry with the hero's level, HP, money and skills and the dungeon's
// wave panel; leaving after a few kills is a failed run (the defeat screen),
// and back in the village the HUD shows the same hero as before.
TEST_F(EndToEnd, TheExperienceDungeonsWindowEntersWithTheHudAndComesBackToTheSameHero) {
    const std::string before = aLevel60Hero("delver14");
    ASSERT_FALSE(before.empty());
    auto& scene = SceneManager::instance();

    enterTheExperienceDungeonByItsWindow();
    if (HasFatalFailure()) return;
    EXPECT_NE(ui().findVisibleView(MainPanel::kWindowName), nullptr) << "the HUD stays in the dungeon";
    EXPECT_EQ(hudFigures(), before) << "the HUD in the dungeon shows the same hero";
    ASSERT_NE(MainPanel::findJoystick(), nullptr) << "the joystick";
    auto info = BattleInfoNode::find();
    ASSERT_NE(info, nullptr) << "the battle information";
    EXPECT_TRUE(info->seekWidgetByName("exitBtn")->isVisible());
    auto waves = info->seekWidgetByName("Panel_1");
    ASSERT_NE(waves, nullptr);
    EXPECT_TRUE(waves->isVisible()) << "the wave and kill panel";
    auto wave = info->seekWidgetByName<engine::Text>("waveNum");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->getString(), "1/15");

    ChatModel::instance().sendGMChatInfo("@expkill 3");
    ASSERT_TRUE(runUntil([&] {
        auto kills = info->seekWidgetByName<engine::Text>("bekilledNum");
        return kills && kills->getString() == "3";
    })) << "the kills count on the panel";

    tap<engine::Widget>(*info, "exitBtn");
    frame();
    auto confirm = std::dynamic_pointer_cast<SkillResetTips>(ui().find_window(SkillResetTips::kWindowName));
    ASSERT_NE(confirm, nullptr) << "the exit asks first";
    tap(*confirm->getButtonConfirm());
    confirm.reset();
    waves.reset();
    wave.reset();
    info.reset();
    ASSERT_TRUE(runUntil([&] { return scene.get_cur_fuben() == 0 && LoadingWin::openWindow() == nullptr; }))
        << "back in the village";
    // A run left before its end is a failed run: the defeat screen.
    ASSERT_TRUE(runUntil([] { return ResultWin::find() != nullptr; })) << "the result screen";
    for (int i = 0; i < 60; ++i) frame();
    auto result = ResultWin::find();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->seekWidgetByName<engine::ImageView>("titleImg")->getRenderFile(), ResultWin::kFailTitle);
    EXPECT_TRUE(result->seekWidgetByName("title_2")->isVisible()) << "the failure caption";
    auto leave = result->seekWidgetByName("exitBtn");
    ASSERT_NE(leave, nullptr);
    ASSERT_TRUE(leave->isVisible());
    tap(*leave);
    leave.reset();
    result.reset();
    ASSERT_TRUE(runUntil([] { return ResultWin::find() == nullptr; })) << "the exit leaves the screen";
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NE(ui().findVisibleView(MainPanel::kWindowName), nullptr);
    EXPECT_EQ(hudFigures(), before) << "back in the village the HUD shows the same hero";
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    for (const char* name : {"taskPanel", "contentPanel", "rightTopMenuPanel"}) {
        EXPECT_TRUE(hud->seekWidgetByName(name)->isVisible()) << name << ": the village HUD is whole";
    }
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}

// The HUD's right-top corner over the experience dungeon's road: a level-60
// hero's corner, every caption on its own button; slid away by its toggle
// (tapped through the hit test, so nothing lies over it) it leaves only its
// arrow; the dungeon entered by "fubenWin"'s 进入副本 hides it; left by
// 退出, the village HUD slides it back into view with the same buttons and
// every caption still on its own button.
TEST_F(EndToEnd, TheHudCornerComesBackFromTheExperienceDungeonInViewWithEveryCaptionOnItsButton) {
    ASSERT_FALSE(aLevel60Hero("corner16").empty());
    auto& scene = SceneManager::instance();
    // What the level opened by itself (the new skills, the tower's prompt)
    // is closed as a player closes it.
    ASSERT_TRUE(runUntil([&] {
        if (SelfOpenQueue::showing()) {
            EXPECT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));
        }
        if (auto skills = ui().find_window(SkillOpenWin::kWindowName)) {
            if (auto panel = skills->seekWidgetByName("Panel_1"); panel && panel->isTouchEnabled()) tap(*panel);
        }
        return ui().getCurAllActiveWinNameByOrder() == std::vector<std::string>{MainPanel::kWindowName};
    })) << "the HUD alone";
    for (int i = 0; i < 60; ++i) frame();
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    auto view = ui().findVisibleView(MainPanel::kWindowName);
    ASSERT_NE(view, nullptr);
    const auto cornerButtons = [&] {
        std::set<std::string> names;
        for (const auto& b : testsupport::shownButtons(*hud->seekWidgetByName("rightTopMenuPanel"))) names.insert(b.label);
        return names;
    };
    const std::set<std::string> inView = cornerButtons();
    for (const char* name : {"btnBeiBao", "btnShangCheng", "btnFuLi", "btnXianQiPu"}) {
        EXPECT_TRUE(inView.contains(name)) << name << " in the level-60 corner of " << testing::PrintToString(inView);
    }
    EXPECT_EQ(testsupport::captionsOverOtherButtons(*view), std::vector<std::string>{}) << "before the dungeon";

    auto toggle = hud->seekWidgetByName("btnHidePanel");
    ASSERT_NE(toggle, nullptr);
    const auto takers = engine::tapAt(engine::tapPoint(*toggle));
    ASSERT_FALSE(takers.empty());
    EXPECT_EQ(takers.front(), toggle) << "the toggle takes the tap, not "
                                      << (takers.front() ? takers.front()->getName() : "a listener of no node");
    for (int i = 0; i < 60; ++i) frame();
    ASSERT_FALSE(hud->rightTopMenusIsShow()) << "the toggle took the tap";
    EXPECT_EQ(cornerButtons(), (std::set<std::string>{"btnMenusHide"}))
        << "slid away, the arrow alone stays";

    enterTheExperienceDungeonByItsWindow();
    if (HasFatalFailure()) return;
    EXPECT_EQ(cornerButtons(), std::set<std::string>{}) << "the dungeon's HUD has no corner";

    auto info = BattleInfoNode::find();
    ASSERT_NE(info, nullptr);
    tap<engine::Widget>(*info, "exitBtn");
    frame();
    auto confirm = std::dynamic_pointer_cast<SkillResetTips>(ui().find_window(SkillResetTips::kWindowName));
    ASSERT_NE(confirm, nullptr);
    tap(*confirm->getButtonConfirm());
    confirm.reset();
    info.reset();
    ASSERT_TRUE(runUntil([&] { return scene.get_cur_fuben() == 0 && LoadingWin::openWindow() == nullptr; }));
    ASSERT_TRUE(runUntil([] { return ResultWin::find() != nullptr; }));
    for (int i = 0; i < 60; ++i) frame();
    auto leave = ResultWin::find()->seekWidgetByName("exitBtn");
    ASSERT_NE(leave, nullptr);
    tap(*leave);
    leave.reset();
    ASSERT_TRUE(runUntil([] { return ResultWin::find() == nullptr; }));
    for (int i = 0; i < 60; ++i) frame();

    hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    view = ui().findVisibleView(MainPanel::kWindowName);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(hud->rightTopMenusIsShow()) << "the return from a dungeon slides the corner back in";
    EXPECT_EQ(cornerButtons(), inView) << "the same buttons as before the dungeon";
    EXPECT_EQ(testsupport::captionsOverOtherButtons(*view), std::vector<std::string>{}) << "after the dungeon";
}

// The climb tower's first floor from its window's challenge button, tapped
// through the hit test: the HUD stays through the entry with the hero's
// figures and the floor on the battle information; the won floor's result
// screen leaves the tower by its "退出挑战", and the village HUD shows the
// same hero with the tower window open again.
TEST_F(EndToEnd, TheClimbTowersChallengeEntersWithTheHudAndComesBackToTheSameHero) {
    const std::string before = aLevel60Hero("climber15");
    ASSERT_FALSE(before.empty());
    auto& scene = SceneManager::instance();

    ASSERT_TRUE(ClimbTowerModel::instance().openWin()) << "the link opens the tower's window";
    ASSERT_TRUE(runUntil([] { return ClimbTowerModel::instance().getCurLevel() >= 0; })) << "the player data";
    for (int i = 0; i < 30; ++i) frame();
    auto tower = ClimbTowerWin::find();
    ASSERT_NE(tower, nullptr);
    tap<engine::Widget>(*tower, "enterFuben");
    tower.reset();
    ASSERT_TRUE(runUntil([&] { return scene.get_cur_fuben() == 4 && LoadingWin::openWindow() == nullptr; }))
        << "the tap enters the tower";
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_NE(ui().findVisibleView(MainPanel::kWindowName), nullptr) << "the HUD stays in the tower";
    EXPECT_EQ(hudFigures(), before) << "the HUD in the tower shows the same hero";
    ASSERT_NE(MainPanel::findJoystick(), nullptr) << "the joystick";
    auto info = BattleInfoNode::find();
    ASSERT_NE(info, nullptr) << "the battle information";
    auto floor = info->seekWidgetByName<engine::Text>("floorNum");
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(info->seekWidgetByName("climbPanel")->isVisible());
    EXPECT_EQ(floor->getString(), "第1层");
    floor.reset();
    info.reset();

    // The floor is won: the result screen offers the exit.
    std::shared_ptr<engine::Widget> exit;
    ASSERT_TRUE(runUntil([&] {
        auto result = ResultWin::find();
        exit = result ? result->seekWidgetByName("btn_1") : nullptr;
        return exit && exit->isVisible();
    })) << "the won floor's result screen";
    tap(*exit);
    exit.reset();
    ASSERT_TRUE(runUntil([&] { return scene.get_cur_fuben() == 0 && LoadingWin::openWindow() == nullptr; }))
        << "back in the village";
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(ResultWin::find(), nullptr);
    EXPECT_NE(ClimbTowerWin::find(), nullptr) << "the tower window again";
    EXPECT_NE(ui().findVisibleView(MainPanel::kWindowName), nullptr);
    EXPECT_EQ(hudFigures(), before) << "back in the village the HUD shows the same hero";
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}

// A revenge fight from the enemy window, tapped through the hit test as a
// player reaches it (the head, the menu's friend entry, the enemy tab): the
// hero enters the fight scene with the fight clock up, the won result shows
// the plundered coins, and its exit brings the hero back to the village.
TEST_F(EndToEnd, ARevengeFightFromTheEnemyWindowEndsWithItsCoinsAndComesBackToTheVillage) {
    const std::string before = aLevel60Hero("avenger16");
    ASSERT_FALSE(before.empty());
    auto& scene = SceneManager::instance();
    // The new skills of level 60 show themselves first.
    ASSERT_TRUE(runUntil([] { return ui().getCurAllActiveWinNameByOrder() == std::vector<std::string>{MainPanel::kWindowName}; }))
        << "only the HUD";
    for (int i = 0; i < 10; ++i) frame();
    {
        auto hud = window<GUIWindow>(MainPanel::kWindowName);
        ASSERT_NE(hud, nullptr);
        tap<engine::Widget>(*hud, "userHead");
    }
    ASSERT_TRUE(runUntil([] { return window<MenuItemWin>(MenuItemWin::kWindowName) != nullptr; })) << "the menu";
    for (int i = 0; i < 30; ++i) frame();
    tap<engine::Widget>(*window<GUIWindow>(MenuItemWin::kWindowName), "friendBtn");
    ASSERT_TRUE(runUntil([] { return ui().findVisibleView("friendwin") != nullptr; })) << "the friend window";
    for (int i = 0; i < 10; ++i) frame();
    tap<engine::Widget>(*window<GUIWindow>("friendwin"), "Button_enemy");
    std::shared_ptr<engine::Widget> revenge;
    ASSERT_TRUE(runUntil([&] {
        auto enemies = window<GUIWindow>("enemywin");
        revenge = enemies ? enemies->seekWidgetByName("Button_fuchou") : nullptr;
        return revenge && revenge->isVisible();
    })) << "the enemy list with its revenge button";
    for (int i = 0; i < 10; ++i) frame();
    tap(*revenge);
    revenge.reset();
    ASSERT_TRUE(runUntil([&] { return scene.get_cur_fuben() == 21 && LoadingWin::openWindow() == nullptr; }))
        << "the tap enters the fight scene";
    ASSERT_TRUE(runUntil([] { return ui().findVisibleView("pkWin") != nullptr; })) << "the fight clock";
    EXPECT_EQ(window<GUIWindow>("enemywin"), nullptr) << "the enemy window closes for the fight";

    std::shared_ptr<engine::Widget> exit;
    ASSERT_TRUE(runUntil([&] {
        auto result = ResultWin::find();
        exit = result ? result->seekWidgetByName("exitBtn") : nullptr;
        return exit && exit->isVisible();
    })) << "the won fight's result screen";
    for (int i = 0; i < 90; ++i) frame();
    auto caption = ResultWin::find()->seekWidgetByName<engine::Text>("title1Text");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "挑战成功，掠夺对方5000仙币");
    caption.reset();
    tap(*exit);
    exit.reset();
    ASSERT_TRUE(runUntil([&] { return scene.get_cur_fuben() == 0 && LoadingWin::openWindow() == nullptr; }))
        << "back in the village";
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(ResultWin::find(), nullptr);
    EXPECT_EQ(scene.get_cur_scene(), 1001);
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}

// The first advancement dungeon from its window's challenge button, tapped
// through the hit test: the HUD stays through the entry with the hero's
// figures and the dungeon's goal panel; the exit's confirm leaves, and the
// village HUD shows the same hero.
TEST_F(EndToEnd, TheAdvancementDungeonsChallengeEntersWithTheHudAndComesBackToTheSameHero) {
    const std::string before = aLevel60Hero("advancer16");
    ASSERT_FALSE(before.empty());
    auto& scene = SceneManager::instance();

    ASSERT_TRUE(JinjieFubenModel::instance().createByFbId(1)) << "the link opens the dungeons' window";
    std::shared_ptr<engine::Button> challenge;
    ASSERT_TRUE(runUntil([&] {
        auto win = JinjieFubenWin::find();
        auto item = win ? win->itemOf(1) : nullptr;
        auto left = item ? engine::seekWidgetByName(item.get(), "leftNumValue") : nullptr;
        challenge = item ? engine::seekWidgetByName<engine::Button>(item.get(), "enterBtn") : nullptr;
        return left && left->isVisible() && challenge;
    })) << "the first dungeon's challenges";
    for (int i = 0; i < 30; ++i) frame();
    tap(*challenge);
    challenge.reset();
    ASSERT_TRUE(runUntil([&] { return scene.get_cur_fuben() != 0 && LoadingWin::openWindow() == nullptr; }))
        << "the tap enters the dungeon";
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NE(ui().findVisibleView(MainPanel::kWindowName), nullptr) << "the HUD stays in the dungeon";
    EXPECT_EQ(hudFigures(), before) << "the HUD in the dungeon shows the same hero";
    ASSERT_NE(MainPanel::findJoystick(), nullptr) << "the joystick";
    auto info = BattleInfoNode::find();
    ASSERT_NE(info, nullptr) << "the battle information";
    EXPECT_TRUE(info->seekWidgetByName("jinjieFubenPanel")->isVisible()) << "the goal panel";

    tap<engine::Widget>(*info, "exitBtn");
    frame();
    auto confirm = std::dynamic_pointer_cast<SkillResetTips>(ui().find_window(SkillResetTips::kWindowName));
    ASSERT_NE(confirm, nullptr) << "the exit asks first";
    tap(*confirm->getButtonConfirm());
    confirm.reset();
    info.reset();
    ASSERT_TRUE(runUntil([&] { return scene.get_cur_fuben() == 0 && LoadingWin::openWindow() == nullptr; }))
        << "back in the village";
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NE(ui().findVisibleView(MainPanel::kWindowName), nullptr);
    EXPECT_EQ(hudFigures(), before) << "back in the village the HUD shows the same hero";
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}

// The revive prompt over the open bag: a tap on "原地复活" goes to the prompt
// only, never to the bag cell under it.
TEST_F(EndToEnd, ATapOnTheRevivePromptNeverReachesTheBagUnderIt) {
    enterAsNewcomer("reviver10");
    auto& items = ItemModel::instance();
    ASSERT_TRUE(runUntil([&] { return items.getAllBagItemCount() > devserver::DevItems::kPageStacks; }));
    ASSERT_NO_FATAL_FAILURE(waitForTheWelcomeCard());
    items.openBagWin();
    ASSERT_NE(window<BagWin>(BagWin::kWindowName), nullptr);
    for (int i = 0; i < 60; ++i) frame();
    MiscCC::instance().showfuhuoTis(99, "山野狼", 10, 0, 0, 0);
    auto prompt = window<FuhuoTips>(FuhuoTips::kWindowName);
    ASSERT_NE(prompt, nullptr);
    for (int i = 0; i < 30; ++i) frame();
    // A bag cell with an item lies under the button.
    auto bag = window<BagWin>(BagWin::kWindowName);
    const engine::Rect button = prompt->rightButton()->getWorldBoundingBox();
    const engine::Vec2 middle{button.getMidX(), button.getMidY()};
    std::shared_ptr<BagSlot> under;
    for (int page = 1; page <= BagWin::kPages && !under; ++page) {
        for (int index = 1; auto cell = bag->slot(page, index); ++index) {
            if (cell->view->isVisible() && cell->view->getWorldBoundingBox().containsPoint(middle)) under = cell;
        }
    }
    ASSERT_NE(under, nullptr) << "no bag cell under the button at (" << middle.x << ", " << middle.y << ")";
    bag.reset();
    const auto tipBefore = testsupport::shownTip();
    const auto windowsBefore = ui().getCurAllActiveWinNameByOrder();
    tap(*prompt->rightButton());
    for (int i = 0; i < 30; ++i) frame();
    const auto tipAfter = testsupport::shownTip();
    EXPECT_EQ(tipAfter.has_value(), tipBefore.has_value()) << "an item tooltip of the bag opened";
    if (tipBefore && tipAfter) {
        EXPECT_EQ(tipAfter->view, tipBefore->view) << "an item tooltip of the bag opened";
    }
    const auto windowsAfter = ui().getCurAllActiveWinNameByOrder();
    for (const auto& name : windowsAfter) {
        EXPECT_NE(std::find(windowsBefore.begin(), windowsBefore.end(), name), windowsBefore.end())
            << name << " opened under the prompt";
    }
}

// Escape closes the topmost window and goes back the way its close button
// does: the bag and the settings (opened from the system menu) give the menu
// back, the menu the HUD; the character window leaves for the HUD at once, as
// its entry in the menu does.
TEST_F(EndToEnd, EscapeClosesTheTopmostWindowAndGoesBackTheWayItsCloseButtonDoes) {
    enterAsNewcomer("escaper11");
    auto& items = ItemModel::instance();
    ASSERT_TRUE(runUntil([&] { return items.getAllBagItemCount() > devserver::DevItems::kPageStacks; }));
    ASSERT_NO_FATAL_FAILURE(waitForTheWelcomeCard());
    const auto key = [&](engine::KeyCode code) {
        backend.input().keyPressed(code);
        backend.input().keyReleased(code);
        for (int i = 0; i < 20; ++i) frame();
    };
    const auto hudShown = [] { return ui().findVisibleView(MainPanel::kWindowName) != nullptr; };
    const auto open = [](const char* name) { return ui().find_window(name) != nullptr; };
    const auto fromMenu = [&](const char* entry, const char* windowName) {
        key(engine::KeyCode::M);
        auto menu = window<MenuItemWin>(MenuItemWin::kWindowName);
        ASSERT_NE(menu, nullptr) << "the key opens the menu";
        for (int i = 0; i < 60; ++i) frame();  // the entries fly in
        ASSERT_NE(menu->entry(entry), nullptr);
        tap(*menu->entry(entry));
        menu.reset();
        ASSERT_TRUE(runUntil([&] { return open(windowName); })) << "the entry's window";
        for (int i = 0; i < 30; ++i) frame();
        EXPECT_FALSE(open(MenuItemWin::kWindowName)) << "the menu gave way to its window";
    };

    fromMenu("bagBtn", BagWin::kWindowName);
    key(engine::KeyCode::Escape);
    EXPECT_FALSE(open(BagWin::kWindowName)) << "Escape closed the bag";
    EXPECT_TRUE(open(MenuItemWin::kWindowName)) << "back to the menu it came from";
    EXPECT_FALSE(hudShown());
    key(engine::KeyCode::Escape);
    EXPECT_FALSE(open(MenuItemWin::kWindowName));
    EXPECT_TRUE(runUntil(hudShown)) << "back to the HUD";

    fromMenu("settingBtn", SettingWin::kWindowName);
    key(engine::KeyCode::Escape);
    EXPECT_FALSE(open(SettingWin::kWindowName)) << "Escape closed the settings";
    EXPECT_TRUE(open(MenuItemWin::kWindowName)) << "back to the menu";
    key(engine::KeyCode::Escape);
    EXPECT_TRUE(runUntil(hudShown));

    fromMenu("roleBtn", "roleWin");
    key(engine::KeyCode::Escape);
    EXPECT_FALSE(open("roleWin")) << "Escape closed the character window";
    EXPECT_FALSE(open(MenuItemWin::kWindowName)) << "the character window leaves for the HUD";
    EXPECT_TRUE(runUntil(hudShown));

    key(engine::KeyCode::Escape);
    EXPECT_TRUE(hudShown()) << "Escape over the bare HUD leaves it";
}

// Every entry of the system menu answers a tap through the window: it
// opens its window (the menu gives way to it) or shows a notice ("系统未开启"
// or the level it opens at); at level 1 and again at level 60.
TEST_F(EndToEnd, EveryEntryOfTheSystemMenuAnswersATapAtLevel1AndAtLevel60) {
    enterAsNewcomer("menutap13");
    ASSERT_NO_FATAL_FAILURE(waitForTheWelcomeCard());
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    const auto key = [&](engine::KeyCode code) {
        backend.input().keyPressed(code);
        backend.input().keyReleased(code);
        for (int i = 0; i < 20; ++i) frame();
    };
    const auto hudShown = [] { return ui().findVisibleView(MainPanel::kWindowName) != nullptr; };
    const auto tapEveryEntry = [&](int level) {
        std::vector<std::string> names;
        {
            key(engine::KeyCode::M);
            auto menu = window<MenuItemWin>(MenuItemWin::kWindowName);
            ASSERT_NE(menu, nullptr);
            for (int panel = 0; panel < 4; ++panel) {
                for (const auto& btn : menu->panelEntries(panel)) names.push_back(btn->getName());
            }
            names.push_back("lingbaoBtn");
            key(engine::KeyCode::Escape);
            ASSERT_TRUE(runUntil(hudShown));
        }
        for (const auto& name : names) {
            SCOPED_TRACE("level " + std::to_string(level) + ", entry " + name);
            key(engine::KeyCode::M);
            auto menu = window<MenuItemWin>(MenuItemWin::kWindowName);
            ASSERT_NE(menu, nullptr) << "the key opens the menu";
            for (int i = 0; i < 60; ++i) frame();  // the entries fly in
            auto btn = menu->seekWidgetByName(name);
            ASSERT_NE(btn, nullptr);
            const auto noticesBefore = CenterNotice::shown().size();
            const auto windowsBefore = ui().getCurAllActiveWinNameByOrder();
            tap(*btn);
            btn.reset();
            menu.reset();
            bool answered = false;
            std::string opened;
            runUntil([&] {
                if (CenterNotice::shown().size() > noticesBefore) return answered = true;
                for (const auto& w : ui().getCurAllActiveWinNameByOrder()) {
                    if (w != MenuItemWin::kWindowName &&
                        std::find(windowsBefore.begin(), windowsBefore.end(), w) == windowsBefore.end()) {
                        opened = w;
                        return answered = true;
                    }
                }
                return false;
            });
            std::string shown;
            for (const auto& w : ui().getCurAllActiveWinNameByOrder()) shown += w + " ";
            EXPECT_TRUE(answered) << "the tap did nothing; windows " << shown;
            if (level >= 60 && (name == "friendBtn" || name == "rankBtn")) {
                EXPECT_FALSE(opened.empty()) << "the entry opens its window at level " << level;
            }
            if (opened.empty() && answered) {
                const std::string& text = CenterNotice::shown().back();
                EXPECT_TRUE(text == MenuItemWin::kNotBuiltNotice || text.find("开启") != std::string::npos) << text;
                // A lock names a level the hero has not reached.
                const auto at = text.find("级开启");
                if (at != std::string::npos) {
                    std::size_t from = at;
                    while (from > 0 && std::isdigit(static_cast<unsigned char>(text[from - 1]))) --from;
                    EXPECT_GT(std::stoi(text.substr(from, at - from)), level) << text;
                }
                EXPECT_TRUE(ui().find_window(MenuItemWin::kWindowName) != nullptr) << "the menu stays up";
            }
            // Back to the bare HUD: Escape closes what the tap opened (and a
            // dialog the level-up brought), then the menu.
            for (int i = 0; i < 6 && ui().getCurAllActiveWinNameByOrder() != windowsBefore; ++i) {
                key(engine::KeyCode::Escape);
            }
            if (ui().find_window(MenuItemWin::kWindowName)) key(engine::KeyCode::Escape);
            ASSERT_TRUE(runUntil(hudShown)) << "back to the HUD after " << name << " (" << opened << ")";
            CenterNotice::clearAll();
        }
    };
    ASSERT_NO_FATAL_FAILURE(tapEveryEntry(1));
    ChatModel::instance().sendGMChatInfo("@level 60");
    ASSERT_TRUE(runUntil([&] { return hero->getLevel() == 60; }));
    for (int i = 0; i < 60; ++i) frame();
    // The features the level opened reveal themselves; a player taps them away.
    ASSERT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));
    ASSERT_NO_FATAL_FAILURE(tapEveryEntry(60));
}

// ---- the newcomer's road ----

// A newcomer taps the village head where he stands: the tap is his alone (no
// walk to the ground under him as well, which would stop the walk to him),
// the hero walks to him and his talk begins.
TEST_F(EndToEnd, TheVillageHeadTappedWhereHeStandsTalksWithTheHero) {
    enterAsNewcomer("npctap1");
    ASSERT_NO_FATAL_FAILURE(waitForTheWelcomeCard());
    const auto head = std::dynamic_pointer_cast<NPC>(EntityManager::instance().getNpcById(1));
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(runUntil([&] { return head->getNpcState().value_or(0) == 1; })) << "his quest to take";
    const auto& button = head->touch().getClickButton();
    ASSERT_NE(button, nullptr);
    const auto takers = engine::tapAt(engine::tapPoint(*button));
    ASSERT_FALSE(takers.empty());
    EXPECT_EQ(takers.front().get(), button.get());
    EXPECT_EQ(takers.size(), 1u) << "the tap is the village head's alone";
    EXPECT_TRUE(runUntil([] {
        return ui().find_window("talkDialogNpc") != nullptr || ui().find_window(NpcDialog::kWindowName) != nullptr;
    })) << "the hero walks to him and the talk begins";
}

// The first quest as a new player takes it, by taps only: the tracker's row
// of the village head's quest runs the hero to him and his dialog takes the
// quest; the guide's step after it is passed by a tap in its hole; the
// tracker's row "初入江湖(0/3)" runs the hero to the wolves, auto fight kills
// three, the row counts 3/3, and a tap runs back to the village head, whose
// dialog hands the quest in.
TEST_F(EndToEnd, TheNewcomersFirstQuestFromTheTrackerToTheHandIn) {
    // Every print of the client reaches the log: the account password must not.
    Log::setPrintToRelease();
    enterAsNewcomer("road12");
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForTheWelcomeCard());
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    auto& tasks = TaskModel::instance();
    const auto rowOf = [](int taskId) { return trackerRow(taskId); };
    const auto textOf = [](int taskId) { return trackerText(taskId); };
    ASSERT_TRUE(runUntil([&] { return rowOf(1) != nullptr; })) << "the tracker lists the first quest";
    EXPECT_NE(textOf(1).find("初入江湖"), std::string::npos);
    EXPECT_NE(textOf(1).find("(可接)"), std::string::npos) << "to be taken";
    // The village head's talk lines, each passed by a tap, until his quest dialog.
    const auto talkThrough = [this] { return talkThroughToTheQuestDialog(); };
    tap(*rowOf(1));
    ASSERT_TRUE(talkThrough())
        << "the run to the village head ends in his dialog";
    for (int i = 0; i < 30; ++i) frame();
    const auto heroAt = [&] {
        const engine::Vec2 at = hero->getPos().value_or(engine::Vec2{});
        return SceneManager::instance().GLPosToMapPos(at.x, at.y);
    };
    // Where the hero took the quest: the quest's own run may set out for the
    // wolves at once, before the row is tapped.
    const engine::Vec2 atTheVillageHead = heroAt();
    tap(*window<NpcDialog>(NpcDialog::kWindowName)->button());
    ASSERT_TRUE(runUntil([&] { return tasks.if_task_accpet(1); })) << "the quest is taken";
    for (int i = 0; i < 60; ++i) frame();
    const auto kills = [&] {
        const auto* item = tasks.getTaskItem(1);
        return item && !item->progress.empty() ? item->progress.front() : -1;
    };
    EXPECT_NE(textOf(1).find("(进行中)"), std::string::npos) << "under way";

    // The row runs the hero to the wolves; auto fight takes the quest's wolves.
    auto& guide = Instruction::instance();
    tap(*rowOf(1));
    bool guidePassed = false;
    bool autoFought = false;
    long tick = 0;
    // The fight runs in real time: a loaded machine draws far fewer frames a
    // second, so the bound is generous (the suite's own limit stays above it).
    const bool killed = testsupport::runFramesUntil([this] { frame(); }, [&] {
        ++tick;
        // A guide step on the way (the first level-up's auto-fight step): a tap in its hole.
        if (guide.mask() && tick % 30 == 0) {
            const engine::Rect hole = guide.mask()->hole()->getWorldBoundingBox();
            const engine::Vec2 middle{hole.getMidX(), hole.getMidY()};
            backend.input().touchBegan(1, middle);
            backend.input().touchEnded(1, middle);
            guidePassed = true;
        }
        autoFought = autoFought || hero->isAutoFight();
        return kills() >= 3;
    }, std::chrono::seconds(150));
    ASSERT_TRUE(killed) << "three wolves killed; kills " << kills();
    EXPECT_TRUE(autoFought) << "auto fight took the quest's wolves";
    EXPECT_GT(std::hypot(heroAt().x - atTheVillageHead.x, heroAt().y - atTheVillageHead.y), 150.0f)
        << "the hero ran out to the wolves";
    ASSERT_TRUE(runUntil([&] { return textOf(1).find("(已完成)") != std::string::npos; })) << "the row says it is done";
    (void)guidePassed;

    // Back to the village head by the row; his dialog hands the quest in and offers the next.
    tap(*rowOf(1));
    ASSERT_TRUE(talkThrough()) << "the run back ends in the hand-in dialog";
    for (int i = 0; i < 30; ++i) frame();
    tap(*window<NpcDialog>(NpcDialog::kWindowName)->button());
    ASSERT_TRUE(runUntil([&] { return !tasks.if_task_accpet(1) && rowOf(1) == nullptr; })) << "handed in";
    EXPECT_TRUE(runUntil([&] { return rowOf(2) != nullptr; })) << "the next quest of the chain is offered";
    // The account password the configuration gives is kept in the owner-only
    // credential file of the data folder and reached no line of the log.
    const std::string credentials = native::CredentialStore::shared().filePath();
    struct stat kept {};
    ASSERT_EQ(stat(credentials.c_str(), &kept), 0) << credentials;
    EXPECT_EQ(kept.st_mode & 07777, 0600u) << credentials;
    EXPECT_EQ(log->text().find("123456"), std::string::npos) << "the account password reached the log";
    for (const auto& line : engineErrors) EXPECT_EQ(line.find("123456"), std::string::npos) << line;
    // The quest-done effect included, every picture and layout of the road was found.
    for (const auto& line : errorLines()) ADD_FAILURE() << "an error in the log: " << line;
}

// 2 s after a new role's first entry its greeting opens before any window
// that opens by itself; those offered meanwhile wait behind it. The hero is
// held for those 2 s; a tap on the greeting closes it (from its third
// second on) and what waited comes after it.
TEST_F(EndToEnd, ANewRolesGreetingComesTwoSecondsAfterItsEntryBeforeEveryWindowThatOpensByItself) {
    // This run greets a role of its own, as a new process does.
    SceneCamera::instance().fini();
    SceneManager::instance().fini(false);
    XGameScene::resetSharedScene();
    enterAsNewcomer("greeted14");
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    std::vector<std::string> selfOpened{PoemWin::kWindowName};
    for (const auto& row : testsupport::kSelfOpenedCloses) selfOpened.emplace_back(row.window);
    const auto shownNow = [&] {
        std::vector<std::string> now;
        for (const auto& name : selfOpened) {
            if (ui().findVisibleView(name)) now.push_back(name);
        }
        return now;
    };
    int frames = 0;
    bool heldMeanwhile = true;
    std::vector<std::string> before;
    ASSERT_TRUE(runUntil([&] {
        ++frames;
        if (ui().findVisibleView(StartGameDialog::kWindowName)) return true;
        heldMeanwhile = heldMeanwhile && !hero->getCanControl();
        for (const auto& name : shownNow()) before.push_back(name);
        return false;
    })) << "no greeting; shown meanwhile: " << ::testing::PrintToString(before);
    EXPECT_TRUE(before.empty()) << "before the greeting: " << ::testing::PrintToString(before);
    EXPECT_NEAR(frames * kFrame, SceneManager::kStartGameDialogDelay, 0.1f) << "seconds after the entry";
    EXPECT_TRUE(heldMeanwhile) << "the hero is held until the greeting";
    EXPECT_TRUE(hero->getCanControl());

    // Its count-down lets a tap close it from its third second on; until then
    // nothing else shows.
    for (int i = 0; i < 150; ++i) {
        frame();
        ASSERT_EQ(shownNow(), std::vector<std::string>{StartGameDialog::kWindowName}) << "frame " << i;
    }
    auto greeting = ui().find_window(StartGameDialog::kWindowName);
    ASSERT_NE(greeting, nullptr);
    auto panel = greeting->seekWidgetByName<engine::Widget>("Panel_1");
    ASSERT_NE(panel, nullptr);
    greeting.reset();
    ASSERT_TRUE(tapReaches(*panel));
    panel.reset();
    frame();
    EXPECT_FALSE(ui().find_window(StartGameDialog::kWindowName)) << "the tap closed it";
    // What waited behind it (the fashion prompt of the role's first look) comes now.
    EXPECT_TRUE(runUntil([&] { return !shownNow().empty(); })) << "nothing came after the greeting";
}

// After the first hand-in the level reached starts the auto-fight guide; an
// offer that begins at that moment waits while the guide's mask is up, so
// the guide's target takes its tap: the auto fight starts, and then the
// offer shows and closes by a tap on its own X.
TEST_F(EndToEnd, AnOfferThatBeginsAtTheFirstHandInWaitsForTheGuideWhoseTargetTakesItsTap) {
    enterAsNewcomer("guided15");
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForTheWelcomeCard());
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    auto& tasks = TaskModel::instance();
    auto& guide = Instruction::instance();

    // The first quest taken at the village head, by taps.
    ASSERT_TRUE(runUntil([] { return trackerRow(1) != nullptr; })) << "the tracker lists the first quest";
    ASSERT_TRUE(tapReaches(*trackerRow(1)));
    ASSERT_TRUE(talkThroughToTheQuestDialog()) << "the run to the village head ends in his dialog";
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_TRUE(tapReaches(*window<NpcDialog>(NpcDialog::kWindowName)->button()));
    ASSERT_TRUE(runUntil([&] { return tasks.if_task_accpet(1); })) << "the quest is taken";
    // Its wolves, as the server counts them.
    ChatModel::instance().sendGMChatInfo("@questdone 1");
    ASSERT_TRUE(runUntil([] { return trackerText(1).find("(已完成)") != std::string::npos; }))
        << "the row says it is done";
    ASSERT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));

    // Back to the village head by the row; the hand-in, and the offer begins.
    ASSERT_TRUE(tapReaches(*trackerRow(1)));
    ASSERT_TRUE(talkThroughToTheQuestDialog()) << "the run back ends in the hand-in dialog";
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_FALSE(guide.isRunning());
    ASSERT_TRUE(tapReaches(*window<NpcDialog>(NpcDialog::kWindowName)->button()));
    ChatModel::instance().sendGMChatInfo("@tehui");
    ASSERT_TRUE(runUntil([&] { return guide.mask() != nullptr; })) << "the guide's mask after the level-up";
    EXPECT_EQ(hero->getLevel(), 2);
    const auto offerButton = [&] {
        for (const auto& shown : testsupport::shownButtons(*hud->windowView)) {
            if (testsupport::captionOf(*shown.widget) == "坐骑特惠") return true;
        }
        return false;
    };
    ASSERT_TRUE(runUntil(offerButton)) << "the offer began: its HUD button";
    for (int i = 0; i < 60; ++i) frame();
    ASSERT_NE(guide.mask(), nullptr);
    EXPECT_FALSE(ui().find_window(winnames::JinJieBaseWin)) << "the offer opened over the guide";

    // The guide's target takes the tap.
    auto target = hud->fightModes().manualFightButton();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(tapReaches(*target)) << "the tap went elsewhere";
    frame();
    EXPECT_TRUE(hero->isAutoFight()) << "the auto fight starts";
    EXPECT_FALSE(guide.isRunning()) << "the guide ended";
    EXPECT_EQ(guide.mask(), nullptr);

    // Then the offer shows (after what else waited) and its X closes it.
    ASSERT_TRUE(testsupport::closeTheSelfOpenedBefore(winnames::JinJieBaseWin, [this] { frame(); }));
    ASSERT_TRUE(runUntil([] { return ui().findVisibleView(winnames::JinJieBaseWin) != nullptr; }));
    auto offer = ui().find_window(winnames::JinJieBaseWin);
    ASSERT_NE(offer, nullptr);
    auto close = offer->seekWidgetByName<engine::Widget>("btn_close");
    ASSERT_NE(close, nullptr);
    offer.reset();
    EXPECT_TRUE(tapReaches(*close)) << "the offer's X";
    close.reset();
    frame();
    EXPECT_FALSE(ui().find_window(winnames::JinJieBaseWin)) << "its X closed the offer";
}

// ---- the main line ----

// A player who follows the quest tracker by taps: every dialog the road
// brings is passed as a finger passes it (the talk lines, the quest dialogs,
// the branch quest window, the guide's hole, the feature reveals, the revive
// prompt), and when the hero stands idle the tracker's first row is tapped.
class TrackerRoad : public EndToEnd {
protected:
    struct Seen {
        int level = 1;
        bool caveEntered = false;
        bool caveLeft = false;
        int longestEmptyTracker = 0;  // frames in a row the field's tracker had no row
        std::vector<std::string> rowTexts;  // every tracker row seen, as plain text
        std::set<int> dungeonsEntered;
    };

    std::vector<TaskMiniWin::Row> trackerRows() {
        auto hud = MainPanel::find();
        auto* tracker = hud ? hud->taskPanel().questList() : nullptr;
        return tracker ? tracker->rows() : std::vector<TaskMiniWin::Row>{};
    }

    // A row the tracker's list has scrolled out of its box (more quests
    // than the task area holds), dragged into view as a finger does: the
    // list follows the finger until the row lies inside it.
    void dragIntoView(const TaskMiniWin::Row& row) {
        auto hud = MainPanel::find();
        auto* tracker = hud ? hud->taskPanel().questList() : nullptr;
        if (!tracker) return;
        const auto& list = tracker->view();
        for (int attempt = 0; attempt < 6; ++attempt) {
            const engine::Rect shown = list->getWorldBoundingBox();
            const engine::Rect box = row.view->getWorldBoundingBox();
            float by = 0;
            if (box.getMinY() < shown.getMinY()) by = shown.getMinY() - box.getMinY();
            if (box.getMaxY() > shown.getMaxY()) by = shown.getMaxY() - box.getMaxY();
            if (by == 0) return;
            // From a fifth of the list's height off its edge, moving the way
            // the row has to go, past the drag threshold.
            const float startY = by > 0 ? shown.getMinY() + shown.size.height * 0.2f : shown.getMaxY() - shown.size.height * 0.2f;
            const engine::Vec2 from{shown.getMidX(), startY};
            const float reach = by + (by > 0 ? 20.0f : -20.0f);
            backend.input().touchBegan(1, from);
            for (int step = 1; step <= 10; ++step) {
                backend.input().touchMoved(1, from + engine::Vec2(0.0f, reach * static_cast<float>(step) / 10.0f));
                frame();
            }
            backend.input().touchEnded(1, from + engine::Vec2(0.0f, reach));
            for (int i = 0; i < 60; ++i) frame();
        }
    }

    // What lies on top is answered first, as a finger answers it: a reveal,
    // the guide's hole, a talk line, a quest dialog, the branch quest window,
    // the revive prompt, a window the client opened by itself (the scene's
    // title card closes by itself). True when something was tapped.
    bool passWhatLiesOnTop() {
        auto& guide = Instruction::instance();
        const engine::Size screen = engine::Director::instance().getVisibleSize();
        if (testsupport::tapTheTopReveal()) return true;
        if (guide.mask()) {
            const engine::Rect hole = guide.mask()->hole()->getWorldBoundingBox();
            const engine::Vec2 middle{hole.getMidX(), hole.getMidY()};
            backend.input().touchBegan(1, middle);
            backend.input().touchEnded(1, middle);
            return true;
        }
        if (ui().find_window("talkDialogNpc") || ui().find_window("talkDialogSelf")) {
            const engine::Vec2 at{screen.width * 0.55f, 60.0f};
            backend.input().touchBegan(1, at);
            backend.input().touchEnded(1, at);
            return true;
        }
        if (auto dialog = window<NpcDialog>(NpcDialog::kWindowName)) {
            tap(*dialog->button());
            return true;
        }
        if (auto branch = ui().find_window(TaskBranchWin::kWindowName)) {
            tap<engine::Button>(*branch, "Button_go");
            return true;
        }
        if (auto revive = window<FuhuoTips>(FuhuoTips::kWindowName)) {
            tap(*revive->leftButton());
            return true;
        }
        const auto shown = SelfOpenQueue::showing();
        return shown && testsupport::tapToClose(*shown);
    }

    // Plays until the hero reaches `level` or the bound passes; true when it did.
    bool playTo(int level, Seen& seen, std::chrono::seconds bound) {
        auto hero = EntityManager::instance().get_player_avatar();
        if (!hero) return false;
        long tick = 0;
        int staleFrames = 0;
        std::string lastFirstRow;
        int emptyTracker = 0;
        std::set<std::string> texts;
        return testsupport::runFramesUntil([this] { frame(); }, [&] {
            ++tick;
            seen.level = hero->getLevel().value_or(0);
            if (seen.level >= level) return true;
            auto& scene = SceneManager::instance();
            const int fuben = scene.get_cur_fuben();
            if (fuben != 0) seen.dungeonsEntered.insert(fuben);
            if (fuben == devserver::kStoryDungeonId && scene.get_cur_scene() == devserver::kCaveSceneId) {
                seen.caveEntered = true;
            }
            if (seen.caveEntered && fuben == 0 && scene.get_cur_scene() == devserver::kSceneId) seen.caveLeft = true;
            const bool loading = LoadingWin::openWindow() != nullptr;
            // The field's tracker names a step at every moment.
            if (fuben == 0 && !loading && ui().findVisibleView(MainPanel::kWindowName)) {
                const auto rows = trackerRows();
                emptyTracker = rows.empty() ? emptyTracker + 1 : 0;
                seen.longestEmptyTracker = std::max(seen.longestEmptyTracker, emptyTracker);
                for (const auto& row : rows) {
                    const std::string text = RichTextHelper::plainText(row.markup);
                    if (texts.insert(text).second) seen.rowTexts.push_back(text);
                }
            }
            if (tick % 20 != 0) return false;
            if (passWhatLiesOnTop()) return false;
            // In the field, when the tracker's first row has not changed for a
            // while (no kill counted, no step made), a player taps it.
            const auto rows = trackerRows();
            const std::string first = rows.empty() ? std::string() : rows.front().markup;
            staleFrames = first == lastFirstRow && !loading ? staleFrames + 20 : 0;
            lastFirstRow = first;
            if (fuben == 0 && !rows.empty() && staleFrames >= 240) {
                tap(*rows.front().view);
                staleFrames = 0;
            }
            return false;
        }, bound);
    }
};

// A new role, by taps only, from level 1 to level 15, where the mount opens:
// the village's wolves and herbs, the cave of quest 3 (entered by its quest,
// left when its boss fell), the wolf wood behind the village's east gate, the
// level gate of quest 25 and its branch quests, back to the village head. The
// tracker never stands empty in the field; at the end it names the quest
// that waits for level 60, and the village head, with nothing to give, shows
// no mark.
TEST_F(TrackerRoad, ANewRoleFollowsTheTrackerByTapsFromLevelOneToTheMountAtFifteen) {
    enterAsNewcomer("mainline01");
    ASSERT_NO_FATAL_FAILURE(waitForTheWelcomeCard());
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(GameSysModel::instance().isSysEnabled(6)) << "no mount at level 1";
    Seen seen;
    // The fights run in real time on the server's clock; the bound is generous
    // for a loaded machine (the suite's own limit stays above it).
    ASSERT_TRUE(playTo(15, seen, std::chrono::seconds(260)))
        << "level " << seen.level << " in dungeon " << SceneManager::instance().get_cur_fuben() << "; shown: "
        << [&] {
               std::string names;
               for (const auto& name : ui().getCurAllActiveWinNameByOrder()) names += name + " ";
               return names;
           }()
        << "; the hero " << (hero->isAutoFight() ? "fights by itself" : "fights by hand") << ", "
        << (hero->getActionManager().isIdle() ? "idle" : "busy") << "; the guide "
        << (Instruction::instance().isRunning() ? "runs" : "rests") << [&] {
               // What the hero is doing, and who stands in the scene (handle/type, "d" when dead).
               std::string e;
               if (const auto& a = hero->getActionManager().getCurrAction()) {
                   e += "; action " + std::string(typeid(*a).name()) + " '" + a->getActionName() + "' state " +
                        std::to_string(a->get_state()) + " time " + std::to_string(a->getTime().value_or(-1)) +
                        ", waiting " + std::to_string(hero->getActionManager().waitingCount());
               }
               e += "; entities:";
               for (const auto& [h, ent] : EntityManager::instance().get_all_entity()) {
                   e += " " + std::to_string(h) + "/" + std::to_string(ent->getEntityType()) + (ent->isDead() ? "d" : "");
               }
               return e;
           }();
    EXPECT_TRUE(seen.caveEntered) << "the cave of quest 3";
    EXPECT_TRUE(seen.caveLeft) << "back to the village from the cave";
    EXPECT_LE(seen.longestEmptyTracker, 10) << "frames the field's tracker stood empty";
    const auto saw = [&](const std::string& part) {
        return std::any_of(seen.rowTexts.begin(), seen.rowTexts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    for (const char* quest : {"初入江湖", "采集灵芝", "镇妖洞", "林中来信", "林狼成患", "采集止血草", "赤眼狼王",
                              "回村复命", "石傀儡作乱", "清剿山狼", "采药", "镇压石傀儡", "山门告急", "狼王再现",
                              "坐骑之约"}) {
        EXPECT_TRUE(saw(quest)) << quest << " on the tracker";
    }
    EXPECT_TRUE(saw("等级达到12级后与村长交谈")) << "the line's wait for level 12 on the tracker";

    // Level 15: the mount opens; the tracker names the quest that waits.
    ASSERT_TRUE(runUntil([] { return GameSysModel::instance().isSysEnabled(6); })) << "the mount opens at 15";
    ASSERT_TRUE(runUntil([&] {
        const auto rows = trackerRows();
        return rows.size() == 1 && rows.front().taskId == 4;
    })) << "the tracker shows the quest waiting for level 60";
    EXPECT_EQ(RichTextHelper::plainText(trackerRows().front().markup), "【主】 远行\n   等级达到60级后与村长交谈");
    // The village head has nothing to give: his mark is gone.
    if (SceneManager::instance().get_cur_scene() == devserver::kSceneId) {
        const auto head = std::dynamic_pointer_cast<NPC>(EntityManager::instance().getNpcById(1));
        ASSERT_NE(head, nullptr);
        EXPECT_TRUE(runUntil([&] { return head->getNpcState().value_or(0) == 0; })) << "no mark over the village head";
    }
    for (const auto& line : errorLines()) ADD_FAILURE() << "an error in the log: " << line;
}

// From level 34 the weekly rings, by taps on the tracker: the village head
// offers the first ring's quest on its row; a tap walks the hero to him and
// his dialog takes it; each ring's monsters, the village's golems and its
// 黑风妖, fall to the hero's own fight; a ring done goes on to the next by
// itself, and a tap on the row when the hero stands idle. After the last
// ring no weekly row is left, and the rings' experience stays in level 34.
TEST_F(TrackerRoad, FromLevelThirtyFourTheWeeklyRingsArePlayedFromTheTrackerInTheVillage) {
    enterAsNewcomer("weekly01");
    ASSERT_NO_FATAL_FAILURE(waitForTheWelcomeCard());
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    ChatModel::instance().sendGMChatInfo("@level 34");
    const auto weeklyRow = [&]() -> std::optional<TaskMiniWin::Row> {
        for (const auto& row : trackerRows()) {
            if (row.taskId == devserver::kQuestWeeklyGolems || row.taskId == devserver::kQuestWeeklyDemon) return row;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(runUntil([&] { return weeklyRow().has_value(); })) << "level 34 puts the first ring on the tracker";
    EXPECT_EQ(RichTextHelper::plainText(weeklyRow()->markup), "【周】 周环：巡山(可接)\n   与村长交谈");

    auto& tasks = TaskModel::instance();
    const int rings = TaskModel::getMaxWeeklyCount();
    ASSERT_GT(rings, 1);
    std::set<std::string> texts;
    std::string lastRow;
    int stale = 0;
    long tick = 0;
    const bool done = testsupport::runFramesUntil([this] { frame(); }, [&] {
        ++tick;
        const auto row = weeklyRow();
        if (row) texts.insert(RichTextHelper::plainText(row->markup));
        const auto& record = tasks.getWeeklyTask();
        if (record && record->finishCount > rings && !row) return true;
        if (tick % 20 != 0) return false;
        if (passWhatLiesOnTop()) return false;
        const std::string now = row ? row->markup : std::string();
        stale = now == lastRow ? stale + 20 : 0;
        lastRow = now;
        if (row && stale >= 240 && hero->getActionManager().isIdle()) {
            dragIntoView(*row);
            tap(*row->view);
            stale = 0;
        }
        return false;
    }, std::chrono::seconds(240));
    const auto& record = tasks.getWeeklyTask();
    ASSERT_TRUE(done) << "weekly ring " << (record ? record->finishCount : 0) << " of " << rings;
    for (const char* shown : {"【周】 周环：巡山(进行中)\n   周环：巡山(0/2)", "【周】 周环：除妖(进行中)\n   周环：除妖(0/1)"}) {
        EXPECT_EQ(texts.count(shown), 1u) << shown << " on the tracker; seen: " << [&] {
            std::string all;
            for (const auto& t : texts) all += "[" + t + "] ";
            return all;
        }();
    }
    EXPECT_EQ(hero->getLevel().value_or(0), 34);
    EXPECT_FALSE(log->contains("no quest record")) << "the record after the last ring is taken as no ring left";
    for (const auto& line : errorLines()) ADD_FAILURE() << "an error in the log: " << line;
}

// ---- a restart of the development server ----

class ServerRestart : public EndToEnd {};

// The development server keeps its world in its data folder: stopped and
// started again on the same ports under a connected client, it takes the
// client's reconnect, and the hero plays on with the level, bag and quests
// it had; a later sign-in lists the role at its level.
TEST_F(ServerRestart, TheReconnectAfterARestartLandsInTheWorldWithTheRoleAsItWas) {
    // A server of its own that keeps its world in the test's data folder.
    nativetest::TempDir serverData;
    server.reset();
    // Named ports, as a person's server has them: bound for a quick restart.
    devserver::DevServerOptions options;
    options.httpPort = testsupport::GameServerPeer::unusedPort();
    options.gamePort = testsupport::GameServerPeer::unusedPort();
    options.dataDir = serverData.path();
    server = std::make_unique<devserver::DevServer>(options);
    pointClientAt(server->url("/login/"), server->url("/login/getServerList"));
    const int httpPort = server->httpPort();
    const int gamePort = server->gamePort();

    enterAsNewcomer("keeper12");
    ASSERT_NO_FATAL_FAILURE(waitForTheWelcomeCard());
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    auto& tasks = TaskModel::instance();
    // Some play to keep: a few levels, the first quest taken, some ingots.
    ChatModel::instance().sendGMChatInfo("@level 7");
    ChatModel::instance().sendGMChatInfo("@addmoney 3 777");
    ASSERT_TRUE(runUntil([&] { return hero->getLevel() == 7 && tasks.getTaskState(1) == TaskState::CanAccpet; }));
    ASSERT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));
    // One of the ten 42004 sold: the bag changes.
    auto& items = ItemModel::instance();
    ASSERT_TRUE(runUntil([&] { return items.getItemCountById(42004) == 10; }));
    items.requestSellItem(*items.getSeriesById(42004), 1);
    ASSERT_TRUE(runUntil([&] { return items.getItemCountById(42004) == 9; })) << "sold one";
    // The quest taken at the village head, as its dialog takes it.
    tasks.doTask(1);
    ASSERT_TRUE(runUntil([&] {
        if (auto talk = ui().find_window("talkDialogNpc")) {
            const engine::Size screen = engine::Director::instance().getVisibleSize();
            const engine::Vec2 at{screen.width * 0.55f, 60.0f};
            backend.input().touchBegan(1, at);
            backend.input().touchEnded(1, at);
        }
        if (auto dialog = window<NpcDialog>(NpcDialog::kWindowName)) tap(*dialog->button());
        return tasks.getTaskState(1) == TaskState::Accepted;
    })) << "quest 1 taken";
    const std::int64_t ingots = hero->purse().getNoBindYuanBao().value_or(0);
    ASSERT_EQ(server->world().roles("keeper12", 2).size(), 1u);
    const std::int32_t roleId = server->world().roles("keeper12", 2).front().id;

    // The server stops and starts again on the same ports, with the same folder.
    server.reset();
    for (int i = 0; i < 30; ++i) frame();
    options.httpPort = httpPort;
    options.gamePort = gamePort;
    server = std::make_unique<devserver::DevServer>(options);
    ASSERT_TRUE(runUntil([&] { return server->world().heroPlace(roleId).has_value(); }))
        << "the client's reconnect finds its role";
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(log->text().find("重连失败"), std::string::npos) << "no failed reconnect";
    EXPECT_EQ(stateId(), "SceneState");
    EXPECT_EQ(SceneManager::instance().get_cur_scene(), devserver::kSceneId);
    // The quests as they were: the client asked for its lists again.
    ASSERT_TRUE(runUntil([&] { return tasks.getTaskState(1) == TaskState::Accepted; })) << "quest 1 still under way";
    EXPECT_EQ(hero->getLevel(), 7);
    EXPECT_EQ(hero->purse().getNoBindYuanBao(), ingots);
    // The server itself has the role's level, bag and money.
    const auto roles = server->world().roles("keeper12", 2);
    ASSERT_EQ(roles.size(), 1u);
    EXPECT_EQ(roles[0].level, 7);
    int kept = 0;
    for (const auto& stack : server->world().items().bagOf(roleId)) kept += stack.itemId == 42004 ? stack.count : 0;
    EXPECT_EQ(kept, 9) << "the bag as it was";

    // Back to the login and in again: the role list and the hero message come
    // from the restarted server.
    SettingWin::backToLogin();
    ASSERT_EQ(stateId(), "loginState");
    ASSERT_TRUE(runUntil([] {
        auto login = window<LoginWin>(LoginWin::kWindowName);
        return login && login->server() != "0";
    }));
    startAndWatchTheLoading(false);
    ASSERT_EQ(stateId(), "SceneState");
    hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getLevel(), 7);
    ASSERT_TRUE(runUntil([&] { return tasks.getTaskState(1) == TaskState::Accepted; })) << "quest 1 after a new sign-in";
    ASSERT_TRUE(runUntil([&] { return ItemModel::instance().getItemCountById(42004) == 9; })) << "the bag";
    for (const auto& line : errorLines()) ADD_FAILURE() << "an error in the log: " << line;
}

// ---- settings kept on the server ----

// The settings window's changes, as a player makes them.
constexpr int kChangedTarget = 3;
constexpr int kChangedPlayers = 4;


// The first client of the test below, run as a process of its own (this
// program started again for this case only): it signs in, changes settings in
// the settings window and goes back to login, then ends.
TEST_F(EndToEnd, DISABLED_FirstClientChangesItsSettingsAndQuits) {
    ASSERT_NE(std::getenv(kLoginUrlVariable), nullptr) << "only as the first client of the settings test";
    boot();
    frame();
    auto enter = window<EnterWin>(EnterWin::kWindowName);
    ASSERT_NE(enter, nullptr);
    enter->accountField()->setString("keeper03");
    tap<engine::ImageView>(*enter, "Image_login");
    enter.reset();
    ASSERT_TRUE(runUntil([] { return window<EnterWin>(EnterWin::kWindowName) == nullptr; }));
    startAndWatchTheLoading(true);
    ASSERT_EQ(stateId(), "SceneState");
    ASSERT_TRUE(runUntil([] { return SettingModel::instance().getSettingInfo() != nullptr; }));
    auto settings = ui().showWindowAs<SettingWin>(SettingWin::kWindowName);
    ASSERT_NE(settings, nullptr);
    SettingModel::instance().setInfoByIndex(SettingModel::SELECT_TARGET, kChangedTarget);
    SettingModel::instance().setInfoByIndex(SettingModel::EXPERIENCE_SETTING_3, 0);
    SettingModel::instance().setInfoByIndex(SettingModel::NUMBER_OF_PLAYER, kChangedPlayers);
    settings.reset();
    SettingWin::backToLogin();
    EXPECT_EQ(stateId(), "loginState");
    for (int i = 0; i < 10; ++i) frame();
}

TEST_F(EndToEnd, SettingsSavedByOneClientProcessComeBackToTheNextProcess) {
    // The first client is a process of its own, started afresh (a copy of a
    // process that runs threads cannot be trusted to run on).
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kLoginUrlVariable) + "=" + server->url("/login/"));
    env.push_back(std::string(kServerDataUrlVariable) + "=" + server->url("/login/getServerList"));
    env.push_back(std::string(kDataDirVariable) + "=" + dataDir_.path().string());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=EndToEnd.DISABLED_FirstClientChangesItsSettingsAndQuits";
    std::string disabled = "--gtest_also_run_disabled_tests";
    std::vector<char*> argv{self.data(), filter.data(), disabled.data(), nullptr};
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first client process did not save and quit";

    // This process is the next client: the saved name signs in at once. The
    // print switch of the settings window is on: no secret reaches a print.
    Log::setPrintToRelease();
    boot();
    ASSERT_TRUE(runUntil([] {
        auto login = window<LoginWin>(LoginWin::kWindowName);
        return login && login->server() != "0";
    }));
    startAndWatchTheLoading(false);
    ASSERT_EQ(stateId(), "SceneState");
    ASSERT_TRUE(runUntil([] { return SettingModel::instance().getSettingInfo() != nullptr; }));
    auto& model = SettingModel::instance();
    EXPECT_EQ(model.getInfoByIndex(SettingModel::SELECT_TARGET), kChangedTarget);
    EXPECT_FALSE(model.isShowHurtNumber());
    EXPECT_EQ(model.getInfoByIndex(SettingModel::NUMBER_OF_PLAYER), kChangedPlayers);
    EXPECT_EQ(model.getSettingInfo()->size(), static_cast<std::size_t>(SettingModel::kKeyCount));
    EXPECT_NE(log->text().find("SettingModel"), std::string::npos) << "printing was on";
    EXPECT_EQ(log->text().find("123456"), std::string::npos) << "the account password reached a print";
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}

// The daily container's own tabs against the development server: their
// eight settings running, the HUD's "每日活动" button is there and opens the
// container, each tab tapped where it is drawn shows what the world sent,
// and a reached tier's "领取" is answered with the tier claimed.
TEST_F(EndToEnd, TheDailyContainersTabsShowWhatTheDevelopmentWorldSends) {
    ASSERT_FALSE(aLevel60Hero("daily07").empty());
    const double now = GameModel::instance().getServerTimeStamp();
    for (int id : {16, 17, 20, 28, 22, 39, 32, 54}) {
        yunyingtimemodel::instance().setRunning(id, true, 1, now + 3 * 86400.0, now - 3600.0, 1);
    }
    auto& daily = DailyActivityModel::instance();
    ASSERT_TRUE(runUntil([&] { return daily.hudButton().widget() != nullptr; })) << "the HUD button";
    ASSERT_TRUE(runUntil([&] { return YunYingModel::instance().isShowHundred(); })) << "the rebate's data";
    // The button's own click (the quick-use prompt of the level-up items
    // can lie over the HUD's top-right corner here).
    daily.openDailyActivityWin();
    ASSERT_TRUE(runUntil([] { return window<DailyActivityWin>(DailyActivityModel::kWindowName) != nullptr; }));
    auto win = window<DailyActivityWin>(DailyActivityModel::kWindowName);
    ASSERT_EQ(win->tabs().items().size(), 8u);
    for (int i = 0; i < 5; ++i) frame();

    // Per tab: the text that shows the world's data, and what it reads.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"Text_money", "680"}, {"Text_left", "3"},    {"Text_left", "5"},   {"Text_leftcap", "今日剩余："},
        {"Text_money", "1280"}, {"Text_money", "520"}, {"Text_money", "328"}, {"Text_day", "2/5"},
    };
    for (std::size_t place = 0; place < expected.size(); ++place) {
        SCOPED_TRACE(place);
        tap(*win->tabs().items()[place]);
        const auto& [label, text] = expected[place];
        const auto shows = [&, label = label, text = text] {
            EventPage* page = win->getCurrentLayer();
            if (!page || win->getCurrentId() != win->getMenuList()[place].id) return false;
            auto t = engineUIHelper::findWidgetByName<engine::Text>(page->view.get(), label);
            return t && t->getString() == text;
        };
        EXPECT_TRUE(runUntil(shows)) << win->getMenuList()[place].text;
    }

    // The first tab again: its reached tier claimed through its button.
    tap(*win->tabs().items()[0]);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<HappyRechargeLayer*>(win->getCurrentLayer()) != nullptr; }));
    auto* happy = dynamic_cast<HappyRechargeLayer*>(win->getCurrentLayer());
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_FALSE(happy->rows().empty());
    ASSERT_EQ(happy->rows().front().title->getString(), "累计充值100元宝");
    tap(*happy->rows().front().button);
    EXPECT_TRUE(runUntil([&] {
        const auto& t = DailyPagesModel::instance().tiers(DailyPagesModel::TierKind::HappyRecharge);
        return t && t->tiers.front().state == 2;
    }));
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}

}  // namespace

namespace {

// The VIP bar of the recharge window, opened by the HUD's VIP badge, reads
// the world's recharged total against the next level's need; two top-ups by
// taps on the window's tiers pass the need, and the window opened again shows
// the next level.
TEST_F(EndToEnd, TheRechargeWindowsVipBarReadsTheRechargedTotalAndATopUpPastTheNeedRaisesTheLevel) {
#ifdef NDEBUG
    GTEST_SKIP() << "the developer top-up exists only in the debug build";
#endif
    ASSERT_FALSE(aLevel60Hero("vipbar01").empty());
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_EQ(hero->getVIP().value_or(-1), 6);
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    auto badge = hud->seekWidgetByName<engine::Widget>("vip");
    ASSERT_NE(badge, nullptr);
    const auto openByTheBadge = [&] {
        tap(*badge);
        return runUntil([] { return window<RechargeWin>(RechargeWin::kWindowName) != nullptr; });
    };
    ASSERT_TRUE(openByTheBadge());
    auto win = window<RechargeWin>(RechargeWin::kWindowName);
    const auto text = [&](const char* name) { return win->seekWidgetByName<engine::Text>(name)->getString(); };
    EXPECT_EQ(text("Text_vipExp"), "6480/10000");
    EXPECT_EQ(text("Text_vipHint"), "再充值3520元宝即可成为至尊Ⅶ");
    EXPECT_FLOAT_EQ(win->seekWidgetByName<engine::LoadingBar>("LoadingBar_vip")->getPercent(), 64.0f);

    // The tiers of 3280 and 300 yuanbao: 10060 in all.
    const auto tier = [&](const std::string& amount) -> engine::Widget* {
        for (const auto& item : win->items()) {
            auto caption = engine::seekWidgetByName<engine::Text>(item->view.get(), "Text_amount");
            if (caption && caption->getString() == amount) return item->view.get();
        }
        return nullptr;
    };
    for (const char* amount : {"3280元宝", "300元宝"}) {
        auto cell = tier(amount);
        ASSERT_NE(cell, nullptr) << amount;
        tap(*cell);
        for (int i = 0; i < 30; ++i) frame();
    }
    ASSERT_TRUE(runUntil([&] { return hero->getVIP() == 7; })) << "VIP 7 at 10060";
    tap(*win->seekWidgetByName<engine::Widget>("Button_close"));
    ASSERT_TRUE(runUntil([] { return window<RechargeWin>(RechargeWin::kWindowName) == nullptr; }));
    ASSERT_TRUE(openByTheBadge());
    win = window<RechargeWin>(RechargeWin::kWindowName);
    EXPECT_EQ(text("Text_vipExp"), "10060/20000");
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}

TEST_F(EndToEnd, AfterATopUpTheDailyRechargeWindowShowsTodaysTotalWithTheTiersItMadeClaimable) {
    ASSERT_FALSE(aLevel60Hero("topup01").empty());
    const double now = GameModel::instance().getServerTimeStamp();
    yunyingtimemodel::instance().setRunning(DailyRechargeModel::kActivityId, true, 0, now + 3 * 86400.0, now - 3600.0, 1);
    auto hero = EntityManager::instance().get_player_avatar();
    ChatModel::instance().sendGMChatInfo("@level 150");
    ASSERT_TRUE(runUntil([&] { return hero->getLevel() == 150; }));
    auto& daily = DailyRechargeModel::instance();
    ASSERT_TRUE(runUntil([&] { return daily.button().widget() != nullptr; })) << "the HUD button 每日充值";
    for (int i = 0; i < 120; ++i) frame();
    ASSERT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));
    // A payment of 400 ingots today: the tiers of 60 and 300 are reached.
    ChatModel::instance().sendGMChatInfo("@topup 400");
    for (int i = 0; i < 30; ++i) frame();
    tap(*daily.button().widget());
    ASSERT_TRUE(runUntil([] { return window<DailyRechargeWin>(DailyRechargeModel::kWindowName) != nullptr; }));
    auto win = window<DailyRechargeWin>(DailyRechargeModel::kWindowName);
    ASSERT_TRUE(runUntil([&] { return win->tabs().size() == 5u; })) << "the world's five tiers";
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("allChargeText")->getString(), "400");
    EXPECT_EQ(win->selectedIndex(), 1) << "the first claimable tier";
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("btn_get")->getTitleText(), "立即领取");
    int dots = 0;
    for (const auto& tab : win->tabs()) dots += tab->getNoticeVisibleState() ? 1 : 0;
    EXPECT_EQ(dots, 2) << "two tiers claimable";
    const auto errors = errorLines();
    if (!errors.empty()) ADD_FAILURE() << "an error in the log: " << errors.front();
}

}  // namespace
