// The pages and the help of an open window, found as a player finds them on
// the screen and reached by taps through the hit test:
// - a tab strip is a row or a column of like controls side by side (of one
//   kind and size, under one parent: a GroupButton's buttons, a tab group
//   of the window's own, the rows of a menu list), one of which shows
//   itself chosen: it alone looks other than the rest (another face, another
//   caption colour, the selection mark, the selected state), the rest alike.
//   Two controls make a strip when they show the two states of one picture
//   (their faces' names differ only in a number or a state word: "tab_top1"
//   and "tab_top2", "side_btn_normal" and "side_btn_select") or one of them
//   wears the group's selection mark, each with its caption: a "取消" beside
//   a "确定" is no strip. Each tab but the chosen one is tapped and the page
//   it shows judged, one level deep (the strips the window showed as it
//   opened, not those a page brings); a tab tapped shows itself chosen (a
//   control that does not is no tab: a road to another window, an entry
//   that says it is locked). After a strip the chosen tab is tapped again,
//   so that the next strip shows as it did (after the last the window
//   closes as it is).
// - a rules button is a shown button captioned "?" (or "？", "规则"); each is
//   pressed, on the window as it opened and on every page, and the help it
//   opens judged (a window that opens, or the window itself where the help
//   is a panel of its own); a rules button that opens nothing is a failure.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/wincheck/WindowOpening.h"
#include "tests/wincheck/WindowRules.h"

namespace wincheck {

struct TabStrip {
    std::vector<std::shared_ptr<engine::Widget>> tabs;
    // The place of the tab shown chosen; -1 when the two of a pair do not
    // tell which (both are tapped).
    int chosen = -1;
};

namespace pagedetail {

// GroupButton's mark of the chosen button.
inline constexpr const char* kGroupMark = "groupSelectMark";

// The control's caption: its title, or the first shown text inside it.
inline std::string captionOf(const engine::Node& node) {
    if (auto* b = dynamic_cast<const engine::Button*>(&node); b && !b->getTitleText().empty()) return b->getTitleText();
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (auto* t = dynamic_cast<const engine::Text*>(child.get()); t && !t->getString().empty()) {
            return t->getString();
        }
        if (std::string inner = captionOf(*child); !inner.empty()) return inner;
    }
    return {};
}

inline std::string faceOf(const engine::Node& node) {
    if (auto* b = dynamic_cast<const engine::Button*>(&node)) return b->getNormalFile();
    if (auto* i = dynamic_cast<const engine::ImageView*>(&node)) return i->getRenderFile();
    return {};
}

// The colour of the caption (the title's, or the first shown text's).
inline std::tuple<int, int, int> captionColourOf(const engine::Node& node) {
    if (auto* b = dynamic_cast<const engine::Button*>(&node); b && !b->getTitleText().empty()) {
        const auto c = b->getTitleColor();
        return {c.r, c.g, c.b};
    }
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (auto* t = dynamic_cast<const engine::Text*>(child.get()); t && !t->getString().empty()) {
            const auto c = t->getTextColor();
            return {c.r, c.g, c.b};
        }
    }
    return {-1, -1, -1};
}

inline bool marked(const engine::Node& node) {
    auto mark = node.getChildByName(kGroupMark);
    return mark && mark->isVisible();
}

// What tells a chosen tab from the others, as the screen shows it.
struct Look {
    std::string face;
    std::tuple<int, int, int> caption;
    bool mark = false;
    bool selected = false;
    bool bright = true;
    bool operator==(const Look&) const = default;
};

inline Look lookOf(const engine::Widget& w) {
    Look l;
    l.face = faceOf(w);
    l.caption = captionColourOf(w);
    l.mark = marked(w);
    if (auto* check = dynamic_cast<const engine::AbstractCheckButton*>(&w)) l.selected = check->isSelected();
    l.bright = w.isBright();
    return l;
}

// The file name of a face without its folder and extension.
inline std::string stem(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

// The name with its numbers and state words taken out.
inline std::string withoutState(std::string name) {
    for (const char* word : {"select", "normal", "press", "off", "on"}) {
        for (auto at = name.find(word); at != std::string::npos; at = name.find(word)) {
            name.erase(at, std::string(word).size());
        }
    }
    name.erase(std::remove_if(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c) != 0; }),
               name.end());
    return name;
}

// Two faces are the two states of one picture.
inline bool twoStatesOfOnePicture(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty() || a == b) return false;
    return withoutState(stem(a)) == withoutState(stem(b));
}

inline bool alike(const engine::Rect& a, const engine::Rect& b) {
    return std::abs(a.size.width - b.size.width) <= 4 && std::abs(a.size.height - b.size.height) <= 4;
}

inline bool takesTaps(const engine::Node& node) {
    auto* w = dynamic_cast<const engine::Widget*>(&node);
    if (!w || !shownOnScreen(node)) return false;
    return w->isTouchEnabled() && w->isEnabled();
}

// The strip among the like children of one parent, if they make one.
inline std::optional<TabStrip> stripOf(const std::vector<std::shared_ptr<engine::Widget>>& members) {
    if (members.size() < 2) return std::nullopt;
    // Side by side: their middles on one line across or down.
    const engine::Rect first = worldBox(*members.front());
    bool row = true, column = true;
    for (const auto& m : members) {
        const engine::Rect box = worldBox(*m);
        row = row && std::abs(box.getMidY() - first.getMidY()) < 3;
        column = column && std::abs(box.getMidX() - first.getMidX()) < 3;
    }
    if (!row && !column) return std::nullopt;
    std::vector<Look> looks;
    for (const auto& m : members) looks.push_back(lookOf(*m));
    if (members.size() == 2) {
        if (looks[0] == looks[1]) return std::nullopt;
        for (const auto& m : members) {
            if (captionOf(*m).empty()) return std::nullopt;
        }
        TabStrip strip{members, -1};
        if (looks[0].mark != looks[1].mark) {
            strip.chosen = looks[0].mark ? 0 : 1;
        } else if (looks[0].selected != looks[1].selected) {
            strip.chosen = looks[0].selected ? 0 : 1;
        } else if (!twoStatesOfOnePicture(looks[0].face, looks[1].face) &&
                   !(looks[0].face == looks[1].face && looks[0].caption != looks[1].caption)) {
            // Two buttons of different faces (a "确定" and a "取消") are no strip.
            return std::nullopt;
        }
        return strip;
    }
    // One looks other than the rest, the rest alike.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        bool restAlike = true, differs = true;
        const Look& other = looks[i == 0 ? 1 : 0];
        for (std::size_t j = 0; j < looks.size(); ++j) {
            if (j == i) continue;
            restAlike = restAlike && looks[j] == other;
            differs = differs && !(looks[j] == looks[i]);
        }
        if (restAlike && differs) return TabStrip{members, static_cast<int>(i)};
    }
    return std::nullopt;
}

inline void collectStrips(engine::Node& node, std::vector<TabStrip>& out) {
    if (!node.isVisible()) return;
    // The like controls among the children, by kind and size.
    std::vector<std::vector<std::shared_ptr<engine::Widget>>> kinds;
    for (const auto& child : node.getChildren()) {
        if (!takesTaps(*child)) continue;
        auto widget = std::dynamic_pointer_cast<engine::Widget>(child);
        const engine::Rect box = worldBox(*widget);
        bool placed = false;
        for (auto& kind : kinds) {
            if (typeid(*kind.front()) == typeid(*widget) && alike(worldBox(*kind.front()), box)) {
                kind.push_back(widget);
                placed = true;
                break;
            }
        }
        if (!placed) kinds.push_back({widget});
    }
    for (const auto& kind : kinds) {
        if (auto strip = stripOf(kind)) out.push_back(std::move(*strip));
    }
    for (const auto& child : node.getChildren()) collectStrips(*child, out);
}

inline void collectRulesButtons(engine::Node& node, std::vector<std::shared_ptr<engine::Widget>>& out) {
    if (!node.isVisible()) return;
    for (const auto& child : node.getChildren()) {
        if (auto button = std::dynamic_pointer_cast<engine::Button>(child); button && takesTaps(*button)) {
            const std::string caption = captionOf(*button);
            if (caption == "?" || caption == "？" || caption == "规则") out.push_back(button);
        }
        collectRulesButtons(*child, out);
    }
}

// The nodes of the tree shown now, in drawing order.
inline std::vector<const engine::Node*> shownNodes(const engine::Node& node) {
    std::vector<const engine::Node*> out;
    const std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (!n.isVisible()) return;
        out.push_back(&n);
        for (const auto& child : n.getChildren()) walk(*child);
    };
    walk(node);
    return out;
}

// The list whose items the widget is one of, if any (its row is scrolled
// into view before a finger taps it).
inline engine::ListView* listHolding(const engine::Widget& w) {
    engine::Node* parent = w.getParent();
    if (!parent) return nullptr;
    return dynamic_cast<engine::ListView*>(parent->getParent());
}

}  // namespace pagedetail

// The tab strips of the window's shown tree.
inline std::vector<TabStrip> tabStrips(engine::Node& view) {
    std::vector<TabStrip> out;
    pagedetail::collectStrips(view, out);
    return out;
}

// The shown rules buttons of the window's tree.
inline std::vector<std::shared_ptr<engine::Widget>> rulesButtons(engine::Node& view) {
    std::vector<std::shared_ptr<engine::Widget>> out;
    pagedetail::collectRulesButtons(view, out);
    return out;
}

// How a check walks a window's pages: `settle` lets the window take a tap
// and its answers; `judge` judges the open window `name` as it shows, the
// findings named by `where` (the page); a help that opens as a window of
// its own is judged by `judge` too, under its own name. `paged`, when
// given, hears the caption of each tab whose page showed; `closed`, when
// given, runs for a help closed to go (else `settle`).
struct PageWalk {
    std::function<void()> settle;
    std::function<void(const std::string& name, const std::string& where)> judge;
    std::function<void(const std::string& caption)> paged = {};
    std::function<void()> closed = {};
};

// Taps every tab of every strip of the open window `name` and presses every
// rules button on it and on each page, as pagedetail says.
inline void walkPages(const std::string& name, const PageWalk& walk) {
    auto& ui = UIManager::instance();
    const auto view = [&]() -> engine::NodePtr {
        auto window = shownWindow(name);
        return window ? window->view : nullptr;
    };
    const auto tap = [&](engine::Widget& widget) {
        if (auto* list = pagedetail::listHolding(widget)) {
            const auto& items = list->getItems();
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i].get() == &widget) list->jumpToItem(static_cast<int>(i), {0.5f, 0.5f}, {0.5f, 0.5f});
            }
        }
        engine::tapAt(engine::tapPoint(widget));
        walk.settle();
    };
    // Closes what a tap opened beside the window (a tab that is a road to
    // another window), leaving the windows open before it.
    const auto closeOthers = [&](const std::vector<std::string>& before) {
        for (const std::string& open : ui.getCurAllActiveWinNameByOrder()) {
            if (std::find(before.begin(), before.end(), open) == before.end()) ui.closeWindow(open);
        }
    };
    std::set<const engine::Widget*> pressed;
    const auto pressRules = [&](const std::string& where) {
        auto shownView = view();
        if (!shownView) return;
        for (const auto& button : rulesButtons(*shownView)) {
            if (!pressed.insert(button.get()).second || !shownOnScreen(*button)) continue;
            const auto before = ui.getCurAllActiveWinNameByOrder();
            const auto shownBefore = pagedetail::shownNodes(*shownView);
            const std::string help = where + ", its rules button " + button->getName();
            tap(*button);
            const auto after = ui.getCurAllActiveWinNameByOrder();
            std::vector<std::string> opened;
            for (const auto& n : after) {
                if (std::find(before.begin(), before.end(), n) == before.end()) opened.push_back(n);
            }
            if (!opened.empty()) {
                for (const auto& n : opened) walk.judge(n, help);
            } else if (!view()) {
                ADD_FAILURE() << help << " closed the window instead of showing its help";
            } else if (pagedetail::shownNodes(*view()) == shownBefore) {
                ADD_FAILURE() << help << " shows no help";
            } else {
                // The help is a panel of the window itself.
                walk.judge(name, help);
            }
            closeOthers(before);
            (walk.closed ? walk.closed : walk.settle)();
            if (!view()) return;
        }
    };
    pressRules(name);
    auto shownView = view();
    if (!shownView) return;
    const auto strips = tabStrips(*shownView);
    for (std::size_t s = 0; s < strips.size(); ++s) {
        const TabStrip& strip = strips[s];
        bool switched = false;
        for (std::size_t t = 0; t < strip.tabs.size(); ++t) {
            if (static_cast<int>(t) == strip.chosen) continue;
            auto& tab = *strip.tabs[t];
            if (!view() || !shownOnScreen(tab)) continue;
            const auto before = ui.getCurAllActiveWinNameByOrder();
            const pagedetail::Look look = pagedetail::lookOf(tab);
            const std::string caption = pagedetail::captionOf(tab);
            const std::string where = name + " tab " + std::to_string(t + 1) + " (" + tab.getName() +
                                      (caption.empty() ? "" : " \"" + caption + "\"") + ")";
            tap(tab);
            const bool onlyTheWindow = ui.getCurAllActiveWinNameByOrder() == before;
            closeOthers(before);
            if (!view()) return;
            // A tab tapped shows itself chosen. A control that does not (a
            // road to another window, an entry that says in a notice that it
            // is locked) shows no page: the notice goes, and a strip whose
            // chosen tab is known is no strip.
            if (!onlyTheWindow || pagedetail::lookOf(tab) == look) {
                CenterNotice::clearAll();
                if (strip.chosen >= 0) break;
                continue;
            }
            switched = true;
            if (walk.paged) walk.paged(caption);
            walk.judge(name, where);
            pressRules(where);
        }
        // (After the last strip the window closes as it is.)
        if (switched && s + 1 < strips.size() && strip.chosen >= 0 && view() &&
            shownOnScreen(*strip.tabs[static_cast<std::size_t>(strip.chosen)])) {
            const auto before = ui.getCurAllActiveWinNameByOrder();
            tap(*strip.tabs[static_cast<std::size_t>(strip.chosen)]);
            closeOthers(before);
        }
    }
}

}  // namespace wincheck
