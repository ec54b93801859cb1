// The developer test menu, entered only with "test_mode".
#include <string>

#include "common/Log.h"
#include "common/helpers/EngineEventHelper.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/XLogicScene.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "gamecore/state/DevTests.h"
#include "gamecore/state/GameStates.h"

namespace {

// Keeps repeated entries into the state from adding the same folder again. The match is on the
// exact text, so "testRes" and "testRes/" would count as two folders.
void addSearchPathOnce(const std::string& folder) {
    const auto& paths = engine::ResourceFiles::searchPaths();
    for (const auto& p : paths) {
        if (p == folder) return;
    }
    engine::ResourceFiles::addSearchPath(folder);
}

}  // namespace

testState& testState::instance() {
    static testState state;
    return state;
}

// The modules must be loaded before buildMenu, which makes its buttons from the entries registered
// at that moment.
void testState::enter(baseState* previous, const std::any& data) {
    baseState::enter(previous, data);
    addSearchPathOnce("testRes/");
    addSearchPathOnce("testRes/test/");
    test::loadTestModules();
    buildMenu();
}

void testState::leave(baseState* next, const std::any& data) {
    baseState::leave(next, data);
    endCurrentTest();
}

// Each early return keeps what was built so far, so list_ and testRoot_ can be null afterwards;
// startTest and backToMenu check them for that reason.
void testState::buildMenu() {
    auto loaded = resourceHelper::loadCSB(kMenuLayout);
    if (!loaded.ok()) return;  // the loader has logged the error
    menu_ = std::make_shared<GUIWindow>(loaded.node, WINDOW_TYPE::NONE);
    testRoot_ = engine::Node::create();
    testRoot_->setName("testRoot");
    if (auto scene = XLogicScene::getInstance()) {
        scene->addChild(menu_->view, kMenuZOrder);
        scene->addChild(testRoot_, kTestRootZOrder);
    } else {
        Log::logError("testState: no logic scene root for the test menu");
    }

    list_ = menu_->seekWidgetByName<engine::ListView>("ListView_1");
    auto back = menu_->seekWidgetByName("Back");
    if (!list_ || !back) {
        Log::logError("testState: the layout", kMenuLayout, "lacks ListView_1 or Back");
        return;
    }
    for (const auto& entry : test::entries()) {
        // An entry that cannot be started gets no button.
        if (!entry->startTest) continue;
        auto itemLayout = resourceHelper::loadCSB(kItemLayout);
        if (!itemLayout.ok()) return;
        auto item = engine::seekWidgetByName<engine::Button>(itemLayout.node.get(), "buttom");
        if (!item) {
            Log::logError("testState: the layout", kItemLayout, "lacks the widget buttom");
            return;
        }
        // The button must leave its own layout before the list can take it as a child. The layout
        // is loaded anew for each entry, which gives every entry a button of its own.
        item->removeFromParent(false);
        item->setTitleText(entry->name);
        item->setName(entry->name);
        // The callback keeps a copy of the name and looks the entry up again on touch, so it does
        // not depend on the loop's entry.
        const std::string name = entry->name;
        engineEventHelper::registerWidgetLisnter(
            item.get(), [name](engine::Widget*, int) { testState::instance().startTest(name); }, CCEVENT_TOUCHENDED);
        list_->pushBackCustomItem(item);
    }
    engineEventHelper::registerWidgetLisnter(
        back.get(), [](engine::Widget*, int) { testState::instance().backToMenu(); }, CCEVENT_TOUCHENDED);
}

void testState::startTest(const std::string& name) {
    auto entry = test::find(name);
    // Checked before the running test is ended, so an unknown name leaves that test untouched.
    if (!entry || !entry->startTest || !testRoot_) {
        Log::logError("testState: no developer test to start under the name", name);
        return;
    }
    endCurrentTest();
    entry->startTest(*testRoot_);
    // Recorded only once the start has returned; if it throws, no test counts as running and the
    // list stays visible.
    current_ = entry;
    if (list_) list_->setVisible(false);
}

void testState::backToMenu() {
    endCurrentTest();
    // Emptied after endTest has run, so the test can still reach its nodes while it cleans up.
    if (testRoot_) testRoot_->removeAllChildren();
    if (list_) list_->setVisible(true);
}

void testState::endCurrentTest() {
    // Taken out of the member before endTest is called, so an endTest that leads back here finds
    // no current test and is not run twice. The local keeps the entry for the length of the call.
    auto current = std::move(current_);
    current_.reset();
    if (current && current->endTest) current->endTest();
}

// Forgets the running test without calling its endTest, and detaches the menu and the test root
// only where they have a parent.
void testState::reset() {
    current_.reset();
    if (menu_ && menu_->view->getParent() != nullptr) menu_->view->removeFromParent(true);
    if (testRoot_ && testRoot_->getParent() != nullptr) testRoot_->removeFromParent(true);
    menu_.reset();
    testRoot_.reset();
    list_.reset();
}
