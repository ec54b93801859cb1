// Windows made to prove that the window check fails where it should,
// registered with the window manager as the real windows are (a name, a
// layout of res/ui and a class):
// - one whose layout is not in res/ui;
// - one whose constructor throws;
// - one with a row of two tabs of its own (a GroupButton over two buttons
//   built in code on the stand-in box), whose second page holds a dark
//   label on a dark panel: it reads well as it opens, and only its second
//   tab, tapped, shows the fault;
// - one with a rules button ("?") that opens nothing.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/ui/GUIWindow.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/ui/TopTabs.h"
#include "outside/GroupButton.h"

namespace wincheck::fixtures {

inline constexpr const char* kNoLayoutWin = "fixtureNoLayoutWin";
inline constexpr const char* kThrowingWin = "fixtureThrowingWin";
inline constexpr const char* kTwoTabsWin = "fixtureTwoTabsWin";
inline constexpr const char* kDeadHelpWin = "fixtureDeadHelpWin";
inline constexpr const char* kDarkLabel = "Text_dark_on_the_second_page";

class ThrowingWin : public GUIWindow {
public:
    ThrowingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param)
        : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
        throw std::runtime_error("the fixture's constructor throws");
    }
};

class TwoTabsWin : public GUIWindow {
public:
    TwoTabsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param)
        : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
        auto box = requiredWidget<engine::Widget>("Image_bg");
        for (const char* unused : {"Text_title", "Text_content"}) {
            if (auto w = seekWidgetByName(unused)) w->setVisible(false);
        }
        // The tabs on a bar along the box's top, the pages between it and the close button.
        auto bar = engine::Layout::create();
        bar->setName("Panel_tabs");
        bar->setContentSize({420, 54});
        bar->setPosition({0, 186});
        box->addChild(bar);
        static constexpr std::array<const char*, 2> kCaptions{"第一页", "第二页"};
        const auto tabs = toptabs::addTo(*bar, kCaptions, 60, 150);
        for (int i = 0; i < 2; ++i) {
            auto page = engine::Layout::create();
            page->setName("Panel_page_" + std::to_string(i + 1));
            page->setContentSize({380, 100});
            page->setPosition({20, 82});
            page->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
            // The first page light under dark ink; the second dark under a dark label.
            page->setBackGroundColor(i == 0 ? engine::Color3B{232, 220, 192} : engine::Color3B{40, 44, 52});
            page->setBackGroundColorOpacity(255);
            auto label = engine::Text::create(i == 0 ? "第一页的字" : "第二页的字", "font0.ttf", 22);
            label->setName(i == 0 ? "Text_on_the_first_page" : kDarkLabel);
            label->setTextColor(i == 0 ? engine::Color4B(50, 55, 59, 255) : engine::Color4B(60, 62, 70, 255));
            label->setPosition({190, 50});
            page->addChild(label);
            page->setVisible(i == 0);
            box->addChild(page);
            pages_[static_cast<std::size_t>(i)] = page;
        }
        // The chosen tab's caption in dark ink on its light face, the other's light on its dark face.
        const auto show = [this, tabs](int n) {
            for (int i = 0; i < 2; ++i) {
                const auto k = static_cast<std::size_t>(i);
                pages_[k]->setVisible(i + 1 == n);
                tabs[k].caption->setTextColor(i + 1 == n ? engine::Color4B(129, 56, 13, 255)
                                                         : engine::Color4B(255, 241, 196, 255));
            }
        };
        group_ = toptabs::group(tabs, show);
        show(1);
    }

private:
    std::array<std::shared_ptr<engine::Layout>, 2> pages_;
    std::unique_ptr<GroupButton> group_;
};

class DeadHelpWin : public StandInWin {
public:
    DeadHelpWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param)
        : StandInWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
        auto help = engine::Button::create("ui/common_/btn_yellow2.png");
        help->setName("Button_question");
        help->setScale9Enabled(true);
        help->setContentSize({44, 44});
        help->setTitleText("?");
        help->setTitleColor({58, 42, 20});
        help->setPosition({390, 210});
        requiredWidget<engine::Widget>("Image_bg")->addChild(help);
    }
};

// Registers the windows (a reset of the window manager takes them off).
inline void registerFixtureWindows() {
    auto& ui = UIManager::instance();
    ui.registerWindow<StandInWin>(kNoLayoutWin, "fixture/no_such_layout");
    ui.registerWindow<ThrowingWin>(kThrowingWin, StandInWin::kLayoutPath);
    ui.registerWindow<TwoTabsWin>(kTwoTabsWin, StandInWin::kLayoutPath);
    ui.registerWindow<DeadHelpWin>(kDeadHelpWin, StandInWin::kLayoutPath);
}

}  // namespace wincheck::fixtures
