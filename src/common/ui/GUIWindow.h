// The window base: every window of the client derives from GUIWindow.
//
// A window is a layout tree (`view`, the layout's root) inside a frame
// (`windowView`, the touchable container the window manager puts on the UI
// root), with the layout's timeline when it was asked for and the parameter
// it was opened with. The window manager (UIManager) builds windows by name
// from its registry; GUIWindow::create builds one directly over a layout.
//
// Construction: single inheritance, the base constructor first. The base
// takes (layout root, window type, timeline, frame view, param); a window
// class takes the same five arguments and hands them on, so a class only
// needs `using GUIWindow::GUIWindow;` or a constructor of the same form. A
// window reads its widgets once, in its constructor (seekWidgetByName works
// there); a constructor that throws gives no window (the manager logs it).
//
// Window types:
//   NONE    no frame: `windowView` is the layout root itself (plain windows)
//   NORMAL  a full-screen frame that takes every touch on it
//   DIALOG  the same frame with a dimmed backdrop
//   MAIN    a full-screen frame that lets touches through (the main HUD);
//           close_all_window and showMainUI treat these apart
//
// Lifetime, and why widget handlers may capture `this`. The window owns its
// tree (`view` inside `windowView`); while it is open the window manager
// holds the window and the UI root holds the frame. Closing runs `destroy`
// (a derived `destroy` calls the base's) and then, whatever the override
// did, the base release: the timers and callbacks made with createTimer /
// createCallback stop, every handler of every widget in the tree is dropped
// (touch and click handlers and each widget kind's own events), and only
// then the frame leaves the screen, taking its actions, schedules and input
// listeners with it. The manager keeps the closed window object until the
// end of the frame, so a window may close itself from its own button (the
// running handler finishes on its own copy). A window object that goes
// without having been closed (one made directly with create and dropped)
// runs the same release from its destructor. So once a window is released,
// and certainly once its object has gone, none of its widgets calls a
// handler again, even a widget that something else still holds and uses or
// puts back on the screen. This holds for the handlers set on widgets of the
// window's own tree: anything the window registers elsewhere (a custom event
// listener, a fixed-priority input listener, a model's callback, a timer not
// made by createTimer) captures weakly or is removed in `destroy`.
//
// Everything runs on the game thread.
#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"

class Timer;
class Callback;

enum class WINDOW_TYPE {
    NONE = 0,
    NORMAL = 1,
    DIALOG = 2,
    MAIN = 3,
};

// What a window takes from a text when it is opened by name with one (the
// developer console's `open <name> <text>`): its parameter becomes the whole
// number (an int) or the text itself (a std::string). A record is what only
// code can pass (an item record, a dialogue); no text gives one. A window
// class that takes a parameter declares it as
// `static constexpr WindowTextParam kTextParam`.
struct WindowTextParam {
    enum class Kind { None, Number, Text, Record };
    Kind kind = Kind::None;
    // The window cannot open without one.
    bool required = false;
    // What the parameter is ("the item id").
    const char* meaning = "";
};

// How a window opened while the loading screen covers the scene waits for
// the scene (a window class declares `static constexpr SceneWait
// kSceneWait`; the loading screen declares `static constexpr bool
// kCoversScene = true`). The window manager keeps such a window hidden while
// the cover is up and decides when the cover goes, by any road.
enum class SceneWait {
    None,       // shows at once, over the loading screen too
    WithScene,  // waits hidden; shows as the cover goes
    InDungeon,  // waits hidden; shows as the cover goes in a dungeon still, closes otherwise
};

class GUIWindow {
public:
    // Flag bits of create() and of a window's registration.
    // Also make the layout's timeline (it runs on the view, not yet playing).
    static constexpr int kFlagWithTimeline = 1;
    // Opacity of the DIALOG backdrop.
    static constexpr std::uint8_t kDialogBackdropOpacity = 150;

    // The parts a window is built from.
    struct Parts {
        engine::NodePtr root;
        engine::TimelinePtr timeline;
        engine::NodePtr frame;
    };

    GUIWindow(engine::NodePtr layoutRoot, WINDOW_TYPE type = WINDOW_TYPE::NONE, engine::TimelinePtr timeline = nullptr,
              engine::NodePtr frameView = nullptr, std::any param = {});
    virtual ~GUIWindow();
    GUIWindow(const GUIWindow&) = delete;
    GUIWindow& operator=(const GUIWindow&) = delete;

    // A window of class T over the layout (a layout path as the layout loader
    // takes it). The frame follows the type; `tag` goes on the frame view.
    // Nothing (with the loader's one error line) when the layout cannot be
    // loaded, or when T's constructor throws (logged).
    template <typename T = GUIWindow>
    static std::shared_ptr<T> create(std::string_view layoutPath, WINDOW_TYPE type = WINDOW_TYPE::NONE, int flag = 0,
                                     int tag = engine::Node::kInvalidTag, std::any param = {}) {
        auto parts = loadParts(layoutPath, type, flag, tag);
        if (!parts) return nullptr;
        try {
            return std::make_shared<T>(parts->root, type, parts->timeline, parts->frame, std::move(param));
        } catch (const std::exception& e) {
            constructionFailed(layoutPath, e.what());
        } catch (...) {
            constructionFailed(layoutPath, "unknown error");
        }
        return nullptr;
    }

    // Loads the layout and builds the frame of the type; nothing when the
    // layout cannot be loaded (the loader logs one error).
    static std::optional<Parts> loadParts(std::string_view layoutPath, WINDOW_TYPE type, int flag,
                                          int tag = engine::Node::kInvalidTag);
    // The frame of a window type around a layout root (nullptr for NONE).
    static engine::NodePtr makeFrame(WINDOW_TYPE type);

    // ---- fields ----

    // The layout's root.
    engine::NodePtr view;
    // The touchable container on the UI root (the frame, or the view for NONE).
    engine::NodePtr windowView;
    // The name the window was opened under; empty when it was made directly.
    std::string _windowName;
    // The layout's timeline, when it was asked for.
    engine::TimelinePtr timeline;
    WINDOW_TYPE windowType = WINDOW_TYPE::NONE;
    // The parameter it was opened with.
    std::any param;

    // ---- widgets ----

    // The widget of that name below the view, or nullptr.
    engine::WidgetPtr seekWidgetByName(std::string_view name) const;
    template <typename T>
    std::shared_ptr<T> seekWidgetByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(seekWidgetByName(name));
    }
    // The widget of that name and kind below the view; throws
    // std::runtime_error naming it when the layout has none, so a window
    // whose constructor asks for it gives no window (the manager logs why).
    template <typename T>
    std::shared_ptr<T> requiredWidget(std::string_view name) const {
        auto widget = seekWidgetByName<T>(name);
        if (!widget) {
            throw std::runtime_error("the layout has no widget " + std::string(name) + " of the expected kind");
        }
        return widget;
    }
    // Any node of that name below the view (layout trees hold plain nodes too).
    engine::NodePtr findNodeByName(std::string_view name) const;

    // Plays a named animation of the window's timeline; false without one.
    bool play(std::string_view animation, bool loop);

    // Loads the image on a later frame and sets it on the image widget (an
    // image view, or a button's normal image) if it still exists then.
    static void setUITextureAsync(const engine::WidgetPtr& imageWidget, std::string path);

    // ---- class operations (hooks a window overrides) ----

    // Runs once when the window is destroyed; an override calls the base.
    virtual void destroy();
    virtual void update() {}
    virtual void updateView() {}
    virtual void setData(const std::any& data) {}
    virtual void initView() {}
    // The window (or tab page) became the active one / stopped being it.
    virtual void active() {}
    virtual void unActive() {}
    // The application came back to the foreground while the window was open.
    virtual void onEnterForeground() {}

    // A timer / one-shot callback owned by the window and stopped by destroy.
    Timer& createTimer();
    Callback& createCallback();

    bool isDestroyed() const { return destroyed_; }

private:
    friend class UIManager;
    static void constructionFailed(std::string_view layoutPath, std::string_view error);
    // What the base destroy does; safe to run twice.
    void releaseWindow();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Callback>> callbacks_;
    bool destroyed_ = false;
};
