// Fixture of the national-day, flower, group, smash and mid-autumn events:
// the event-container fixture with their shipped layouts and art, their
// windows registered, their models back at the program's start, the hero
// at a level that opens every feature, and helpers that put the server's
// messages together.
#pragma once

#include <string>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "gamecore/systems/flowerActivity/view/FlowerActivityWin.h"
#include "gamecore/systems/groupActivity/model/DayGrouponModel.h"
#include "gamecore/systems/groupActivity/model/GroupActivityModel.h"
#include "gamecore/systems/groupActivity/view/GroupActivityWin.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingFeedbackModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingHappyRechargeModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRapidAwardModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRechargeModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingActivityWin.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingRechargePages.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingShopPages.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingZaDanLayer.h"
#include "gamecore/systems/midautumnactivity/model/MidautumnActModel.h"
#include "gamecore/systems/midautumnactivity/view/MidautumnActWin.h"
#include "gamecore/systems/qiqiubaopo/view/QiqiubaopoWin.h"
#include "gamecore/systems/recharge/view/RechargeWin.h"
#include "outside/RichTextHelper.h"
#include "tests/eventcontainers/EventContainerTest.h"

namespace nationaltest {

using eventtest::kDay;
using testsupport::Body;

// The models behind these windows are singletons that outlive a test, so the fixture clears them
// both before and after each one. A test usually opens a page with openGuoQingOn, takes it from
// currentPage, feeds it server messages through helpers such as board, finds and results, and then
// reads widgets, sent bytes or played sounds.
class NationalDayTest : public eventtest::EventContainerTest {
protected:
    void SetUp() override {
        EventContainerTest::SetUp();
        for (const char* folder : {"res/ui/guoqing", "res/ui/flowerActivity", "res/ui/groupActivity",
                                   "res/ui/csd/guoQingActivity", "res/ui/csd/yunying", "res/ui/csd/wonderfulActivity",
                                   "res/ui/csd/groupActivity", "res/ui/qiqiubaopo", "res/ui/midautumnactivity",
                                   "res/ui/recharge", "res/async_ui/guoqingActivity"}) {
            // A folder that does not exist is skipped, so a missing one does not stop the setup.
            if (std::filesystem::exists(folder)) useShippedLayouts(folder);
        }
        GuoQingActivityWin::registerWindow();
        FlowerActivityWin::registerWindow();
        GroupActivityWin::registerWindow();
        // The reset must come before the two init calls, since it would otherwise undo what they
        // set up.
        resetModels();
        FlowerActivityModel::instance().init();
        GroupActivityModel::instance().init();
        heroLevel(150);  // every feature of these events is open
        // Whatever the setup itself sent or played is dropped here, so the counts in a test start
        // from its own actions.
        forget();
        backend.recordingAudio().clearCalls();
    }
    void TearDown() override {
        // The models are cleared while the base fixture is still up; its own teardown comes last.
        resetModels();
        EventContainerTest::TearDown();
    }
    static void resetModels() {
        GuoQingActivityModel::instance().reset();
        FlowerActivityModel::instance().reset();
        GroupActivityModel::instance().reset();
        GuoQingZaDanModel::instance().fini();
        GuoQingHappyRechargeModel::instance().fini();
        GuoQingRechargeModel::instance().fini();
        GuoQingRapidAwardModel::instance().fini();
        GuoQingFeedbackModel::instance().fini();
        DayGrouponModel::instance().fini();
        MidautumnActModel::instance().fini();
        PopupModel::instance().fini();
    }

    static GuoQingActivityModel& guoqing() { return GuoQingActivityModel::instance(); }
    static GuoQingActivityWin* guoqingWin() { return win<GuoQingActivityWin>(GuoQingActivityModel::kWindowName); }
    static GuoQingZaDanModel& zadan() { return GuoQingZaDanModel::instance(); }

    // A record passed straight to the national-day container (its times only).
    static void nationalTimes(int id, double from, double to, int index = 1) {
        // Both times are offsets in seconds from now, so a negative `from` gives a record that has
        // already started: -60 and 3600 mean begun a minute ago with an hour left.
        YunyingRecord r;
        r.id = id;
        r.index = index;
        r.startTime = now() + from;
        r.endTime = now() + to;
        guoqing().setActivityTime(r);
    }
    // The national-day window on row `id`, its record running.
    void openGuoQingOn(int id, int settingId, int index = 1) {
        // The record goes in before the window opens, and the tab is chosen last because it needs
        // the window. A failed ASSERT here leaves only this helper, not the calling test, which is
        // why callers check currentPage for null themselves.
        record(settingId, index);
        guoqing().openYunYingWin();
        ASSERT_NE(guoqingWin(), nullptr);
        guoqingWin()->openTabById(id);
    }
    template <typename P>
    static P* currentPage() {
        // Null means either that the window is closed or that the page on show has another type.
        // The result is a plain pointer and does not keep the page alive once the window goes.
        auto* w = guoqingWin();
        return w ? dynamic_cast<P*>(w->getCurrentLayer()) : nullptr;
    }

    // (151, 95): the opened slots and no own finds.
    void board(const std::vector<int>& slots) {
        Body b;
        b.i32(static_cast<std::int32_t>(slots.size()));
        // board({1, 5}) writes the count 2, then 1, 101, 1 and 5, 101, 1, then the 0 of the empty
        // finds list. board({}) writes two zeros: nothing opened.
        for (int s : slots) b.i32(s).i32(101).i32(1);
        b.i32(0);
        deliver(151, 95, b);
    }
    // (151, 98): finds named "p1" ... "pn".
    void finds(int n) {
        Body b;
        b.i32(n);
        // The running number is both the name's suffix and the last field, so finds(3) gives p1 to
        // p3 with 1 to 3.
        for (int i = 1; i <= n; ++i) b.str("p" + std::to_string(i)).i32(101).i32(i);
        deliver(151, 98, b);
    }
    // A single find has the same three fields as an entry of the full list but no count in front.
    void oneFind(const std::string& name) { deliver(151, 100, Body().str(name).i32(102).i32(1)); }
    // (151, 96): results of slots.
    void results(const std::vector<int>& slots) {
        Body b;
        // The count and slot numbers are single bytes here, while board writes them as 32-bit
        // values.
        b.u8(static_cast<std::uint8_t>(slots.size()));
        for (int s : slots) b.u8(static_cast<std::uint8_t>(s)).i32(103).i32(2);
        deliver(151, 96, b);
    }

    int awardSounds() {
        int n = 0;
        // The count runs from the end of the setup, so a test proves that nothing new sounded by
        // finding the same number again.
        for (const auto& c : backend.recordingAudio().calls()) {
            if (c.op == "playEffect" && c.path.find("getaward") != std::string::npos) ++n;
        }
        return n;
    }
    static std::string textOf(const engine::Node* root, std::string_view name) {
        auto t = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(root, name));
        return t ? t->getString() : "<none>";
    }
    static engine::WidgetPtr widgetOf(const engine::Node* root, std::string_view name) {
        return engineUIHelper::seekWidgetByName(root, name);
    }
    static bool grey(const engine::Node* root, std::string_view name) {
        // Grey is recognised by the widget drawing with a program other than the standard one. A
        // missing widget also gives false, so false alone does not prove that the widget is there.
        auto w = engineUIHelper::seekWidgetByName(root, name);
        return w && w->getProgram() != engine::kStandardProgram;
    }
};

}  // namespace nationaltest
