// Whether a window the check opened as its callers open it did open: it
// shows on the screen, or it is one of the few windows let off below, each
// for a reason the check sees hold. A window that does not show is a
// failure naming it and the log lines written while it opened (a layout
// that is not there, a class that threw, a record it needs and was not
// given). A stand-in of a system the client does not have (the names
// docs/stand-ins.md lists) opens as the box that says "系统未开启": the
// check sees it say so.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/jinjietehui/model/JinJieTeHuiModel.h"

namespace wincheck {

// Why a window that does not show after its opening is let off.
enum class LetOff {
    // It closes itself as it opens, by design (an offer whose time is
    // over): the check sees it gone.
    ClosesItself,
};

struct WindowLetOff {
    const char* window;
    LetOff why;
    // In words: what makes it close itself.
    const char* reason;
    // Whether the reason holds in the client as it is.
    bool (*holds)();
};

// The only windows let off opening; a window opened with a record only code
// gives (CallerOpening.h's callersRecord) is not let off: it opens with one.
inline constexpr WindowLetOff kWindowLetOffs[] = {
    // The marquee closes itself after the last line of the chat model's
    // queue; opened with the queue empty it has none to run.
    {winnames::noticeWin, LetOff::ClosesItself, "the marquee's queue is empty",
     [] { return ChatModel::instance().getFullSpeakerMsgs_new() == nullptr; }},
    // The advancement offer closes itself when its time is out: with no
    // offer running (none has begun for the hero) it has no time left.
    {winnames::JinJieBaseWin, LetOff::ClosesItself, "no advancement offer is running: its time is out",
     [] {
         for (const auto& row : JinJieTeHuiModel::instance().rows()) {
             if (row.remainTime.value_or(0) > 0) return false;
         }
         return true;
     }},
};

inline const WindowLetOff* letOffOf(std::string_view name) {
    for (const auto& l : kWindowLetOffs) {
        if (name == l.window) return &l;
    }
    return nullptr;
}

// Whether the node is drawn: in the running scene, it and every ancestor
// visible and not wholly transparent.
inline bool shownOnScreen(const engine::Node& node) {
    if (!node.isRunning() || node.getDisplayedOpacity() == 0) return false;
    for (const engine::Node* p = &node; p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    return true;
}

namespace openingdetail {

inline bool showsText(const engine::Node& node, std::string_view text) {
    if (!node.isVisible()) return false;
    if (auto* t = dynamic_cast<const engine::Text*>(&node); t && t->getString() == text && shownOnScreen(*t)) {
        return true;
    }
    for (const auto& child : node.getChildren()) {
        if (showsText(*child, text)) return true;
    }
    return false;
}

inline std::string withLog(std::string what, const std::vector<std::string>& log) {
    if (log.empty()) return what + "; the log says nothing of it";
    what += "; the log while it opened:";
    for (const auto& line : log) what += "\n    " + line;
    return what;
}

}  // namespace openingdetail

// Whether the window's view is on the screen: in the running scene, it and
// its ancestors visible, and not wholly transparent (a view of no opacity
// of its own that does not pass it on shows its children: a see-through
// backdrop).
inline bool viewShows(const engine::Node& view) {
    if (!view.isRunning()) return false;
    for (const engine::Node* p = &view; p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    return view.getDisplayedOpacity() > 0 || !view.isCascadeOpacityEnabled();
}

// The open window of the name while it shows on the screen; nothing else.
inline std::shared_ptr<GUIWindow> shownWindow(std::string_view name) {
    auto window = UIManager::instance().find_window(name);
    return window && window->view && viewShows(*window->view) ? window : nullptr;
}

// What is wrong with the opening of the window `name`, looked at once it
// settled, or nothing: `gave` tells whether the opening gave a window, `log`
// holds the lines written while it opened and settled. (The check keeps no
// reference of its own to the window meanwhile: a window that closes itself
// goes.)
inline std::optional<std::string> openingFailure(const std::string& name, bool gave,
                                                 const std::vector<std::string>& log) {
    auto& ui = UIManager::instance();
    auto window = ui.find_window(name);
    if (shownWindow(name)) {
        if (StandInWin::isStandIn(name) && !openingdetail::showsText(*window->view, StandInWin::kText)) {
            return name + " is a stand-in but does not say \"" + StandInWin::kText + "\"";
        }
        return std::nullopt;
    }
    if (const WindowLetOff* letOff = letOffOf(name)) {
        switch (letOff->why) {
            case LetOff::ClosesItself:
                if (window) {
                    return openingdetail::withLog(name + " is let off as a window that closes itself (" +
                                                      letOff->reason + ") but stays open, not shown",
                                                  log);
                }
                if (!letOff->holds()) {
                    return openingdetail::withLog(name + " closed itself, but it is let off only where " +
                                                      letOff->reason + ", and that is not so",
                                                  log);
                }
                return std::nullopt;
        }
    }
    std::string what = name + " does not open";
    if (!gave) {
        what += " (the opening gave no window)";
    } else if (!window) {
        what += " (it closed itself)";
    } else if (!window->view) {
        what += " (its window has no view)";
    } else {
        what += " (it is open but does not show)";
    }
    return openingdetail::withLog(std::move(what), log);
}

}  // namespace wincheck
