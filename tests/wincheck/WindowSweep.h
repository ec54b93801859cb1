// Opens windows one after another in the running client and keeps what the
// window rules (WindowRules.h) find in each: the sweep of a hero of a given
// level or a screen of a given shape. A finding on the list of known faults
// (KnownWindowFindings.h) is left to the check that keeps that list; every
// other one is returned.
//
// The rules judge "on the screen" against the design size; on a screen of
// another shape the fitted window is larger than that in one direction (a
// 4:3 screen is 1136 wide and taller than 640, a 21:9 one 640 high and
// wider than 1136), so a widget the rule puts off the design screen is
// judged again against the fitted window.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/helpers/ShownControls.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "tests/wincheck/CallerOpening.h"
#include "tests/wincheck/DrawnScreen.h"
#include "tests/wincheck/KnownWindowFindings.h"
#include "tests/wincheck/LogRules.h"
#include "tests/wincheck/PageWalk.h"
#include "tests/wincheck/WindowOpening.h"
#include "tests/wincheck/WindowRules.h"

namespace wincheck {

inline bool knownFinding(const Finding& f) {
    if (allFindingsWanted()) return false;
    for (const auto& k : kKnownWindowFindings) {
        if (f.window == k.window && f.widget == k.widget && f.rule == k.rule) return true;
    }
    return false;
}

namespace sweepdetail {

inline bool within(const engine::Rect& inner, const engine::Rect& outer, float slack = 1) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMinY() >= outer.getMinY() - slack &&
           inner.getMaxX() <= outer.getMaxX() + slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

inline bool isControl(const engine::Node& n) {
    if (dynamic_cast<const engine::Button*>(&n) || dynamic_cast<const engine::CheckBox*>(&n) ||
        dynamic_cast<const engine::RadioButton*>(&n)) {
        return true;
    }
    const std::string& name = n.getName();
    return dynamic_cast<const engine::Widget*>(&n) && shownControls::namedForASlot(name);
}

// The part of the node's box its scroll views show (a row scrolled partly
// out of its list by what the list shows of it); none when they show
// nothing of it.
inline std::optional<engine::Rect> shownPart(const engine::Node& n) {
    engine::Rect box = worldBox(n);
    for (const engine::Node* p = n.getParent(); p; p = p->getParent()) {
        if (!dynamic_cast<const engine::ScrollView*>(p)) continue;
        const engine::Rect view = worldBox(*p);
        const float x0 = std::max(box.getMinX(), view.getMinX()), y0 = std::max(box.getMinY(), view.getMinY());
        const float x1 = std::min(box.getMaxX(), view.getMaxX()), y1 = std::min(box.getMaxY(), view.getMaxY());
        if (x1 <= x0 || y1 <= y0) return std::nullopt;
        box = engine::Rect(x0, y0, x1 - x0, y1 - y0);
    }
    return box;
}

// The shown controls of the tree that carry the finding's widget name.
inline void controlsNamed(engine::Node& n, const std::string& name, std::vector<engine::Node*>& out) {
    if (!n.isVisible() || n.getDisplayedOpacity() == 0) return;
    const std::string own = n.getName().empty() ? "(unnamed)" : n.getName();
    if (own == name && isControl(n)) out.push_back(&n);
    for (const auto& child : n.getChildren()) controlsNamed(*child, name, out);
}

}  // namespace sweepdetail

// Whether a "frame" finding stands on a screen of the fitted size `win`:
// false when every control of that name lies inside the window's frame and
// the fitted window (by the part its lists show of it).
inline bool frameFindingStands(const Finding& f, engine::Node& view, const engine::Rect& frame,
                               const engine::Size& win) {
    if (f.rule != "frame") return true;
    if (win.width <= kScreenWidth + 0.5f && win.height <= kScreenHeight + 0.5f) return true;
    std::vector<engine::Node*> named;
    sweepdetail::controlsNamed(view, f.widget, named);
    if (named.empty()) return true;
    const engine::Rect screen(0, 0, win.width, win.height);
    for (engine::Node* n : named) {
        // A control of a list is judged by the part the list shows: the player scrolls the rest into view.
        const auto box = sweepdetail::shownPart(*n);
        if (box && (!sweepdetail::within(*box, frame) || !sweepdetail::within(*box, screen))) return true;
    }
    return false;
}

// The shown tree of a window, one line a node: its kind, name, box and
// text (WINCHECK_DUMP=<window name> prints it while sweeping).
inline void dumpTree(engine::Node& n, std::ostream& out, int depth = 0) {
    if (!n.isVisible()) return;
    const engine::Rect b = worldBox(n);
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << typeid(n).name() << " "
        << (n.getName().empty() ? "(unnamed)" : n.getName()) << " [" << b.getMinX() << "," << b.getMinY() << " "
        << b.size.width << "x" << b.size.height << "]";
    if (auto* t = dynamic_cast<engine::Text*>(&n)) out << " \"" << t->getString() << "\"";
    out << "\n";
    for (const auto& child : n.getChildren()) dumpTree(*child, out, depth + 1);
}

// A text cut by its clip that moves (a ticker's line, a marquee running
// through its strip) is cut only in passing. Given the tree findings of an
// open window, with clip findings among them `runOn` lets the window run on
// and `judgeAgain` reads its tree again; a clip finding stands only when the
// same widget is cut the same way (at the same place) both times. Returns
// the second reading (or the first, with no clip finding); none when the
// window went meanwhile.
inline std::optional<std::vector<Finding>> withoutPassingClips(
    std::vector<Finding> found, const std::function<void()>& runOn,
    const std::function<std::optional<std::vector<Finding>>()>& judgeAgain) {
    const auto isClip = [](const Finding& f) { return f.rule == "clip"; };
    if (!runOn || std::none_of(found.begin(), found.end(), isClip)) return found;
    std::set<std::pair<std::string, std::string>> before;
    for (const auto& f : found) {
        if (isClip(f)) before.insert({f.widget, f.detail});
    }
    runOn();
    auto again = judgeAgain();
    if (!again) return std::nullopt;
    again->erase(std::remove_if(again->begin(), again->end(),
                                [&](const Finding& f) { return isClip(f) && !before.count({f.widget, f.detail}); }),
                 again->end());
    return again;
}

// The findings, known ones left out, of one open window: those read from
// its tree, and with a `drawn` screen that draws through ES 2 those read
// from its picture. With `settle` given, a clip in passing does not count
// (withoutPassingClips).
inline std::vector<Finding> openWindowFindings(const std::string& name, GUIWindow& window,
                                               DrawnScreen* drawn = nullptr, const std::string& where = {},
                                               const std::function<void()>& settle = {}) {
    std::vector<Finding> out;
    if (!window.view) return out;
    const engine::Rect frame = worldBox(*window.view);
    const engine::Size win = engine::Director::instance().getWinSize();
    auto steady = withoutPassingClips(windowFindings(name, *window.view, frame), settle,
                                      [&]() -> std::optional<std::vector<Finding>> {
                                          if (!window.view) return std::nullopt;
                                          return windowFindings(name, *window.view, worldBox(*window.view));
                                      });
    if (!steady) return out;
    std::vector<Finding> found = std::move(*steady);
    if (drawn && drawn->isGles()) {
        std::string prefix;
        for (char c : where) prefix += (c == ' ' ? '_' : c);
        drawn->keepPicture(name, prefix.empty() ? prefix : prefix + "-");
        for (auto& f : drawnTextFindings(name, *window.view, drawn->capture())) found.push_back(std::move(f));
        for (auto& f : drawnBarFindings(name, *window.view, drawn->capture())) found.push_back(std::move(f));
    }
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    for (auto& f : found) {
        if (!seen.insert({f.window, f.widget, f.rule}).second) continue;
        if (knownFinding(f) || !frameFindingStands(f, *window.view, frame, win)) continue;
        out.push_back(std::move(f));
    }
    return out;
}

// Opens each of the windows the hero meets (a name the client does not
// register is a failure, and so is one that does not open and is not let
// off: WindowOpening.h), runs `settle` for it to take its data, keeps its
// findings (with a `drawn` screen those of its picture too), those of each
// page of its tabs and each help of its rules buttons (PageWalk.h), and
// closes it again unless it is one of `keepOpen`, running `closed` (or
// `settle` without it) for the closing to end while its log is watched.
// Returns how many opened and showed.
inline int sweepWindows(const std::vector<std::string>& names, const std::function<void()>& settle,
                        const std::string& where, const std::set<std::string>& keepOpen = {},
                        DrawnScreen* drawn = nullptr, const std::function<void()>& closed = {}) {
    auto& ui = UIManager::instance();
    int opened = 0;
    // WINCHECK_ONLY=<name>,<name> sweeps those windows alone (while fixing one).
    const char* only = std::getenv("WINCHECK_ONLY");
    const std::string onlyList = only ? "," + std::string(only) + "," : std::string();
    for (const std::string& name : names) {
        if (only && onlyList.find("," + name + ",") == std::string::npos) {
            ++opened;
            continue;
        }
        if (!ui.isRegistered(name)) {
            ADD_FAILURE() << name << " is not a registered window (" << where << ")";
            continue;
        }
        // A window no player of this hero meets is not judged here.
        if (!playerMeets(name)) continue;
        // The log lines written while the window opens and is judged.
        LogWatch log;
        const bool gave = ui.find_window(name) || openAsCallersDo(name);
        settle();
        auto window = shownWindow(name);
        if (auto failure = openingFailure(name, gave, log.everything())) {
            ADD_FAILURE() << where << ": " << *failure;
        } else if (window) {
            ++opened;
            if (const char* dump = std::getenv("WINCHECK_DUMP"); dump && name == dump) {
                for (engine::Node* p = window->view->getParent(); p; p = p->getParent()) {
                    std::cout << "  under " << typeid(*p).name() << " " << p->getName() << " visible "
                              << p->isVisible() << " opacity " << int(p->getDisplayedOpacity()) << " running "
                              << p->isRunning() << "\n";
                }
                dumpTree(*window->view, std::cout);
            }
            const auto* cls = ui.windowClass(name);
            const std::string layout = cls ? cls->layoutPath : std::string();
            window.reset();
            // The window as it opened, each page of its tabs and each help its rules buttons open.
            const auto judge = [&](const std::string& shown, const std::string& page) {
                auto open = ui.find_window(shown);
                if (!open) return;
                const std::string at = page == shown ? where : where + ", " + page;
                for (const auto& f : openWindowFindings(shown, *open, drawn, at, settle)) {
                    ADD_FAILURE() << at << ": " << describe(f) << " (layout " << layout << ")";
                }
            };
            judge(name, name);
            walkPages(name, {settle, judge, {}, closed});
            for (const auto& f : log.findings(name)) {
                if (!knownFinding(f)) ADD_FAILURE() << where << ": " << describe(f);
            }
        }
        window.reset();
        if (!keepOpen.count(name)) {
            ui.closeWindow(name);
            (closed ? closed : settle)();
        }
    }
    return opened;
}

}  // namespace wincheck
