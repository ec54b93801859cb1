// The enter-game loading window (module loading four per frame, the one
// registration of every handler, the first-frame step, the climbing bar and
// its target, the end event) and the welcome dialog's timings.
#include <optional>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/LoadingBar.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/startgame/StartGameDialog.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "tests/loginui/LoginUiTest.h"
#include "tests/support/ResourceOverlay.h"

namespace loginuitest {
namespace {

// Steps the loading window frame by frame and checks the order of its work: modules load, the
// handlers are registered, the first-call step runs, and the bar climbs once the entry is
// accepted. At 100 it closes and sends the end event, which the fixture counts. Module loading and
// registration are shared by all windows and happen once, so the fixture resets them between
// tests. The second fixture covers the welcome dialog, whose closing lets the quest go on.
class LoadingWinTest : public LoginUiTest {
protected:
    void SetUp() override {
        LoginUiTest::SetUp();
        // The callback captures the fixture, so TearDown drops the handle before anything else.
        listener =
            CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish, [this](engine::EventCustom*) { ++finishes; });
    }
    void TearDown() override {
        listener.reset();
        LoginUiTest::TearDown();
        // The module and tip tables are static and would outlive the fixture, so they are reset to
        // keep one test's table from reaching the next.
        FeatureModules::reset();
        loadingtips::reset();
    }

    // The module table holds the first `count` modules of the shipped one
    // (the game reads it from the resource folder).
    void useModules(int count) {
        // The list is read before the replacement is written, so call this only while the shipped
        // table is still in use, with a count no larger than its size. A failed assertion here
        // leaves only this helper, not the calling test.
        const std::vector<std::string> shipped = FeatureModules::list();
        ASSERT_GE(shipped.size(), static_cast<std::size_t>(count));
        useModuleTable(std::vector<std::string>(shipped.begin(), shipped.begin() + count));
    }
    void useModuleTable(const std::vector<std::string>& paths) {
        // The order matters: the file is written, the overlay put to use, and the list reset last,
        // so that the next list() gives the new table and not the one read before.
        resources.write(FeatureModules::kTableFile, Json{{"systems_init_list", paths}}.dump());
        resources.use();
        FeatureModules::reset();
    }
    // Opens the window as the role model does: entry not yet accepted, the
    // enter request as the first-frame step.
    std::shared_ptr<LoadingWin> openAsTheRoleModelDoes() {
        // The window must be open before the two static calls that follow, because without a
        // window they do nothing.
        auto w = open<LoadingWin>(LoadingWin::kWindowName);
        LoadingWin::setEnterSuccState(false);
        LoadingWin::setFirstCallFunc([this] { ++enterRequests; });
        return w;
    }
    std::string percentText(const LoadingWin& w) { return widget<engine::Text>(w, "percent")->getString(); }
    float bar(const LoadingWin& w) { return widget<engine::LoadingBar>(w, "LoadingBar")->getPercent(); }
    // The flag the registration's row of the magic-treasure model sets: a
    // registration that ran again would set it once more.
    static std::optional<bool> registeredFlag() { return fabaoMagicmodel::instance().getAction(); }

    testsupport::ResourceOverlay resources;
    EventListenerHandle listener;
    int enterRequests = 0;
    int finishes = 0;
};

TEST_F(LoadingWinTest, TenModulesFillTwentyPercentInThreeFramesThenTheEnterRequestGoesOut) {
    useModules(10);
    auto w = openAsTheRoleModelDoes();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(percentText(*w), "资源加载中：0%");
    EXPECT_EQ(w->moduleCount(), 10);
    struct Frame {
        int nextModule;  // the position of the next module to load (from 1)
        float percent;
        bool registered;
        int enterRequests;
    };
    // Loading fills the first 20 % in proportion to the modules done: 4 of 10 give 8 %, 8 give 16
    // % and the last two complete 20 %. Index 11 is one past the end. Registration happens in the
    // frame that loads the last module, the enter request only in the next.
    const std::vector<Frame> frames = {
        {5, 8.0f, false, 0},
        {9, 16.0f, false, 0},
        {11, 20.0f, true, 0},
        {11, 20.0f, true, 1},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i + 1);
        step(1, kFrame);
        EXPECT_EQ(w->nextModuleIndex(), frames[i].nextModule);
        EXPECT_FLOAT_EQ(w->currentPercent(), frames[i].percent);
        EXPECT_FLOAT_EQ(bar(*w), frames[i].percent);
        EXPECT_EQ(percentText(*w), "资源加载中：" + std::to_string(static_cast<int>(frames[i].percent)) + "%");
        EXPECT_EQ(PacketRegister::hasRegistered(), frames[i].registered);
        EXPECT_EQ(enterRequests, frames[i].enterRequests);
    }
    EXPECT_EQ(registeredFlag(), std::optional<bool>(true)) << "the rows ran";
    EXPECT_FALSE(LoadingWin::modulesPending());

    // Until the entry is accepted the bar stands at 20 %.
    step(30, kFrame);
    // Thirty further frames neither move the bar nor send the request a second time.
    EXPECT_FLOAT_EQ(w->currentPercent(), 20.0f);
    EXPECT_EQ(enterRequests, 1);

    // Accepted: it climbs with growing speed, then hides and announces the end.
    LoadingWin::setEnterSuccState(true);
    step(1, kFrame);
    EXPECT_FLOAT_EQ(w->currentPercent(), 20.6f);
    step(1, kFrame);
    // The first step adds 0.6 and the second 0.622, so the speed grows by 0.022. Growing evenly, n
    // steps add 0.6n + 0.011n(n - 1): 78.8 after 62 and 80.8 after 63, which passes the 80 still
    // needed.
    EXPECT_NEAR(w->currentPercent(), 20.6f + 0.622f, 1e-4);
    // Starts at 2 because two climbing steps have already been run. The bound of 200 ends the loop
    // if the bar stops short.
    int framesToFull = 2;
    while (w->currentPercent() < 100.0f && framesToFull < 200) {
        step(1, kFrame);
        ++framesToFull;
    }
    EXPECT_NEAR(framesToFull, 63, 2) << "about one second at 60 frames";
    // Reaching 100 does not end the window at once: the full bar stands for a frame, and the next
    // one sends the event and closes.
    EXPECT_EQ(finishes, 0);
    step(1, kFrame);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(LoadingWin::openWindow(), nullptr);
    // The test's own pointer keeps the closed window alive, so its timer can still be asked about.
    EXPECT_FALSE(w->isTimerRunning());
    step(5, kFrame);
    EXPECT_EQ(finishes, 1);
}

TEST_F(LoadingWinTest, ALaterOpeningLoadsNothingAndRunsItsStepOnTheFirstFrame) {
    useModules(6);
    auto w = openAsTheRoleModelDoes();
    // Six modules need two frames, four and then two, and the request goes out on the third.
    step(3, kFrame);
    ASSERT_EQ(enterRequests, 1);
    LoadingWin::closeWin();
    ASSERT_EQ(LoadingWin::openWindow(), nullptr);
    // Clears the trace of the first registration; a second one would set the flag to true again.
    fabaoMagicmodel::instance().setAction(std::nullopt);

    w = openAsTheRoleModelDoes();
    EXPECT_FLOAT_EQ(w->currentPercent(), 0.0f);
    step(1, kFrame);
    EXPECT_EQ(enterRequests, 2) << "the step on the first frame";
    EXPECT_EQ(w->nextModuleIndex(), 1) << "no module loads again";
    EXPECT_EQ(registeredFlag(), std::nullopt) << "nothing registers again";
    step(10, kFrame);
    // The 20 % belongs to module loading, so a later opening waits at 0 and not at 20.
    EXPECT_FLOAT_EQ(w->currentPercent(), 0.0f) << "0 % until the entry is accepted";
}

TEST_F(LoadingWinTest, ALoweredTargetHoldsTheBarUntilItIsRaisedTo100) {
    useModules(1);
    auto w = openAsTheRoleModelDoes();
    LoadingWin::setEnterSuccState(true);
    while (w->currentPercent() < 95.0f) step(1, kFrame);
    // Puts the target below a bar that has already passed 95. The bar must stop there and not jump
    // back.
    LoadingWin::setPercent(93);
    const float held = w->currentPercent();
    step(20, kFrame);
    EXPECT_FLOAT_EQ(w->currentPercent(), held);
    // Raises the target from 93 to 96. The bar moves by almost 2 a frame at this height and leaves
    // the loop above at about 96.9, so it is still ahead of the target.
    for (int i = 0; i < 3; ++i) LoadingWin::addPercent(1);
    step(20, kFrame);
    EXPECT_FLOAT_EQ(w->currentPercent(), held) << "96 is still below the bar";
    EXPECT_EQ(finishes, 0);
    for (int i = 0; i < 4; ++i) LoadingWin::addPercent(1);
    // 93 + 7 = 100. Only a target of 100 lets the bar finish and the end event go out.
    EXPECT_FLOAT_EQ(w->targetPercent(), 100.0f) << "seven additions";
    step(20, kFrame);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(LoadingWin::openWindow(), nullptr);
}

TEST_F(LoadingWinTest, CloseWinWhileClimbingSendsNoEndEvent) {
    useModules(2);
    auto w = openAsTheRoleModelDoes();
    LoadingWin::setEnterSuccState(true);
    step(20, kFrame);
    ASSERT_GT(w->currentPercent(), 20.0f);
    LoadingWin::closeWin();
    EXPECT_EQ(LoadingWin::openWindow(), nullptr);
    EXPECT_FALSE(w->isTimerRunning());
    // A full climb takes about 63 frames, so 200 leave ample time for an event that was still
    // going to come.
    step(200, kFrame);
    EXPECT_EQ(finishes, 0);
}

TEST_F(LoadingWinTest, ClassOperationsWithoutTheWindowDoNothing) {
    LoadingWin::setFirstCallFunc([this] { ++enterRequests; });
    LoadingWin::setEnterSuccState(false);
    LoadingWin::setPercent(50);
    LoadingWin::addPercent(5);
    LoadingWin::closeWin();
    step(5, kFrame);
    EXPECT_EQ(enterRequests, 0);
    // The false set above had no window to act on and was dropped, so the state still reads true.
    EXPECT_TRUE(LoadingWin::enterSuccState());
    EXPECT_FALSE(LoadingWin::hasPendingStep());
}

TEST_F(LoadingWinTest, AnEmptyModuleListCountsAsLoaded) {
    useModuleTable({});
    auto w = openAsTheRoleModelDoes();
    step(1, kFrame);
    // With no module to load, the first frame still has to fill the 20 % and register the
    // handlers, because the enter request comes after them.
    EXPECT_FLOAT_EQ(w->currentPercent(), 20.0f);
    EXPECT_TRUE(PacketRegister::hasRegistered());
    step(1, kFrame);
    EXPECT_EQ(enterRequests, 1);
}

TEST_F(LoadingWinTest, AnUnknownModuleIsLoggedAndTheLoadingGoesOn) {
    // Taken from the shipped list before the table is replaced, so that a real module stands
    // beside the made-up one.
    const std::string known = FeatureModules::list().at(0);
    useModuleTable({known, "test/unknown"});
    auto w = openAsTheRoleModelDoes();
    step(1, kFrame);
    EXPECT_TRUE(log->contains("no module test/unknown in this build"));
    EXPECT_FALSE(log->contains("no module " + known));
    // A module that cannot be loaded still counts. Otherwise the bar would never reach 20 % and
    // the enter request would not follow.
    EXPECT_FLOAT_EQ(w->currentPercent(), 20.0f) << "both count as loaded";
    EXPECT_TRUE(PacketRegister::hasRegistered());
    step(1, kFrame);
    EXPECT_EQ(enterRequests, 1);
    // Every module the shipped list names is known to this build.
    resources.write(FeatureModules::kTableFile, nativetest::readAll(FeatureModules::kTableFile));
    // The shipped table has just been written back over the test's own, and the reset makes list()
    // read it.
    FeatureModules::reset();
    ASSERT_FALSE(FeatureModules::list().empty());
    for (const auto& path : FeatureModules::list()) {
        EXPECT_TRUE(FeatureModules::knownModules().count(path)) << path;
    }
}

TEST_F(LoadingWinTest, ATipAndItsIconAreShownAndTheBackgroundSwallowsTouches) {
    // With a single tip and a single icon number in the table, the window can show nothing else,
    // however it picks.
    resources.write(loadingtips::kTableFile, R"({"loadingConf": ["唯一的提示"], "IconTable": [3]})");
    resources.use();
    loadingtips::reset();
    useModules(1);
    auto w = open<LoadingWin>(LoadingWin::kWindowName);
    EXPECT_EQ(w->tipText(), "唯一的提示");
    EXPECT_EQ(widget<engine::ImageView>(*w, "Image_icon")->getRenderFile(), "ui/loading/3.png");
    EXPECT_FALSE(widget<engine::Widget>(*w, "Image_bg")->isVisible());
    EXPECT_TRUE(widget<engine::Widget>(*w, "Image_1")->isTouchEnabled());
    // The shipped table: a tip without an icon number uses icon 1.
    resources.write(loadingtips::kTableFile, nativetest::readAll(loadingtips::kTableFile));
    loadingtips::reset();
    const auto& shipped = loadingtips::tips();
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(shipped.back().icon, 1);
}

// ---- the welcome dialog ------------------------------------------------------

class StartGameDialogTest : public LoginUiTest {
protected:
    // A quest to go on with, and the auto-run banner of the run before: the
    // quest's next run takes the banner away first.
    static void aQuestToGoOnWith() {
        TaskModel::instance().setLastDoneTask(2);
        TaskModel::instance().createAutoEffect();
    }
    // Judged by the missing banner, so it means something only after createAutoEffect(): with no
    // banner put up beforehand it would be true without the quest having run.
    static bool wentOn() { return !TaskModel::instance().isDoingTask(); }
};

TEST_F(StartGameDialogTest, AClickCountsFromTwoSecondsOnAndWithoutOneItClosesAfterFive) {
    struct Case {
        double clickAt;  // seconds after opening; negative: no click
        double closedAt;
    };
    // A click at 1.5 s comes too early and is ignored, so the dialog closes by itself at 5 s. A
    // click at 2.5 s closes it at once. The time -1 never equals t, so that row has no click.
    for (const auto& c : {Case{1.5, 5.0}, Case{2.5, 2.5}, Case{-1, 5.0}}) {
        SCOPED_TRACE(c.clickAt);
        aQuestToGoOnWith();
        auto w = open<StartGameDialog>(StartGameDialog::kWindowName);
        ASSERT_NE(w, nullptr);
        auto isOpen = [] { return window<StartGameDialog>(StartGameDialog::kWindowName) != nullptr; };
        double closedAt = -1;
        // A quarter of a second is exact in binary, so t meets 1.5 and 2.5 exactly and can be
        // compared with ==.
        for (double t = 0; t < 6.0 && closedAt < 0; t += 0.25) {
            if (t == c.clickAt) {
                tap(*w, "Panel_1");
                if (!isOpen()) closedAt = t;
            }
            if (closedAt >= 0) break;
            step(1, 0.25f);
            // A close during a step is recorded at the end of that step: the one that begins at
            // 4.75 gives 5.0. A close by click is recorded at t itself, since no time has passed.
            if (!isOpen()) closedAt = t + 0.25;
        }
        EXPECT_DOUBLE_EQ(closedAt, c.closedAt);
        EXPECT_EQ(window<StartGameDialog>(StartGameDialog::kWindowName), nullptr);
        EXPECT_TRUE(wentOn()) << "the quest runs again";
        // The banner is put back and five more seconds are run. If the closed dialog's timer still
        // fired, the quest would run again and take the banner away.
        TaskModel::instance().createAutoEffect();
        step(20, 0.25f);
        EXPECT_FALSE(wentOn()) << "once";
        // Removes the banner this row put up, so the next row starts without it.
        TaskModel::instance().cancelTaskEffect();
    }
}

TEST_F(StartGameDialogTest, TheArtSlidesAndFadesIntoPlace) {
    auto w = open<StartGameDialog>(StartGameDialog::kWindowName);
    auto image = w->findNodeByName("Image_1");
    auto role = w->findNodeByName("role_1");
    auto text = w->findNodeByName("text_2");
    auto title = w->findNodeByName("title1_3");
    // The places of rest are 600, 300 and 420. The image starts 900 to the right of its place, the
    // role 900 to the left and the title 700 above, at 1120.
    EXPECT_FLOAT_EQ(image->getPositionX(), 600.0f + 900.0f);
    EXPECT_FLOAT_EQ(role->getPositionX(), 300.0f - 900.0f);
    EXPECT_EQ(text->getOpacity(), 0);
    EXPECT_FLOAT_EQ(title->getPositionY(), 420.0f + 700.0f);
    for (int i = 0; i < 10; ++i) step(1, 0.1f);  // 1.0 s
    EXPECT_NEAR(image->getPositionX(), 600.0f, 0.01f);
    EXPECT_NEAR(role->getPositionX(), 300.0f, 0.01f);
    // After one second the title has come down from 1120 to 520, while the image and the role are
    // already in place.
    EXPECT_NEAR(title->getPositionY(), 520.0f, 0.01f) << "100 px above its place";
    for (int i = 0; i < 4; ++i) step(1, 0.1f);  // 1.4 s: faded in
    EXPECT_EQ(text->getOpacity(), 255);
}

}  // namespace
}  // namespace loginuitest
