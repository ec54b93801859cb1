// The developer console's window commands over its real loopback socket:
// every window registered from start-up on, opening and closing by name, the
// text that becomes a window's parameter, each refusal, and the shots of the
// drawn frame.
#include <gtest/gtest.h>

#ifndef NDEBUG

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "application/WindowCommands.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/StandInWin.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/ConfirmWin.h"
#include "gamecore/systems/common/ui/tips/ItemTipsWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/console/DevConsole.h"
#include "tests/state/ConsoleClient.h"
#include "tests/state/StateTest.h"
#include "tests/support/Tap.h"
#include "tests/wincheck/WindowOpening.h"

namespace {

using statetest::ConsoleClient;
using statetest::StateTest;

constexpr int kGem = 221;  // "三彩宝石" in the item table

class ConsoleWindows : public StateTest {
protected:
    // Start-up to the login screen with the console on a free port.
    void SetUp() override {
        StateTest::SetUp();
        useAppConfig(R"("dbg_port": "0")");
        bootToLogin();
        ASSERT_NE(application::console(), nullptr);
        client = std::make_unique<ConsoleClient>(application::console()->port());
    }
    void TearDown() override {
        client.reset();
        engine::Director::instance().setTimeScale(1.0f);
        StateTest::TearDown();
    }

    std::string ask(const std::string& line) {
        client->send(line + "\n");
        return client->answer();
    }
    static std::vector<std::string> openNames() { return ui().getCurAllActiveWinNameByOrder(); }

    std::unique_ptr<ConsoleClient> client;
};

// Every window name a header of the client declares for its class
// (kWindowName = winnames::<name>, the name written once in the list of names).
std::set<std::string> declaredWindowNames() {
    const std::regex declared(R"re(kWindowName\s*=\s*winnames::([A-Za-z_0-9]+);)re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::sregex_iterator it(text.begin(), text.end(), declared), end; it != end; ++it) {
            names.insert((*it)[1].str());
        }
    }
    return names;
}

TEST_F(ConsoleWindows, EveryWindowIsRegisteredFromStartUpOn) {
    const std::set<std::string> declared = declaredWindowNames();
    ASSERT_GT(declared.size(), 50u) << "the headers were not found: the tests run from the source root";
    for (const std::string& name : declared) EXPECT_TRUE(ui().isRegistered(name)) << "declared: " << name;
    // The windows that only tests had opened before.
    for (const char* name : {"pauseWin", "confirmWin", "sellItemWin", "getMaterialWin", "itemTipsWin", "normalDialog",
                             "purchaseWin", "buyStrengthWin", "bagWin", "skillWin"}) {
        EXPECT_TRUE(ui().isRegistered(name)) << name;
    }
}

TEST_F(ConsoleWindows, WindowsAnswersTheRegisteredNamesOnOneLine) {
    const std::string line = ask("windows");
    std::istringstream words(line);
    const std::vector<std::string> names{std::istream_iterator<std::string>(words),
                                         std::istream_iterator<std::string>()};
    EXPECT_EQ(names, ui().registeredNames());
    EXPECT_EQ(client->arrived(), "") << "one line only";
}

TEST_F(ConsoleWindows, OpenShowsTheWindowAndCloseClosesIt) {
    EXPECT_EQ(ask("open pauseWin"), "opened pauseWin");
    ASSERT_NE(ui().find_window("pauseWin"), nullptr);
    EXPECT_EQ(engine::Director::instance().getTimeScale(), 0.0f) << "the pause prompt stops the game";
    EXPECT_EQ(ask("open pauseWin"), "opened pauseWin") << "opening an open window shows it again";
    const auto open = openNames();
    EXPECT_EQ(std::count(open.begin(), open.end(), "pauseWin"), 1);

    EXPECT_EQ(ask("close pauseWin"), "closed pauseWin");
    EXPECT_EQ(ui().find_window("pauseWin"), nullptr);
    EXPECT_EQ(engine::Director::instance().getTimeScale(), 1.0f);
    EXPECT_EQ(ask("close pauseWin"), "pauseWin is not open");
}

TEST_F(ConsoleWindows, TheTextBecomesTheParameterOfAWindowThatTakesOne) {
    EXPECT_EQ(ask("open confirmWin 确定出售吗？"), "opened confirmWin");
    auto confirm = std::dynamic_pointer_cast<ConfirmWin>(ui().find_window("confirmWin"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->contentText()->getString(), "确定出售吗？");
    // Open already: opened afresh, so the new text is taken.
    EXPECT_EQ(ask("open confirmWin 第二个问题"), "opened confirmWin");
    confirm = std::dynamic_pointer_cast<ConfirmWin>(ui().find_window("confirmWin"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->contentText()->getString(), "第二个问题");

    EXPECT_EQ(ask("open itemTipsWin " + std::to_string(kGem)), "opened itemTipsWin");
    auto tip = std::dynamic_pointer_cast<ItemTipsWin>(ui().find_window("itemTipsWin"));
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->tipPanel(), nullptr);
    auto name =
        std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(tip->tipPanel().get(), "itemName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "三彩宝石");

    EXPECT_EQ(ask("open pauseWin 3"), "opened pauseWin (it takes no parameter: the text is not used)");
}

TEST_F(ConsoleWindows, AWindowOfALockedMenuEntryOpensAndTheAnswerSaysSo) {
    // No hero yet: every gated entry of the system menu is locked; the
    // strengthening entry opens at the level of its feature row.
    EXPECT_EQ(ask("open equipBaseWin"), "opened equipBaseWin (its menu entry is locked: 16级开启)");
    EXPECT_NE(ui().find_window("equipBaseWin"), nullptr);
    // The bag entry has no gate.
    EXPECT_EQ(ask("open bagWin"), "opened bagWin");
}

TEST_F(ConsoleWindows, EachRefusalIsOneLineAndOpensNothing) {
    // A window whose layout is missing cannot be built.
    ui().registerWindow<StandInWin>("brokenWin", "no/such/layout");
    struct Case {
        const char* line;
        std::string answer;  // a prefix where it ends in ": "
    };
    const std::vector<Case> cases = {
        {"open noSuchWin", "refused: no window is registered as noSuchWin"},
        {"open itemTipsWin", "refused: itemTipsWin needs a parameter: the item id"},
        {"open itemTipsWin zwei", "refused: itemTipsWin takes a whole number: the item id"},
        {"open itemTipsWin 22x", "refused: itemTipsWin takes a whole number: the item id"},
        {"open ProtectPayWin 7",
         "refused: ProtectPayWin needs a parameter that no text gives: the guardian gear record"},
        // Opened bare, the jade claim would offer its experience from no jade ("0/0").
        {"open jingyanyu", "refused: jingyanyu needs a parameter that no text gives: the jade to claim from"},
        {"open brokenWin", "refused: brokenWin could not be opened (see the log)"},
        {"close noSuchWin", "refused: no window is registered as noSuchWin"},
        {"open", "usage: open <name> [text]"},
        {"close", "usage: close <name>"},
    };
    const auto before = openNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string answer = ask(c.line);
        if (c.answer.ends_with(": ")) {
            EXPECT_TRUE(answer.starts_with(c.answer) && answer.size() > c.answer.size()) << answer;
        } else {
            EXPECT_EQ(answer, c.answer);
        }
        EXPECT_EQ(client->arrived(), "") << "one line only";
        EXPECT_EQ(openNames(), before);
    }
}

// A name without a class: the console and a road of the game that opens it
// both go to the window manager, which leaves an error line naming it and
// shows the player a notice; the console answers that it refused. A name
// the stand-in window serves opens a box that says so and closes by its own
// button.
TEST_F(ConsoleWindows, ANameWithoutAClassIsRefusedAndTheStandInSaysTheSystemIsNotOpen) {
    EXPECT_EQ(std::string(StandInWin::kText), "系统未开启");
    struct Road {
        const char* what;
        std::string name;
        std::function<void()> open;
    };
    const std::vector<Road> roads = {
        {"the console", "madeUpWin",
         [&] { EXPECT_EQ(ask("open madeUpWin"), "refused: no window is registered as madeUpWin"); }},
        {"the game", "otherMadeUpWin", [&] { EXPECT_EQ(ui().showWindow("otherMadeUpWin"), nullptr); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        CenterNotice::clearAll();
        road.open();
        EXPECT_TRUE(log->contains("no window is registered under the name " + road.name)) << log->text();
        const auto notices = CenterNotice::shown();
        EXPECT_EQ(std::count(notices.begin(), notices.end(), StandInWin::kText), 1);
        EXPECT_EQ(ui().find_window(road.name), nullptr);
    }

    ui().registerWindow<StandInWin>("standInProbeWin", StandInWin::kLayoutPath);
    auto box = ui().showWindow("standInProbeWin");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(StandInWin::isStandIn("standInProbeWin"));
    auto text = box->seekWidgetByName<engine::Text>("Text_content");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "系统未开启");
    auto close = box->seekWidgetByName<engine::Button>("Button_close");
    ASSERT_NE(close, nullptr);
    step(1);
    testsupport::tap(*close);
    step(1);
    EXPECT_EQ(ui().find_window("standInProbeWin"), nullptr);
}

// A developer may open any window in any state: each answers one line and
// the client goes on, at the login screen and in the scene with a hero.
// Every window opens (a stand-in as its "系统未开启" box), but for one
// whose parameter no text gives or none was typed, and one the window
// check lets off as closing itself by design (WindowOpening.h) while its
// reason holds: a window that cannot be built, or closes itself otherwise,
// is a fault.
TEST_F(ConsoleWindows, EveryRegisteredWindowOpensAndClosesWithoutHarm) {
    for (const bool inScene : {false, true}) {
        SCOPED_TRACE(inScene ? "in the scene" : "at the login screen");
        if (inScene) enterScene();
        for (const std::string& name : ui().registeredNames()) {
            SCOPED_TRACE(name);
            const std::string answer = ask("open " + name);
            const auto* letOff = wincheck::letOffOf(name);
            const bool closedByDesign = letOff && letOff->why == wincheck::LetOff::ClosesItself &&
                                        answer == "refused: " + name + " closed itself as it opened (see the log)" &&
                                        letOff->holds();
            EXPECT_TRUE(answer.starts_with("opened " + name) ||
                        answer.starts_with("refused: " + name + " needs a parameter") || closedByDesign)
                << answer;
            if (answer.starts_with("opened ") && StandInWin::isStandIn(name)) {
                auto box = ui().find_window(name);
                auto text = box ? box->seekWidgetByName<engine::Text>("Text_content") : nullptr;
                EXPECT_TRUE(text && text->getString() == StandInWin::kText) << "a stand-in says so";
            }
            step(2);
            ask("close " + name);
            step(1);
        }
    }
}

TEST_F(ConsoleWindows, AShotTakesAPlainPngNameAndNeedsAWindow) {
    for (const char* name : {"../up.png", "a/b.png", "/tmp/x.png", "x.txt", ".png", ".hidden.png", "x..png",
                             "空格 x.png", "x.png/..", "x.PNG"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(WindowCommands::isShotName(name));
        EXPECT_TRUE(ask(std::string("shot ") + name).starts_with("refused: a shot takes a plain file name"));
    }
    for (const char* name : {"login.png", "bag-2_b.png", "v1.2.png"}) EXPECT_TRUE(WindowCommands::isShotName(name));
    EXPECT_EQ(ask("shot"), "usage: shot <name.png>");
    EXPECT_EQ(ask("shot login.png"), "refused: this client draws no window (headless): it takes no pictures");
    EXPECT_FALSE(std::filesystem::exists(native::dataDir() + "/shots/login.png"));
}

// The console on a client drawing through the desktop renderer (offscreen:
// no display needed).
class ConsoleShots : public StateTest {};

TEST_F(ConsoleShots, AShotIsWrittenAfterTheNextFrameIsDrawnAndThenAnswered) {
    backend.close();
    engine::SdlBackend desktop;
    engine::BackendConfig config;
    config.frameSize = {1136, 640};
    ASSERT_TRUE(desktop.openOffscreen(config));
    useAppConfig(R"("dbg_port": "0")");
    UpdateManager::instance().setFinishAtOnce(true);
    application::run();
    desktop.runFrame(1.0f / 60.0f);
    ASSERT_NE(application::console(), nullptr);
    {
        ConsoleClient client(application::console()->port());
        client.send("shot login.png\n");
        EXPECT_EQ(client.arrived(), "") << "no answer before a frame is drawn";
        const std::string path = native::dataDir() + "/shots/login.png";
        EXPECT_FALSE(std::filesystem::exists(path));

        desktop.runFrame(1.0f / 60.0f);
        EXPECT_EQ(client.answer(), "shot " + path);
        engine::RgbaImage picture;
        ASSERT_TRUE(engine::readImageFile(path, picture));
        EXPECT_EQ(picture.width, 1136);
        EXPECT_EQ(picture.height, 640);

        // The same name again replaces the picture.
        client.send("shot login.png\n");
        EXPECT_EQ(client.arrived(), "");
        desktop.runFrame(1.0f / 60.0f);
        EXPECT_EQ(client.answer(), "shot " + path);
    }
    resetAll();
    engine::Director::resetInstance();
    desktop.close();
    ASSERT_TRUE(backend.open());
}

}  // namespace

#endif  // NDEBUG
