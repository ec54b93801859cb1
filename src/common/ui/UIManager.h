// The window manager: opens windows by window name, keeps them while they
// are open, finds, hides and destroys them, and owns the UI root on which
// windows and screen-wide overlays live.
//
// Registry: a window name maps to a window class (a factory) and a layout
// path (a layout file "res/ui/<path>.json" through the layout loader), with
// its window type and flags, and what the class takes from a text when it is
// opened by name with one (WindowTextParam). Registering a name again
// replaces its class and layout: a later, fuller window takes over a
// stand-in's name.
//
// Windows:
// - showWindow(name[, param]) builds the window once (layout, frame, then the
//   class with `param` as the fifth constructor argument), puts it on the UI
//   root above the windows of its kind, shows it and returns it. While it is
//   open every call returns the same object, shows it again when it was
//   hidden and raises it to the top. A name that is not registered, a layout
//   that cannot be loaded or a class that throws gives nothing and one clear
//   error line, never a crash.
// - hide_window(name) closes the window: its `destroy` runs and find_window
//   gives nothing afterwards; hide_window(name, false) and hideWindow(name)
//   only hide it (it keeps its object and state; showWindow shows it again).
//   closeWindow(name) closes like hide_window(name). Not open is no error.
// - Closing the window recorded with setMenuRegName shows the system menu
//   "menuItemWin" again.
// - A closed window's object stays until the end of the frame, so a window
//   may close itself from its own button. In a debug build the manager checks
//   a frame later that nothing else keeps the closed window and logs a
//   warning naming it when something does (a leak of the window).
//
// Under the loading screen: while a window whose class covers the scene is
// open and not hidden, a window whose class waits for the scene (SceneWait)
// opens hidden, and a later showWindow keeps it hidden; when no cover is
// left (the cover closed or hidden, by itself or with every window) each
// waiting window shows and is raised, or, one that waits for a dungeon when
// the scene is no dungeon any more, closes. Hiding or closing a waiting
// window ends its wait.
//
// Visibility: a window shows when it is not hidden and its kind is shown:
// showMainUI(flag) shows or hides the main HUD windows (type MAIN),
// setWindowVisible(flag) all the others.
//
// The UI root is the same node for the life of the process; init makes the
// manager ready and switchScene hangs the root under the UI layer of the
// running scene. Callers add free nodes to the root with a z-order (overlays
// at 999 and 9999); windows stay below 999.
//
// Loading the manager (its first use) sets `showUi` of Config and points the
// display-count labels of Config at the UI root.
//
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

class UIManager {
public:
    using WindowFactory = std::function<std::shared_ptr<GUIWindow>(
        engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame, std::any param)>;

    struct WindowClass {
        std::string layoutPath;
        WINDOW_TYPE type = WINDOW_TYPE::NORMAL;
        int flag = 0;
        WindowFactory factory;
        WindowTextParam textParam;
        SceneWait sceneWait = SceneWait::None;
        bool coversScene = false;
    };

    // Local z-orders of the windows on the UI root, by kind.
    static constexpr int kMainZOrder = 1;
    static constexpr int kWindowZOrder = 10;
    static constexpr int kDialogZOrder = 20;
    // The full-screen colour of showColorScreen, above every overlay.
    static constexpr int kColorScreenZOrder = 10000;
    static constexpr const char* kColorScreenName = "colorScreen";

    static UIManager& instance();

    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // ---- registry ----

    void registerWindow(std::string name, std::string layoutPath, WindowFactory factory,
                        WINDOW_TYPE type = WINDOW_TYPE::NORMAL, int flag = 0, WindowTextParam textParam = {});
    // The class T (constructed with the five window arguments), with its
    // kTextParam when it declares one.
    template <typename T>
    static WindowClass classOf(std::string layoutPath, WINDOW_TYPE type = WINDOW_TYPE::NORMAL, int flag = 0) {
        WindowTextParam textParam;
        if constexpr (requires { T::kTextParam; }) textParam = T::kTextParam;
        SceneWait sceneWait = SceneWait::None;
        if constexpr (requires { T::kSceneWait; }) sceneWait = T::kSceneWait;
        bool coversScene = false;
        if constexpr (requires { T::kCoversScene; }) coversScene = T::kCoversScene;
        return WindowClass{
            std::move(layoutPath), type, flag,
            [](engine::NodePtr root, WINDOW_TYPE t, engine::TimelinePtr tl, engine::NodePtr frame, std::any param) {
                return std::static_pointer_cast<GUIWindow>(
                    std::make_shared<T>(std::move(root), t, std::move(tl), std::move(frame), std::move(param)));
            },
            textParam, sceneWait, coversScene};
    }
    template <typename T>
    void registerWindow(std::string name, std::string layoutPath, WINDOW_TYPE type = WINDOW_TYPE::NORMAL,
                        int flag = 0) {
        registerClass(std::move(name), classOf<T>(std::move(layoutPath), type, flag));
    }
    // A name and its class as they stand.
    void registerClass(std::string name, WindowClass cls);
    // The window table of the program (the features' windows, installed at
    // start-up): every name registered with its class. reset() registers the
    // table again, so that it outlives a reset. A name twice in the table
    // keeps its first class (logged).
    using WindowTable = std::vector<std::pair<std::string, WindowClass>>;
    void installWindowTable(WindowTable table);
    const WindowTable& windowTable() const { return table_; }
    bool isRegistered(std::string_view name) const;
    const WindowClass* windowClass(std::string_view name) const;
    // Every registered name, sorted.
    std::vector<std::string> registeredNames() const;

    // ---- set-up ----

    // Once in the loading state; later calls change nothing.
    void init();
    bool isInitialised() const { return state_.initialised; }
    // Hangs the UI root under `uiLayer` (taken off its former parent). A null
    // layer is logged and changes nothing.
    void switchScene(engine::Node* uiLayer);
    // The UI root: the common parent of all windows, the same node for the
    // life of the process.
    engine::Node* get_ui_root() const { return state_.root.get(); }

    // ---- windows ----

    std::shared_ptr<GUIWindow> showWindow(std::string_view name, std::any param = {});
    std::shared_ptr<GUIWindow> show_window(std::string_view name, std::any param = {}) {
        return showWindow(name, std::move(param));
    }
    template <typename T>
    std::shared_ptr<T> showWindowAs(std::string_view name, std::any param = {}) {
        return std::dynamic_pointer_cast<T>(showWindow(name, std::move(param)));
    }
    // The window while it exists, also while hidden; nothing otherwise.
    std::shared_ptr<GUIWindow> find_window(std::string_view name) const;
    void hide_window(std::string_view name, bool close = true);
    void hideWindow(std::string_view name) { hide_window(name, false); }
    void closeWindow(std::string_view name) { hide_window(name, true); }

    // Destroys every window (each window's destroy runs); when the scene state is left.
    void destroyAllWindows();
    // Every window but the main HUD.
    void close_all_window();
    // Every open window.
    void closeAllWindow();
    // Every dialog.
    void close_all_dialog();
    // Every open window but the named one (all without a name).
    void closeAllWindowEx(std::optional<std::string_view> keep = std::nullopt);
    // Every open window but the main HUD and the named one.
    void close_all_window_except(std::optional<std::string_view> keep);
    // Every open window but the main HUD and the named ones.
    void close_all_window_except(std::initializer_list<std::optional<std::string_view>> keep);

    void showMainUI(bool flag);
    void setWindowVisible(bool flag);
    bool isMainUIShown() const { return state_.mainUiShown; }
    bool isWindowVisible() const { return state_.windowsShown; }

    // The names of the open, shown windows in draw order, the topmost last.
    std::vector<std::string> getCurAllActiveWinNameByOrder() const;
    // The view of the named window while it is open and shown; nothing otherwise.
    engine::NodePtr findVisibleView(std::string_view name) const;
    // The named window is open and shown, and was opened (or shown again
    // from hiding) at the player's touch or key: by a button he tapped, not
    // by a message or a timer.
    bool openedByPlayer(std::string_view name) const;
    // A window that covers the scene (the loading screen) is open and not hidden.
    bool sceneCovered() const;
    // The named window is open and waits hidden for the cover to go.
    bool waitsForScene(std::string_view name) const;
    // Records the window opened from the system menu; nothing clears the record.
    void setMenuRegName(std::optional<std::string> name = std::nullopt);
    const std::optional<std::string>& getMenuRegName() const { return state_.menuRegName; }

    // A full-screen colour over the game that changes from `from` to `to`
    // (colour and opacity) over `seconds`, then goes away. A second call
    // replaces a fade still running.
    void showColorScreen(engine::Color4B from, engine::Color4B to, float seconds);

    // ---- application ----

    // On quit: every window destroyed, the colour screen removed.
    void onAppQuit();
    // After the foreground: every open window's onEnterForeground.
    void onEnterForeground();

    // Plain flags other subsystems set and read.
    bool initFPS = false;
    bool isAutoFight = false;

    // Back to the state at start: every window destroyed, records and flags
    // cleared, a new UI root; the registry holds the window table again.
    void reset();

private:
    UIManager();

    struct Entry {
        std::string name;
        std::shared_ptr<GUIWindow> window;
        bool hidden = false;
        bool waiting = false;
        // Opened, or shown again from hiding, at the player's input.
        bool byPlayer = false;
    };

    Entry* findEntry(std::string_view name);
    const Entry* findEntry(std::string_view name) const;
    void applyVisibility(Entry& entry);
    void raise(Entry& entry);
    void close(std::string_view name);
    void closeWhere(const std::function<bool(const Entry&)>& which);
    bool waitsUnderCover(std::string_view name) const;
    // Once no cover is left: every waiting window shows, or closes.
    void endWaits();
    void auditClosed(const std::string& name, const std::weak_ptr<GUIWindow>& window);
    static int zOrderOf(WINDOW_TYPE type);

    struct State {
        std::unordered_map<std::string, WindowClass> registry;
        // Open windows in opening order.
        std::vector<Entry> open;
        engine::NodePtr root;
        std::optional<std::string> menuRegName;
        bool initialised = false;
        bool mainUiShown = true;
        bool windowsShown = true;
    };
    State state_;
    WindowTable table_;
    void registerTable();
};
