// A hero of the development world played through the screen as drawn: the
// shown widgets of a window found by name, a finger on them through the hit
// test, the system menu opened with its key. The window roads of the menu
// and the development world's data checks stand on it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/WindowSweep.h"

namespace wincheck {

class PlayerRoads : public HeroWorld {
protected:
    void pressKey(engine::KeyCode code) {
        backend.input().keyPressed(code);
        backend.input().keyReleased(code);
        frames(20);
    }
    // The first widget of that name under the node shown on the screen.
    static std::shared_ptr<engine::Widget> shownUnder(const engine::Node& node, const std::string& name) {
        for (const auto& child : node.getChildren()) {
            auto widget = std::dynamic_pointer_cast<engine::Widget>(child);
            if (widget && widget->getName() == name && shownOnScreen(*widget)) return widget;
            if (auto found = shownUnder(*child, name)) return found;
        }
        return nullptr;
    }
    // The window's first widget of that name shown on the screen.
    static std::shared_ptr<engine::Widget> shownIn(const char* window, const std::string& name) {
        auto open = UIManager::instance().find_window(window);
        return open && open->view ? shownUnder(*open->view, name) : nullptr;
    }
    // A finger on the widget of the window, shown on the screen; the answers settle.
    void tapShown(const char* window, const char* name) {
        auto widget = shownIn(window, name);
        ASSERT_NE(widget, nullptr) << name << " shows in " << window;
        tap(*widget);
        settle();
    }
    // The shown text of that string under the node.
    static engine::Node* shownText(engine::Node& node, const std::string& text) {
        for (const auto& child : node.getChildren()) {
            auto* t = dynamic_cast<engine::Text*>(child.get());
            if (t && t->getString() == text && shownOnScreen(*t)) return t;
            if (auto* found = shownText(*child, text)) return found;
        }
        return nullptr;
    }
    // A finger on the control of the window's row that shows `row`: the
    // nearest holder of the text that also holds a shown control of the name.
    void tapInRow(const char* window, const char* row, const char* name) {
        auto open = UIManager::instance().find_window(window);
        ASSERT_TRUE(open && open->view) << window;
        engine::Node* at = shownText(*open->view, row);
        ASSERT_NE(at, nullptr) << "a row of " << window << " shows " << row;
        for (; at && at != open->view.get(); at = at->getParent()) {
            if (auto control = shownUnder(*at, name)) {
                tap(*control);
                settle();
                return;
            }
        }
        FAIL() << "the row " << row << " of " << window << " holds no " << name;
    }
    // The system menu opened with its key and one of its entries tapped; true
    // once the entry's window shows.
    void throughTheMenu(const char* entry, const char* window) {
        // Closing a window the menu opened brings the menu back.
        if (!UIManager::instance().find_window(MenuItemWin::kWindowName)) pressKey(engine::KeyCode::M);
        ASSERT_TRUE(runUntil([] { return UIManager::instance().find_window(MenuItemWin::kWindowName) != nullptr; }));
        frames(60);  // the entries fly in
        tapShown(MenuItemWin::kWindowName, entry);
        ASSERT_TRUE(runUntil([window] { return UIManager::instance().find_window(window) != nullptr; }))
            << entry << " opens " << window;
        settle();
    }
    static bool isOpen(const char* window) { return UIManager::instance().find_window(window) != nullptr; }
    // The text of the window's first shown text widget of that name.
    static std::string textOf(const char* window, const char* name) {
        auto text = std::dynamic_pointer_cast<engine::Text>(shownIn(window, name));
        return text ? text->getString() : std::string("(not shown)");
    }
};

}  // namespace wincheck
