/*
 * Keeps the registry of window classes by name and the list of open windows, whose views hang on
 * one UI root node. showWindow looks a name up in the open list first and builds a window from its
 * class only when there is none; close takes the entry out before it tears the window down. Each
 * entry carries its own hidden flag, which is combined with the two switches for main and other
 * windows. Classes with a scene wait are put aside while a covering window is open, and endWaits
 * shows or closes them once the scene is free.
 */
#include "common/ui/UIManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "common/Log.h"
#include "common/WorldQueries.h"
#include "common/ui/Dialogs.h"
#include "common/ui/StandInWin.h"
#include "common/ui/WindowNames.h"
#include "config/Config.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/LayerColor.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

engine::NodePtr makeRoot() {
    auto root = engine::Node::create();
    root->setName("ui_root");
    return root;
}

// Windows closed in one bulk close do not bring the system menu back.
struct BulkClose {
    // Saves the earlier value, so a bulk close inside another one leaves the flag set until the
    // outer one ends.
    explicit BulkClose(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~BulkClose() { flag_ = previous_; }
    BulkClose(const BulkClose&) = delete;
    BulkClose& operator=(const BulkClose&) = delete;

private:
    bool& flag_;
    bool previous_;
};

// While this is true, close() does not reopen the system menu and endWaits() does nothing.
bool g_bulkClose = false;

}  // namespace

UIManager& UIManager::instance() {
    static UIManager manager;
    return manager;
}

UIManager::UIManager() {
    state_.root = makeRoot();
    // Loading the window manager: the dialogs that need it may now show, and
    // the display-count labels go on the UI root.
    Config::instance().showUi = true;
    // The root is looked up at each call instead of being captured, because reset() replaces it.
    Config::setUiRootProvider([] { return UIManager::instance().get_ui_root(); });
}

// ---- registry ----

void UIManager::registerWindow(std::string name, std::string layoutPath, WindowFactory factory, WINDOW_TYPE type,
                               int flag, WindowTextParam textParam) {
    registerClass(std::move(name), WindowClass{std::move(layoutPath), type, flag, std::move(factory), textParam});
}

// A later registration under the same name replaces the earlier one; windows already open are left
// as they are. A rejected call leaves the registry unchanged.
void UIManager::registerClass(std::string name, WindowClass cls) {
    if (name.empty() || !cls.factory) {
        Log::logError("UIManager.registerWindow: a window name and a class are needed");
        return;
    }
    state_.registry[std::move(name)] = std::move(cls);
}

void UIManager::installWindowTable(WindowTable table) {
    // The table is kept as well as registered, so that reset() can register it again after
    // clearing the registry.
    table_ = std::move(table);
    registerTable();
}

void UIManager::registerTable() {
    std::unordered_map<std::string, bool> seen;
    for (const auto& [name, cls] : table_) {
        // The first entry wins only within the table. A class registered earlier under the same
        // name by registerWindow is replaced by the table's.
        if (!seen.emplace(name, true).second) {
            Log::logError("UIManager: the window table names", name, "twice; the first class stays");
            continue;
        }
        registerClass(name, cls);
    }
}

bool UIManager::isRegistered(std::string_view name) const {
    return windowClass(name) != nullptr;
}

// The pointer leads into the registry itself, so do not hold it across code that may register
// classes; showWindow copies the class for that reason.
const UIManager::WindowClass* UIManager::windowClass(std::string_view name) const {
    auto it = state_.registry.find(std::string(name));
    return it == state_.registry.end() ? nullptr : &it->second;
}

std::vector<std::string> UIManager::registeredNames() const {
    std::vector<std::string> names;
    names.reserve(state_.registry.size());
    for (const auto& [name, cls] : state_.registry) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// ---- set-up ----

void UIManager::init() {
    if (state_.initialised) return;
    state_.initialised = true;
    Log::print("UIManager.init");
}

void UIManager::switchScene(engine::Node* uiLayer) {
    if (uiLayer == nullptr) {
        Log::logError("UIManager.switchScene: no UI layer");
        return;
    }
    // The root moves with all its windows, so they stay open over a change of scene.
    if (state_.root->getParent() == uiLayer) return;
    if (state_.root->getParent() != nullptr) state_.root->removeFromParent(false);
    uiLayer->addChild(state_.root);
}

// ---- windows ----

UIManager::Entry* UIManager::findEntry(std::string_view name) {
    auto it = std::find_if(state_.open.begin(), state_.open.end(), [&](const Entry& e) { return e.name == name; });
    return it == state_.open.end() ? nullptr : &*it;
}

const UIManager::Entry* UIManager::findEntry(std::string_view name) const {
    auto it = std::find_if(state_.open.begin(), state_.open.end(), [&](const Entry& e) { return e.name == name; });
    return it == state_.open.end() ? nullptr : &*it;
}

int UIManager::zOrderOf(WINDOW_TYPE type) {
    switch (type) {
        case WINDOW_TYPE::MAIN:
            return kMainZOrder;
        case WINDOW_TYPE::DIALOG:
            return kDialogZOrder;
        case WINDOW_TYPE::NONE:
        case WINDOW_TYPE::NORMAL:
            break;
    }
    return kWindowZOrder;
}

void UIManager::applyVisibility(Entry& entry) {
    // Dialogs follow the windowsShown switch, like normal windows. A window hidden by name stays
    // hidden when its switch is turned on again, since both conditions must hold.
    const bool kindShown = entry.window->windowType == WINDOW_TYPE::MAIN ? state_.mainUiShown : state_.windowsShown;
    entry.window->windowView->setVisible(!entry.hidden && kindShown);
}

void UIManager::raise(Entry& entry) {
    state_.root->reorderChild(entry.window->windowView.get(), zOrderOf(entry.window->windowType));
}

namespace {

// A window opened now is opened at the player's doing.
bool playersInputNow() {
    engine::Director* director = engine::Director::current();
    return director && director->getEventDispatcher().deliveringPlayersInput();
}

}  // namespace

// Returns the open window or a newly built one, nullptr when that fails. The param reaches only
// the factory: for a name that is already open it is dropped.
std::shared_ptr<GUIWindow> UIManager::showWindow(std::string_view name, std::any param) {
    if (Entry* open = findEntry(name)) {
        // A window already waiting is left untouched: no second active(), and byPlayer keeps its
        // value.
        if (open->waiting) return open->window;
        // A hidden window asked for under a cover is only marked; endWaits() shows it later. One
        // that is already visible is not put aside.
        if (open->hidden && waitsUnderCover(name)) {
            open->waiting = true;
            open->byPlayer = playersInputNow();
            return open->window;
        }
        // Shown again by the system, a window the player opened stays his.
        open->byPlayer = open->hidden ? playersInputNow() : open->byPlayer || playersInputNow();
        open->hidden = false;
        raise(*open);
        applyVisibility(*open);
        auto window = open->window;  // active() may close it
        window->active();
        return window;
    }
    const WindowClass* registered = windowClass(name);
    if (registered == nullptr) {
        // A name without a class is a fault of the caller; the player hears
        // that the system is not open rather than seeing nothing at all.
        Log::logError("UIManager.showWindow: no window is registered under the name", name);
        if (auto* dialogs = Dialogs::port.get()) dialogs->notice(StandInWin::kText);
        return nullptr;
    }
    // A copy: the class's constructor may register or open other windows.
    const WindowClass cls = *registered;
    auto parts = GUIWindow::loadParts(cls.layoutPath, cls.type, cls.flag);
    if (!parts) {
        // The layout loader has logged the error with the file.
        Log::logWarn("UIManager.showWindow: the window", name, "was not opened");
        return nullptr;
    }
    std::shared_ptr<GUIWindow> window;
    // The window enters the open list only after it is built, so a throwing constructor leaves no
    // entry behind.
    try {
        window = cls.factory(parts->root, cls.type, parts->timeline, parts->frame, std::move(param));
    } catch (const std::exception& e) {
        Log::logError("UIManager.showWindow: the window", name, "could not be built:", e.what());
        return nullptr;
    } catch (...) {
        Log::logError("UIManager.showWindow: the window", name, "could not be built");
        return nullptr;
    }
    if (!window || !window->windowView) {
        Log::logError("UIManager.showWindow: the class of", name, "made no window");
        return nullptr;
    }
    if (Entry* opened = findEntry(name)) {
        // The constructor opened its own name: keep the first, drop this one.
        window->releaseWindow();
        return opened->window;
    }
    // The name is set only after the constructor has returned, so a constructor cannot rely on
    // _windowName.
    window->_windowName = std::string(name);
    if (window->windowView->getParent() != nullptr) window->windowView->removeFromParent(false);
    state_.root->addChild(window->windowView, zOrderOf(window->windowType));
    // Worked out before the entry is added: a class that both covers the scene and waits for it
    // would otherwise count itself as the cover.
    const bool waiting = waitsUnderCover(name);
    // The same value fills both the hidden and the waiting flag. A waiting entry is always hidden
    // too, and hide_window and endWaits keep to that.
    state_.open.push_back(Entry{std::string(name), window, waiting, waiting, playersInputNow()});
    applyVisibility(state_.open.back());
    window->active();
    // Opened and put aside at once, as a hide does, until the cover goes.
    if (waiting) window->unActive();
    return window;
}

std::shared_ptr<GUIWindow> UIManager::find_window(std::string_view name) const {
    const Entry* e = findEntry(name);
    return e ? e->window : nullptr;
}

void UIManager::hide_window(std::string_view name, bool closeIt) {
    if (closeIt) {
        close(name);
        return;
    }
    Entry* e = findEntry(name);
    if (e == nullptr) return;
    // An explicit hide also cancels a pending wait, so the window does not pop up when the cover
    // goes.
    e->waiting = false;
    if (e->hidden) return;
    e->hidden = true;
    applyVisibility(*e);
    // This copy keeps the window alive if unActive() closes it; the entry pointer must not be used
    // from here on.
    auto window = e->window;
    window->unActive();
    // The window just hidden may have been the last one covering the scene.
    endWaits();
}

bool UIManager::waitsUnderCover(std::string_view name) const {
    const WindowClass* cls = windowClass(name);
    return cls != nullptr && cls->sceneWait != SceneWait::None && sceneCovered();
}

// Only an entry's own hidden flag counts here: a covering window made invisible by showMainUI or
// setWindowVisible still covers.
bool UIManager::sceneCovered() const {
    for (const Entry& e : state_.open) {
        if (e.hidden) continue;
        const WindowClass* cls = windowClass(e.name);
        if (cls != nullptr && cls->coversScene) return true;
    }
    return false;
}

bool UIManager::waitsForScene(std::string_view name) const {
    const Entry* e = findEntry(name);
    return e != nullptr && e->waiting;
}

void UIManager::endWaits() {
    if (g_bulkClose || sceneCovered()) return;
    // Names are collected and flags cleared before anything is shown, because showWindow and close
    // change the open list and may enter this method again.
    std::vector<std::string> waiting;
    for (Entry& e : state_.open) {
        if (!e.waiting) continue;
        e.waiting = false;
        waiting.push_back(e.name);
    }
    for (const std::string& name : waiting) {
        const WindowClass* cls = windowClass(name);
        // An earlier turn of this loop may have closed this window.
        if (findEntry(name) == nullptr || cls == nullptr) continue;
        const WorldQueries* world = cls->sceneWait == SceneWait::InDungeon ? WorldQueries::port.get() : nullptr;
        // A window meant for the dungeon is closed instead of shown when the player has left it,
        // or when there is no world to ask.
        if (cls->sceneWait == SceneWait::InDungeon && !(world && world->inDungeon())) {
            close(name);
        } else {
            // If a window shown earlier in this loop covers the scene, showWindow marks this one
            // as waiting again.
            showWindow(name);
        }
    }
}

void UIManager::close(std::string_view name) {
    auto it = std::find_if(state_.open.begin(), state_.open.end(), [&](const Entry& e) { return e.name == name; });
    if (it == state_.open.end()) return;
    // Copied before the erase, since the name passed in may belong to the entry or its window.
    const std::string closedName = it->name;
    std::shared_ptr<GUIWindow> window = std::move(it->window);
    // The entry goes before destroy() runs, so closing the same name from inside destroy() finds
    // nothing and does not recurse.
    state_.open.erase(it);
    try {
        window->destroy();
    } catch (const std::exception& e) {
        Log::logError("UIManager: destroy of the window", closedName, "failed:", e.what());
    } catch (...) {
        Log::logError("UIManager: destroy of the window", closedName, "failed");
    }
    // Whatever an override left undone: timers stopped, frame off the screen.
    window->releaseWindow();
    std::weak_ptr<GUIWindow> weak = window;
    // The window may be closing itself from its own callback: it stays until
    // the end of the frame.
    if (engine::Director* director = engine::Director::current()) director->releaseAtFrameEnd(std::move(window));
    // Without a director the window was not moved away, and its reference is dropped here.
    window.reset();
#ifndef NDEBUG
    auditClosed(closedName, weak);
#endif
    // Closing the window named by setMenuRegName brings the system menu back. The menu's own name
    // is excluded, or closing it would open it again at once.
    if (!g_bulkClose && state_.menuRegName && *state_.menuRegName == closedName && closedName != winnames::menuItemWin &&
        isRegistered(winnames::menuItemWin)) {
        showWindow(winnames::menuItemWin);
    }
    endWaits();
}

void UIManager::auditClosed(const std::string& name, const std::weak_ptr<GUIWindow>& window) {
    engine::Director* director = engine::Director::current();
    if (director == nullptr) return;
    // Two hops: the first runs at the next frame step, the second one frame
    // later, after the frame-end release of the closed window has run.
    director->getScheduler().scheduleOnce(
        [name, window](float) {
            engine::Director* d = engine::Director::current();
            if (d == nullptr) return;
            d->getScheduler().scheduleOnce(
                [name, window](float) {
                    if (!window.expired()) {
                        Log::logWarn("UIManager: the closed window", name,
                                     "is still kept a frame after it closed (a leaked reference)");
                    }
                },
                &instance(), 0.0f);
        },
        &instance(), 0.0f);
}

// Picks the names first, newest window first, and closes them afterwards, since close() erases
// from the list being walked. A name that an earlier close has already taken away is passed over
// by close().
void UIManager::closeWhere(const std::function<bool(const Entry&)>& which) {
    {
        BulkClose bulk(g_bulkClose);
        std::vector<std::string> names;
        for (auto it = state_.open.rbegin(); it != state_.open.rend(); ++it) {
            if (which(*it)) names.push_back(it->name);
        }
        for (const auto& n : names) close(n);
    }
    // Outside the block on purpose: the flag is restored by then, so waits held back during the
    // bulk close are settled once. Inside an outer bulk close this does nothing and the outer one
    // settles them.
    endWaits();
}

void UIManager::destroyAllWindows() {
    closeWhere([](const Entry&) { return true; });
}

// Main windows stay open here, while closeAllWindow closes them too.
void UIManager::close_all_window() {
    closeWhere([](const Entry& e) { return e.window->windowType != WINDOW_TYPE::MAIN; });
}

void UIManager::closeAllWindow() {
    closeWhere([](const Entry&) { return true; });
}

void UIManager::close_all_dialog() {
    closeWhere([](const Entry& e) { return e.window->windowType == WINDOW_TYPE::DIALOG; });
}

void UIManager::closeAllWindowEx(std::optional<std::string_view> keep) {
    const std::string kept = keep ? std::string(*keep) : std::string();
    // Without a name to keep everything is closed, main windows included; with one, only that
    // window stays.
    closeWhere([&](const Entry& e) { return !keep || e.name != kept; });
}

void UIManager::close_all_window_except(std::optional<std::string_view> keep) {
    // The braces select the list overload below. An empty optional is skipped there, so then only
    // the main windows stay.
    close_all_window_except({keep});
}

void UIManager::close_all_window_except(std::initializer_list<std::optional<std::string_view>> keep) {
    std::vector<std::string> kept;
    for (const auto& name : keep) {
        if (name) kept.emplace_back(*name);
    }
    closeWhere([&](const Entry& e) {
        return e.window->windowType != WINDOW_TYPE::MAIN && std::find(kept.begin(), kept.end(), e.name) == kept.end();
    });
}

void UIManager::showMainUI(bool flag) {
    // The switch is stored as well as applied, so windows opened later follow it too.
    state_.mainUiShown = flag;
    for (auto& e : state_.open) applyVisibility(e);
}

void UIManager::setWindowVisible(bool flag) {
    state_.windowsShown = flag;
    for (auto& e : state_.open) applyVisibility(e);
}

// The order is that of the root's children, not the order of opening. Children that belong to no
// open window, such as the colour screen, are left out.
std::vector<std::string> UIManager::getCurAllActiveWinNameByOrder() const {
    std::vector<std::string> names;
    for (const auto& child : state_.root->getChildren()) {
        if (!child->isVisible()) continue;
        for (const auto& e : state_.open) {
            if (e.window->windowView == child) {
                names.push_back(e.name);
                break;
            }
        }
    }
    return names;
}

engine::NodePtr UIManager::findVisibleView(std::string_view name) const {
    const Entry* e = findEntry(name);
    if (e == nullptr || !e->window->windowView->isVisible()) return nullptr;
    return e->window->view;
}

bool UIManager::openedByPlayer(std::string_view name) const {
    const Entry* e = findEntry(name);
    return e != nullptr && e->byPlayer && e->window->windowView->isVisible();
}

void UIManager::setMenuRegName(std::optional<std::string> name) {
    // An empty name counts as none, which turns the menu's return off.
    if (name && name->empty()) name.reset();
    state_.menuRegName = std::move(name);
}

void UIManager::showColorScreen(engine::Color4B from, engine::Color4B to, float seconds) {
    // A screen still fading is removed first, so there is at most one.
    state_.root->removeChildByName(kColorScreenName);
    auto layer = engine::LayerColor::create(from);
    layer->setName(kColorScreenName);
    state_.root->addChild(layer, kColorScreenZOrder);
    // Zero, negative and NaN durations all become 0, because the comparison is false for each of
    // them.
    const float time = seconds > 0.0f ? seconds : 0.0f;
    std::vector<engine::FiniteTimeActionPtr> fade = {engine::TintTo::create(time, to.rgb()),
                                                     engine::FadeTo::create(time, to.a)};
    // Tint and fade run side by side, one for the colour and one for the alpha; the layer removes
    // itself only after both have ended.
    layer->runAction(engine::Sequence::create({engine::Spawn::create(std::move(fade)), engine::RemoveSelf::create()}));
}

// ---- application ----

void UIManager::onAppQuit() {
    Log::print("UIManager.onAppQuit");
    destroyAllWindows();
    // The colour screen is no window and has no entry in the open list, so closing the windows
    // leaves it.
    state_.root->removeChildByName(kColorScreenName);
}

void UIManager::onEnterForeground() {
    // Works on a copy, since a handler may open or close windows. One closed by an earlier handler
    // is still held here but skipped.
    std::vector<std::shared_ptr<GUIWindow>> windows;
    for (const auto& e : state_.open) windows.push_back(e.window);
    for (auto& w : windows) {
        if (!w->isDestroyed()) w->onEnterForeground();
    }
}

void UIManager::reset() {
    // Windows are closed while the registry and the root still exist; clearing the state first
    // would drop them without destroy().
    destroyAllWindows();
    if (state_.root->getParent() != nullptr) state_.root->removeFromParent(true);
    state_ = State{};
    state_.root = makeRoot();
    // The cleared registry gets back only the installed table. Classes added through
    // registerWindow or registerClass alone must be registered again by their owners.
    registerTable();
    initFPS = isAutoFight = false;
    Config::instance().showUi = true;
    Config::setUiRootProvider([] { return UIManager::instance().get_ui_root(); });
    // Cancels the checks that auditClosed scheduled with this manager as their target, including
    // those for the windows closed above.
    if (engine::Director* d = engine::Director::current()) d->getScheduler().unscheduleAllForTarget(this);
}
